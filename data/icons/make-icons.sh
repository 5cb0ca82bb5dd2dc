#!/usr/bin/env bash
# Draws the window icon (a 4 x 4 height map with a climbing path ending on
# the peak) at 32, 64 and 256 px from one set of coordinates on a 32-unit
# grid, so every size shows the same picture without being scaled from
# another. Needs ImageMagick; writes greedy-algorithmus-<size>.png here.
set -euo pipefail
cd "$(dirname "$0")"

# Tile colours, row by row, low (blue-green) to high (white-brown).
colours=(
  '#2e7d32' '#558b2f' '#9e9d24' '#8d6e63'
  '#1b5e20' '#689f38' '#a1887f' '#d7ccc8'
  '#00695c' '#43a047' '#8d6e63' '#a1887f'
  '#004d40' '#2e7d32' '#558b2f' '#9e9d24'
)

for size in 32 64 256; do
  scale=$(awk -v s="$size" 'BEGIN { printf "%.4f", s / 32 }')
  draw="scale $scale,$scale "
  draw+="fill #1a237e stroke none roundrectangle 0,0 31.99,31.99 3,3 "
  for i in $(seq 0 15); do
    row=$((i / 4))
    col=$((i % 4))
    x=$((2 + col * 7))
    y=$((2 + row * 7))
    draw+="fill ${colours[$i]} rectangle $x,$y $((x + 6)).5,$((y + 6)).5 "
  done
  # The path: from the start tile (third row, first column) to the
  # highest tile (second row, last column), each step higher.
  draw+="fill none stroke #ffd600 stroke-width 2 stroke-linecap round stroke-linejoin round "
  draw+="polyline 5.25,19.25 12.25,19.25 19.25,12.25 26.25,12.25 "
  draw+="fill #ffd600 stroke none circle 26.25,12.25 28.25,12.25 "
  draw+="fill #ffffff circle 5.25,19.25 6.5,19.25 "
  convert -size "${size}x${size}" xc:none -draw "$draw" -strip "PNG32:greedy-algorithmus-$size.png"
done
