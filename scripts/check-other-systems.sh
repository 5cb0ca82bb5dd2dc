#!/usr/bin/env bash
# Builds the logic library and its tests where long double is not the x87
# 80-bit type, and runs the tests there: for 64-bit ARM Linux (cross-built,
# run under qemu-user; long double has a 113-bit mantissa) and on x86-64 with
# a 64-bit long double (as with Microsoft's compiler and on Apple Silicon).
# Neither needs Qt. The percentages and averages must come out the same, and
# the design table (also Qt-free) must read the same.
#
#   scripts/check-other-systems.sh      (CI runs it after the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --other-systems

if [ "$(uname -m)" != x86_64 ]; then
  echo "check-other-systems: both builds are made from an x86-64 host; skipped on $(uname -m)" >&2
  exit 0
fi

jobs=${JOBS:-$(nproc)}
werror=${WERROR:-$([ -n "${CI:-}" ] && echo ON || echo OFF)}

check() {
  local title=$1 dir=$2
  shift 2
  echo "== $title"
  cmake -S . -B "$dir" -DGREEDY_BUILD_UI=OFF -DGREEDY_BUILD_BENCH=OFF \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror" "$@"
  cmake --build "$dir" -j"$jobs" --target logic_tests logic_tests_printf_digits form_tests
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

check "64-bit ARM (aarch64), tests under qemu-user" build-aarch64 \
      --toolchain cmake/aarch64-linux-gnu.cmake
check "x86-64 with a 64-bit long double" build-ld64 \
      -DGREEDY_GTEST_FROM_SOURCE=ON -DCMAKE_CXX_FLAGS=-mlong-double-64
