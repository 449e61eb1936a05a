# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run: the first frame of the Windows build against the Linux
# build's, on the same X server. Windows draws its controls in its own style
# (Windows' own, where Linux has Qt's Fusion), so these differ by design and
# are masked, each named below; so is the exercise, which each start draws
# anew. Everything else, the texts in the faces the program carries, the
# pictures, the panels the program draws itself and the colours, must stand
# where it stands on Linux. Text goes through another rasteriser on Windows
# (GDI), which fits each glyph to whole pixels: edges shade otherwise and a
# glyph may stand a pixel or two from where FreeType puts it, so a
# right-aligned word moves with its width. Both frames are compared in black
# and white, and a pixel counts only where the other frame has no pixel of
# its colour within two pixels (at ratio 1): ink that moved further, changed
# shape or is missing.
# On a denser screen (a ratio given, as Windows has it from its dots per
# inch) the window is compared with the Linux build's at that ratio, the
# masks scaled with it; the pictures the program carries must then come out
# as on Linux, all but pixel for pixel: drawn from their copies for that
# ratio, not blown up from the small ones (a window enlarged as a whole
# measured errors of 0.08 to 0.13, these 0.002 at most).
# Needs $werk, tallomat_venster (scripts/xscherm.sh), wacht and convert.

# Rectangles x0,y0 x1,y1 in the window, by what they are.
eerste_beeld_maskers=(
  "de oefening (getallen, vakjes, tekstcursor)|278,245 547,404"
  "de rand en titel van het groepsvak Instellingen|24,9 902,22"
  "de rand en titel van het groepsvak Instellingen|24,9 27,98"
  "de rand en titel van het groepsvak Instellingen|899,9 902,98"
  "de rand en titel van het groepsvak Instellingen|24,95 902,98"
  "invulveld Max. Aftrektal|159,24 218,43"
  "invulveld Max. Aftrekker|158,48 218,67"
  "invulveld Timer|158,72 218,91"
  "invulveld Cijfers na de komma|465,72 483,92"
  "vinkje Eenvoudig|373,25 481,44"
  "vinkje Hulpjes|395,48 481,68"
  "knop * (wissen)|573,360 616,401"
  "knop CONTROLEER|433,503 571,528"
  "knop VOLGENDE OEFENING|82,504 346,530"
  "rand van het hulpvak|24,543 904,547"
  "rand van het hulpvak|24,543 28,682"
  "rand van het hulpvak|900,543 904,682"
  "rand van het hulpvak|24,678 904,682"
)
# Pixels allowed to differ outside the masks. Wine's frame measured 26; a
# caption missing ("Oefening nr. : :") makes 479, one label three pixels off
# 75, a face that falls back to another moves whole words, thousands. At a
# ratio of 1.5, every stroke longer, wine's frame measured 37 and the
# allowance grows with the ratio.
eerste_beeld_speling=60
# The pictures, x0,y0 x1,y1 in the window at ratio 1.
eerste_beeld_plaatjes=(
  "het STOP-bordje|26,119 82,143"
  "het portret|853,33 884,64"
)

# The rectangle x0,y0 x1,y1 at ratio $2, the pixels it touches.
eerste_beeld_schaal() {
  awk -v s="$2" -F'[, ]' '{ printf "%d,%d %d,%d", int($1 * s), int($2 * s),
    int(($3 + 1) * s + 0.999) - 1, int(($4 + 1) * s + 0.999) - 1 }' <<<"$1"
}

# Whether the first exercise is on screen in window $1 at ratio $2 (1 unless
# given): ink in the minuend's last cell.
eerste_beeld_getoond() {
  local cel
  cel=$(eerste_beeld_schaal "521,248 544,287" "${2:-1}" | awk -F'[, ]' '{ printf "%dx%d+%d+%d", $3 - $1 + 1, $4 - $2 + 1, $1, $2 }')
  [ "$(xwd -silent -id "$1" | convert xwd:- -crop "$cel" +repage -colorspace Gray \
    -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)" -gt "$(awk -v s="${2:-1}" 'BEGIN { print int(100 * s * s) }')" ]
}

# The Linux build's first frame on this X server, at ratio $3 if given.
eerste_beeld_linux() {
  local schaal=${3:-1}
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$schaal XDG_RUNTIME_DIR=$werk "$1" >"$werk/linux.log" 2>&1 &
  achtergrond
  local pid=$! v
  v=$(tallomat_venster "$pid") || { echo "the Linux build showed no window"; return 1; }
  wacht 100 eerste_beeld_getoond "$v" "$schaal" || true
  xwd -silent -id "$v" | convert xwd:- "$2"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# Compares the frames $1 (Linux) and $2 (Windows), both at ratio $3 (1 unless
# given).
vergelijk_eerste_beeld() {
  local linux=$1 windows=$2 schaal=${3:-1} m teken=() namen speling plaatje fouten=0
  for m in "${eerste_beeld_maskers[@]}"; do teken+=(-draw "rectangle $(eerste_beeld_schaal "${m#*|}" "$schaal")"); done
  speling=$(awk -v s="$schaal" -v p="$eerste_beeld_speling" 'BEGIN { print int(p * s + 0.5) }')
  namen=$(printf '%s\n' "${eerste_beeld_maskers[@]}" | cut -d'|' -f1 | sort -u | paste -sd';' | sed 's/;/; /g')
  echo "masked as drawn by each system's own style: $namen"
  for b in linux windows; do
    convert "${!b}" -fill black "${teken[@]}" -colorspace Gray -threshold 50% "$werk/$b.zw.png"
  done
  # Where a frame has ink (white in the threshold's picture) or paper that
  # the other has not near it, both ways round. Glyphs are placed per whole
  # pixel at every size, so a word's drift, and the distance, grow with the
  # ratio.
  local a=$werk/windows.zw.png b=$werk/linux.zw.png straal
  straal=$(awk -v s="$schaal" 'BEGIN { print int(2 * s + 0.5) }')
  ontbreekt() {  # in $1, not near in $2; written to $3-inkt.png and $3-papier.png
    convert "$1" \( "$2" -morphology Dilate "Square:$straal" -negate \) -compose Multiply -composite "$3-inkt.png"
    convert \( "$1" -negate \) \( "$2" -morphology Erode "Square:$straal" \) -compose Multiply -composite "$3-papier.png"
  }
  ontbreekt "$a" "$b" "$werk/v1"
  ontbreekt "$b" "$a" "$werk/v2"
  convert "$werk"/v[12]-*.png -evaluate-sequence Max "$werk/verschil.png"
  local verschil
  verschil=$(convert "$werk/verschil.png" -format '%[fx:round(mean*w*h)]' info:)
  echo "first frame at ratio $schaal: $verschil pixels differ in black and white outside the masks, beyond $straal pixels (allowed $speling)"
  if [ "${verschil%%.*}" -gt "$speling" ] 2>/dev/null || ! [[ $verschil =~ ^[0-9]+$ ]]; then
    fouten=1
  fi
  # Each picture in the Windows frame as on Linux: the Linux one's pixels
  # sought within two pixels of its place (Windows may round a position the
  # other way), nearly equal in colour.
  local r x0 y0 x1 y1 fout
  for plaatje in "${eerste_beeld_plaatjes[@]}"; do
    r=$(eerste_beeld_schaal "${plaatje#*|}" "$schaal")
    IFS=', ' read -r x0 y0 x1 y1 <<<"$r"
    convert "$linux" -crop "$((x1 - x0 + 1))x$((y1 - y0 + 1))+$x0+$y0" +repage "$werk/plaatje-linux.png"
    convert "$windows" -crop "$((x1 - x0 + 5))x$((y1 - y0 + 5))+$((x0 - 2))+$((y0 - 2))" +repage "$werk/plaatje-windows.png"
    fout=$(compare -metric RMSE -subimage-search "$werk/plaatje-windows.png" "$werk/plaatje-linux.png" null: 2>&1 \
      | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' | head -n1)
    if awk -v f="${fout:-1}" 'BEGIN { exit !(f <= 0.02) }'; then
      echo "${plaatje%%|*} at ratio $schaal as on Linux (error $fout)"
    else
      echo "${plaatje%%|*} at ratio $schaal not as on Linux (error ${fout:-unknown}, allowed 0.02)"
      fouten=1
    fi
  done
  if [ "$fouten" -ne 0 ]; then
    local naam=eerste-beeld; [ "$schaal" = 1 ] || naam=eerste-beeld-$schaal
    cp "$linux" "${TALLOMAT_UIT:-.}/$naam-linux.png"
    cp "$windows" "${TALLOMAT_UIT:-.}/$naam-windows.png"
    cp "$werk/verschil.png" "${TALLOMAT_UIT:-.}/$naam-verschil.png"
    return 1
  fi
}
