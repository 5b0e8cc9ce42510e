# quelvane_add_qtest(NAME <name> SOURCES <files...> [LIBS <targets...>] [SESSION_BUS])
# Builds one Qt Test program and registers it with ctest, headless.
function(quelvane_add_qtest)
  cmake_parse_arguments(T "SESSION_BUS" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test quelvane_test_support ${T_LIBS})
  if(T_SESSION_BUS)
    # A private session bus of its own, so the test can own desktop services' names.
    find_program(QUELVANE_DBUS_RUN_SESSION dbus-run-session REQUIRED)
    add_test(NAME ${T_NAME} COMMAND ${QUELVANE_DBUS_RUN_SESSION} -- $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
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
