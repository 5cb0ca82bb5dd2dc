#!/usr/bin/env bash
# Builds the Debian package from a Release build of the program alone,
# stripped, with Debian's usual hardening flags, and checks it with lintian:
# any error or warning fails. Prints the package's path last.
#   scripts/build-package.sh [BUILD_DIR=build-package] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
jobs=${2:-$(nproc)}

# Every hardening Debian knows, immediate binding included.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B "$build" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DGREEDY_BUILD_TESTS=OFF -DGREEDY_BUILD_BENCH=OFF -DGREEDY_SANITIZE=OFF -DGREEDY_PACKAGE=ON \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build "$build" -j"$jobs"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)

deb=$(ls "$build"/*.deb)
# lintian warns once that it runs as root; that is not about the package.
lintian --fail-on error,warning --display-info "$deb"
echo "$deb"
