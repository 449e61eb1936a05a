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
# its colour within two pixels: ink that moved further, changed shape or is
# missing.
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
# 75, a face that falls back to another moves whole words, thousands.
eerste_beeld_speling=60

# The Linux build's first frame on this X server.
eerste_beeld_linux() {
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$werk "$1" >"$werk/linux.log" 2>&1 &
  achtergrond
  local pid=$! v
  v=$(tallomat_venster "$pid") || { echo "the Linux build showed no window"; return 1; }
  wacht 100 sh -c "[ \$(xwd -silent -id $v | convert xwd:- -crop 24x40+521+248 +repage -colorspace Gray \
    -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:) -gt 100 ]" || true
  xwd -silent -id "$v" | convert xwd:- "$2"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

vergelijk_eerste_beeld() {
  local linux=$1 windows=$2 m teken=() namen
  for m in "${eerste_beeld_maskers[@]}"; do teken+=(-draw "rectangle ${m#*|}"); done
  namen=$(printf '%s\n' "${eerste_beeld_maskers[@]}" | cut -d'|' -f1 | sort -u | paste -sd';' | sed 's/;/; /g')
  echo "masked as drawn by each system's own style: $namen"
  for b in linux windows; do
    convert "${!b}" -fill black "${teken[@]}" -colorspace Gray -threshold 50% "$werk/$b.zw.png"
  done
  # Where a frame has ink (white in the threshold's picture) or paper that
  # the other has not within two pixels, both ways round.
  local a=$werk/windows.zw.png b=$werk/linux.zw.png
  ontbreekt() {  # in $1, not near in $2; written to $3-inkt.png and $3-papier.png
    convert "$1" \( "$2" -morphology Dilate Square:2 -negate \) -compose Multiply -composite "$3-inkt.png"
    convert \( "$1" -negate \) \( "$2" -morphology Erode Square:2 \) -compose Multiply -composite "$3-papier.png"
  }
  ontbreekt "$a" "$b" "$werk/v1"
  ontbreekt "$b" "$a" "$werk/v2"
  convert "$werk"/v[12]-*.png -evaluate-sequence Max "$werk/verschil.png"
  local verschil
  verschil=$(convert "$werk/verschil.png" -format '%[fx:round(mean*w*h)]' info:)
  echo "first frame: $verschil pixels differ in black and white outside the masks, beyond two pixels (allowed $eerste_beeld_speling)"
  if [ "${verschil%%.*}" -gt "$eerste_beeld_speling" ] 2>/dev/null || ! [[ $verschil =~ ^[0-9]+$ ]]; then
    cp "$linux" "${TALLOMAT_UIT:-.}/eerste-beeld-linux.png"
    cp "$windows" "${TALLOMAT_UIT:-.}/eerste-beeld-windows.png"
    cp "$werk/verschil.png" "${TALLOMAT_UIT:-.}/eerste-beeld-verschil.png"
    return 1
  fi
}
