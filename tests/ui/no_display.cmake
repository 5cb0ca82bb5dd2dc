# Runs the program with no display and no Qt platform chosen: it must say so
# in one line and end with status 1. Then once more with the offscreen
# platform chosen on the command line: it must start instead of giving up.
# Usage: cmake -DPROGRAM=path -P no_display.cmake
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

execute_process(COMMAND ${no_display} ${PROGRAM}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, expected 1; stderr: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "unexpected output on stdout: ${out}")
endif()
set(line "Greedy-Algorithmus kann kein Fenster öffnen: Es ist keine Anzeige eingestellt (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n")
if(NOT err STREQUAL line)
  message(FATAL_ERROR "stderr was:\n${err}\nexpected the one line:\n${line}")
endif()

# Still running after a few seconds: the check let it through.
execute_process(COMMAND ${no_display} ${PROGRAM} -platform offscreen
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 5)
if(err MATCHES "keine Anzeige")
  message(FATAL_ERROR "gave up although a platform was chosen: ${err}")
endif()
if(status EQUAL 1)
  message(FATAL_ERROR "ended with status 1 although a platform was chosen; stderr: ${err}")
endif()
