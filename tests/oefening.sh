# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run: reads the exercise off a screenshot of the window, as a
# pupil reads it, for tests that drive a program they cannot look into (the
# Windows build under wine). The two numbers stand right-aligned in the grid
# font, one 24x40 cell a character, the last at x 521; each cell is matched
# against the font's digits drawn by ImageMagick. Both are reduced to the
# bounding box of their ink and scaled to one size, so that the renderer's
# own anti-aliasing and a pixel of placement do not decide.
# Needs $werk (a scratch folder) and convert/compare.
oefening_font=/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf

# Brings a black-on-white glyph image to the compared shape.
_vorm() { convert "$1" -colorspace Gray -threshold 50% -trim +repage -resize '12x20!' -threshold 50% "$2"; }

oefening_sjablonen() {
  local c
  for c in 0 1 2 3 4 5 6 7 8 9; do
    convert -background white -fill black -font "$oefening_font" -pointsize 40 "label:$c" "$werk/teken$c.png"
    _vorm "$werk/teken$c.png" "$werk/sjabloon$c.png"
  done
}

# The number in the row whose cells start at y $2 of screenshot $1 (the
# minuend 248, the subtrahend 304); fails on a cell it cannot read.
oefening_lees() {
  local png=$1 y=$2 getal="" k x inkt c beste besteafstand afstand
  for ((k = 0; k < 11; k++)); do
    x=$((521 - 24 * k))
    convert "$png" -crop "24x40+$x+$y" +repage -colorspace Gray -threshold 50% "$werk/cel.png"
    inkt=$(convert "$werk/cel.png" -negate -format '%[fx:round(mean*w*h)]' info:)
    [ "$inkt" -lt 20 ] && break  # an empty cell: the number has ended
    _vorm "$werk/cel.png" "$werk/celvorm.png"
    beste="" besteafstand=999
    for c in 0 1 2 3 4 5 6 7 8 9; do
      afstand=$(compare -metric AE "$werk/celvorm.png" "$werk/sjabloon$c.png" null: 2>&1) || true
      if [ "${afstand%%.*}" -lt "$besteafstand" ]; then beste=$c besteafstand=${afstand%%.*}; fi
    done
    # Beyond a quarter of the 240 pixels it is no digit of the font.
    [ "$besteafstand" -le 60 ] || { echo "cell $k of the row at y $y is no digit" >&2; return 1; }
    getal=$beste$getal
  done
  [ -n "$getal" ] || { echo "no number in the row at y $y" >&2; return 1; }
  echo "$getal"
}
