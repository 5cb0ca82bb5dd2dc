#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# when any is missing. Quiet when everything is there.
# With --other-systems also what scripts/check-other-systems.sh needs.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libboost-dev
  qt6-base-dev qt6-base-private-dev qt6-qpa-plugins
  libgtest-dev
  fonts-liberation
  xvfb xauth
  desktop-file-utils appstream
  libqt6svg6 qt6-translations-l10n
  dpkg-dev file lintian
  # The web build: the logic for WebAssembly, its GoogleTests (built from
  # their sources) and the game comparison run under node, the page's tests
  # in three engines: Chromium and Firefox headless, WebKitGTK's MiniBrowser
  # under Xvfb (with the locales its language comes from).
  emscripten googletest python3 chromium firefox-esr webkit2gtk-driver locales
)
# emscripten and the tests run on whichever node is there: Debian's only
# where there is none, as a node from elsewhere conflicts with Debian's npm.
command -v node >/dev/null || packages+=(nodejs)
# npm installs the page tests' browser driver from their lockfile; a node
# from elsewhere brings its own.
command -v npm >/dev/null || packages+=(npm)
if [ "${1:-}" = --other-systems ]; then
  # The ARM cross build with GoogleTest from its sources, run under qemu-user.
  packages+=(g++-aarch64-linux-gnu qemu-user)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
give_up() {
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root with:  $line" >&2
  exit 1
}
# sudo may ask for a password only when someone is there to type it; in CI
# and other unattended runs it must not hang.
if [ "$(id -u)" = 0 ]; then
  sudo=()
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  sudo=(sudo)
else
  give_up
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || give_up
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}" || give_up
