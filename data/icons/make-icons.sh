#!/usr/bin/env bash
# Makes the fixed-size icons from the one SVG source, for icon themes and
# desktops that want a bitmap per size (48 x 48 is the smallest the theme
# requires). Run after changing the SVG and commit the results; needs
# rsvg-convert (Debian librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
id=de.greedyalgorithmus.GreedyAlgorithmus
for size in 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --format png --output "$id-$size.png" "$id.svg"
done
