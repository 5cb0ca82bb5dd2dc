# cmake -DPROGRAM=<program> -DARGS=<a|b> -DSTATUS=<n> -DSTDOUT_REGEX=<re> -DSTDERR_REGEX=<re> -P check_command.cmake
#
# Runs PROGRAM with no display in its environment and checks its exit status
# and both outputs, each as a whole.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" ARGS "${ARGS}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 30)

set(failures "")
if(NOT status STREQUAL STATUS)
  string(APPEND failures "exit status ${status}, expected ${STATUS}\n")
endif()
if(NOT out MATCHES "${STDOUT_REGEX}")
  string(APPEND failures "standard output does not match ${STDOUT_REGEX}\n")
endif()
if(NOT err MATCHES "${STDERR_REGEX}")
  string(APPEND failures "standard error does not match ${STDERR_REGEX}\n")
endif()
if(failures)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}:\n${failures}--- standard output:\n${out}--- standard error:\n${err}")
endif()
