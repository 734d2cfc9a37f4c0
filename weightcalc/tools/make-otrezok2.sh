#!/usr/bin/env bash
# Draws the grid picture of the calculator window, data/otrezok2.bmp
# (217 x 65, 24-bit Windows bitmap): the interval as a segment with the
# nodes a = x0, x1, x2, ..., xn = b and an arc h over each of the first two
# steps.  Needs ImageMagick and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
font=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf
upright=/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
axis=40   # height of the segment
ticks=(30 76 122 187)

draw=(-stroke black -strokewidth 1 -fill none -draw "line 12,$axis 205,$axis")
for x in "${ticks[@]}"; do
  draw+=(-draw "line $x,$((axis - 4)) $x,$((axis + 4))")
done
# The steps x0..x1 and x1..x2, each spanned by an arc.
draw+=(-draw "arc ${ticks[0]},$((axis - 22)) ${ticks[1]},$((axis + 6)) 200,340"
       -draw "arc ${ticks[1]},$((axis - 22)) ${ticks[2]},$((axis + 6)) 200,340")

# text X Y SIZE FONT STRING
text() { draw+=(-stroke none -fill black -font "$4" -pointsize "$3" -draw "text $1,$2 '$5'"); }
# A node label: the letter x with its index below the line.
node() { text "$1" 58 13 "$font" x; text $(($1 + 7)) 61 9 "$upright" "$2"; }

text 3 58 13 "$font" "a"
text 12 58 13 "$upright" "="
node 24 0
node 71 1
node 117 2
node 181 n
text 196 58 13 "$upright" "="
text 206 58 13 "$font" "b"
text 50 14 13 "$font" h
text 96 14 13 "$font" h
text 146 58 13 "$upright" "…"

/usr/bin/convert -size 217x65 xc:white "${draw[@]}" -type TrueColor BMP3:data/otrezok2.bmp
