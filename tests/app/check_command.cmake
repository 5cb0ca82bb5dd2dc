# cmake -DPROGRAM=<program> -DARGS=<a|b> -DSTATUS=<n> -DSTDOUT_REGEX=<re> -DSTDERR_REGEX=<re> -P check_command.cmake
#
# Runs PROGRAM with no display in its environment and checks its exit status
# and both outputs, each as a whole.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/check_run.cmake)

string(REPLACE "|" ";" ARGS "${ARGS}")
greedy_check_run(COMMAND ${PROGRAM} ${ARGS} STATUS ${STATUS} STDOUT_REGEX "${STDOUT_REGEX}"
                 STDERR_REGEX "${STDERR_REGEX}" TIMEOUT 30)
