# What the test scripts run by `cmake -P` share: failing with a message,
# and installing the build somewhere of their own.

# fail(TEXT...): the test fails with TEXT.
function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

# install_build(BUILD_DIR PREFIX [DESTDIR DIR] [STRIP]): BUILD_DIR
# installed into PREFIX (under DIR, as a package is staged), wherever it
# lands emptied first; a failed install fails the test with its log.
function(install_build build_dir prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "STRIP" "DESTDIR" "")
  set(command "${CMAKE_COMMAND}" --install "${build_dir}" --prefix "${prefix}")
  set(root "${prefix}")
  if(arg_STRIP)
    list(APPEND command --strip)
  endif()
  if(arg_DESTDIR)
    set(command "${CMAKE_COMMAND}" -E env "DESTDIR=${arg_DESTDIR}" ${command})
    set(root "${arg_DESTDIR}")
  endif()
  file(REMOVE_RECURSE "${root}")
  execute_process(COMMAND ${command} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("cmake --install failed:\n${log}")
  endif()
endfunction()
