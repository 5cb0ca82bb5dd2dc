# cmake -DPROGRAM=<program> -DCASE=<case> -P no_window.cmake
#
# Starts the program where it cannot open its window and checks that it says
# why in one German line on standard error, prints nothing else and ends with
# status 1 of its own accord: neither Qt's abort nor Qt's English text.
#
#   nothing_set             no display and no Qt platform chosen at all
#   display_without_server  DISPLAY names a display no X server serves
#   display_option          the same display given with -display instead
#   platform_option         -platform names a window system Qt does not have
#   platform_variable       QT_QPA_PLATFORM does
#
# The last three have no DISPLAY either: that they reach Qt's own line shows
# that the program's check let a display or window system chosen these ways
# through.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/check_run.cmake)

# A display number with neither an X server's socket nor its lock file,
# searched from below where xvfb-run -a starts, so that a smoke test running
# beside this one does not take it meanwhile.
set(number 90)
while(EXISTS "/tmp/.X11-unix/X${number}" OR EXISTS "/tmp/.X${number}-lock")
  math(EXPR number "${number} + 1")
endwhile()
set(free_display ":${number}")

set(lead "^Greedy-Algorithmus kann kein Fenster öffnen: ")
set(unreachable "${lead}Die Anzeige „${free_display}“ ist nicht erreichbar\\.\n$")
set(not_there "${lead}Das Fenstersystem „nosuch“ ist nicht vorhanden \\(vorhanden sind: [^\n]*offscreen[^\n]*\\)\\.\n$")

if(CASE STREQUAL "nothing_set")
  set(command ${PROGRAM})
  set(expected "${lead}Es ist keine Anzeige eingestellt \\(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt\\)\\.\n$")
elseif(CASE STREQUAL "display_without_server")
  set(command DISPLAY=${free_display} ${PROGRAM})
  set(expected "${unreachable}")
elseif(CASE STREQUAL "display_option")
  set(command ${PROGRAM} -display ${free_display})
  set(expected "${unreachable}")
elseif(CASE STREQUAL "platform_option")
  set(command ${PROGRAM} -platform nosuch)
  set(expected "${not_there}")
elseif(CASE STREQUAL "platform_variable")
  set(command QT_QPA_PLATFORM=nosuch ${PROGRAM})
  set(expected "${not_there}")
else()
  message(FATAL_ERROR "unknown CASE \"${CASE}\"")
endif()

# One line on standard error and nothing on standard output.
greedy_check_run(COMMAND ${command} STATUS 1 STDOUT_REGEX "^$" STDERR_REGEX "${expected}" TIMEOUT 60)
