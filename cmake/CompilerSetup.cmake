# Compiler and linker set-up for every target: hardening, sanitizer and fuzzing builds, debug
# information, ccache and the linker.
#
#   QUELVANE_HARDENING  hardened code generation and linking (default ON)
#   QUELVANE_WERROR     warnings are errors (CI turns it on)
#   QUELVANE_SANITIZE   "address" (address + undefined behaviour + leaks) or "thread"
#   QUELVANE_FUZZ       libFuzzer instrumentation (clang only; builds the fuzz targets for fuzzing)
include(CheckPIESupported)
include(CheckCXXCompilerFlag)

option(QUELVANE_HARDENING "Hardened compile and link flags" ON)
option(QUELVANE_WERROR "Treat warnings as errors" OFF)
set(QUELVANE_SANITIZE "" CACHE STRING "Sanitizer build: empty, address or thread")
set_property(CACHE QUELVANE_SANITIZE PROPERTY STRINGS "" address thread)
option(QUELVANE_FUZZ "Instrument for libFuzzer (clang)" OFF)

# Position-independent executables everywhere (Qt asks for position-independent code anyway).
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(QUELVANE_WERROR)
  add_compile_options(-Werror)
  # GCC 12's flow-based bounds warnings misfire on std::string concatenation once the library
  # assertions are on (-O2 -D_GLIBCXX_ASSERTIONS): they stay warnings, not errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-error=array-bounds -Wno-error=stringop-overflow -Wno-error=restrict)
  endif()
endif()

function(_quelvane_add_flag_if_supported flag var)
  check_cxx_compiler_flag(${flag} ${var})
  if(${var})
    add_compile_options(${flag})
  endif()
endfunction()

if(QUELVANE_HARDENING)
  _quelvane_add_flag_if_supported(-fstack-protector-strong QV_HAS_STACK_PROTECTOR)
  _quelvane_add_flag_if_supported(-fstack-clash-protection QV_HAS_STACK_CLASH)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
    _quelvane_add_flag_if_supported(-fcf-protection QV_HAS_CF_PROTECTION)
  endif()
  # Library checks that cost little: bounds-checked operator[] and friends in the standard library.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # Source fortification needs the optimiser and does not mix with the sanitizers' own checks.
  # Level 3 came with GCC 12 and clang 15 (on glibc 2.34 and later).
  if(NOT QUELVANE_SANITIZE AND NOT QUELVANE_FUZZ)
    set(_fortify 2)
    if((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
       OR (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 15))
      set(_fortify 3)
    endif()
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=${_fortify}>)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)
endif()

if(QUELVANE_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(QUELVANE_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(QUELVANE_SANITIZE)
  message(FATAL_ERROR "QUELVANE_SANITIZE must be empty, address or thread")
endif()

if(QUELVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUELVANE_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# ccache when it is there, unless a launcher was chosen already. Paths below the source tree are
# hashed relative to it, so that a second clone of the repository reuses the first one's objects.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  find_program(QUELVANE_CCACHE ccache)
  if(QUELVANE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${QUELVANE_CCACHE})
  endif()
endif()

# How much debug information RelWithDebInfo carries: lines (-g1, the default: enough for
# backtraces with file and line), full (-g, for a debugger session) or none. Full debug
# information takes about 40 % of the compile time of the JSON-heavy sources.
set(QUELVANE_DEBUG_INFO "lines" CACHE STRING "Debug information: full, lines or none")
set_property(CACHE QUELVANE_DEBUG_INFO PROPERTY STRINGS full lines none)
if(QUELVANE_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
elseif(QUELVANE_DEBUG_INFO STREQUAL "none")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g0>)
elseif(NOT QUELVANE_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "QUELVANE_DEBUG_INFO must be full, lines or none")
endif()

# A faster linker when there is one: some sixty programs link the big static libraries.
include(CheckLinkerFlag)
if(NOT QUELVANE_FUZZ)
  foreach(_linker lld gold)
    check_linker_flag(CXX -fuse-ld=${_linker} QV_HAS_LINKER_${_linker})
    if(QV_HAS_LINKER_${_linker})
      add_link_options(-fuse-ld=${_linker})
      break()
    endif()
  endforeach()
endif()

# Unity builds: the sources of each target compile in batches, so that the Qt and JSON headers
# are read and their templates instantiated once a batch instead of once a file. A batch of 8
# keeps the rebuild after touching one file short. The sources of a batch share one translation
# unit, so a name local to one source (anonymous namespace, static) must not repeat another's.
option(QUELVANE_UNITY_BUILD "Compile each target's sources in batches" ON)
set(QUELVANE_UNITY_BATCH_SIZE 8 CACHE STRING "Sources a unity batch holds")
if(QUELVANE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${QUELVANE_UNITY_BATCH_SIZE})
  # GCC takes a source included into a batch for a header and then warns about every coroutine
  # frame that holds a lambda of that source ("has a field whose type has no linkage").
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()
