# quelvane_add_qtest(NAME <name> SOURCES <files...> [LIBS <targets...>] [SESSION_BUS])
# Registers one Qt Test source (the first of SOURCES) with ctest, headless. The tests of one
# directory build into one program, <directory>_tests, compiled as one batch in unity builds: the
# Qt, JSON and coroutine headers are read and their templates instantiated once for all of them,
# and a name two tests define alike is a compile error rather than a silent clash at link time.
# ctest runs each test in a process of its own (see tests/support/test_main.h). Sources several
# tests share (fixtures) are compiled once; settings that a test needs go on the program.
function(quelvane_add_qtest)
  cmake_parse_arguments(T "SESSION_BUS" "NAME" "SOURCES;LIBS" ${ARGN})
  get_filename_component(_directory ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(_program ${_directory}_tests)
  if(NOT TARGET ${_program})
    add_executable(${_program})
    target_link_libraries(${_program} PRIVATE Qt6::Test quelvane_test_support quelvane_test_main)
    set_target_properties(${_program} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
  endif()
  get_target_property(_listed ${_program} SOURCES)
  foreach(_source ${T_SOURCES})
    if(NOT _source IN_LIST _listed)
      target_sources(${_program} PRIVATE ${_source})
    endif()
  endforeach()
  if(T_LIBS)
    target_link_libraries(${_program} PRIVATE ${T_LIBS})
  endif()
  list(GET T_SOURCES 0 _main_source)
  get_filename_component(_test ${_main_source} NAME_WE)
  if(T_SESSION_BUS)
    # A private session bus of its own, so the test can own desktop services' names.
    find_program(QUELVANE_DBUS_RUN_SESSION dbus-run-session REQUIRED)
    add_test(NAME ${T_NAME} COMMAND ${QUELVANE_DBUS_RUN_SESSION} -- $<TARGET_FILE:${_program}> ${_test})
  else()
    add_test(NAME ${T_NAME} COMMAND ${_program} ${_test})
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ASSUME_STDERR_HAS_CONSOLE=1"
    TIMEOUT 300)
endfunction()

# quelvane_add_benchmark(NAME <name> SOURCES <files...> [LIBS <targets...>])
function(quelvane_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE benchmark::benchmark quelvane_runtime ${B_LIBS})
endfunction()

# Adds every direct subdirectory of the current directory that has a CMakeLists.txt, so
# that independent pieces of work never edit one shared list.
macro(quelvane_add_all_subdirectories)
  file(GLOB _children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child ${_children})
    if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()
