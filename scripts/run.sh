#!/usr/bin/env bash
# Starts the program, or says how to when there is no display to show it on.
set -euo pipefail
program=${1:?usage: run.sh PROGRAM}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start the program on a virtual one with  xvfb-run -a $program" >&2
  exit 1
fi
exec "$program"
