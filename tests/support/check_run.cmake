# Included by the scripts that run the real program (cmake -P): runs it with
# no display and no Qt platform in its environment and checks how it ends.
#
#   greedy_check_run(COMMAND [NAME=VALUE...] <program> [args...]
#                    STATUS <n> STDOUT_REGEX <re> STDERR_REGEX <re> TIMEOUT <s>)
#
# NAME=VALUE settings come first and are all the environment says of a
# display. The exit status must be <n> and each output as a whole must match
# its expression; where any is not, the script fails with both outputs. The
# limit only keeps a hanging program from holding up the run.
function(greedy_check_run)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "STATUS;STDOUT_REGEX;STDERR_REGEX;TIMEOUT" "COMMAND")
  # XDG_SESSION_TYPE=wayland would send Qt to a Wayland desktop the tests run on.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            --unset=XDG_SESSION_TYPE ${ARG_COMMAND}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT ${ARG_TIMEOUT})

  set(failures "")
  if(NOT status STREQUAL ARG_STATUS)
    string(APPEND failures "exit status ${status}, expected ${ARG_STATUS}\n")
  endif()
  if(NOT out MATCHES "${ARG_STDOUT_REGEX}")
    string(APPEND failures "standard output does not match ${ARG_STDOUT_REGEX}\n")
  endif()
  if(NOT err MATCHES "${ARG_STDERR_REGEX}")
    string(APPEND failures "standard error does not match ${ARG_STDERR_REGEX}\n")
  endif()
  if(failures)
    string(REPLACE ";" " " shown "${ARG_COMMAND}")
    message(FATAL_ERROR "${shown}:\n${failures}--- standard output:\n${out}--- standard error:\n${err}")
  endif()
endfunction()
