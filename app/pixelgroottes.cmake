# SPDX-License-Identifier: GPL-3.0-or-later
# The form gives its fonts in points at 96 dots per inch, the only unit the
# form compiler knows. The window wants pixel sizes, independent of the
# screen's resolution. Turning them into pixels here, in the generated code,
# means every widget is built once with its final font: converting them at
# run time set every font twice and loaded font faces that were never drawn.
#
#   cmake -DIN=<uic output> -DOUT=<header> -P pixelgroottes.cmake
file(READ "${IN}" code)
string(REGEX MATCHALL "setPointSize\\([0-9]+\\)" aanroepen "${code}")
list(REMOVE_DUPLICATES aanroepen)
foreach(aanroep IN LISTS aanroepen)
  string(REGEX REPLACE "setPointSize\\(([0-9]+)\\)" "\\1" punten "${aanroep}")
  # round(points * 96 / 72), exact in integers: points * 4 / 3 is never a tie.
  math(EXPR pixels "(${punten} * 4 + 1) / 3")
  string(REPLACE "${aanroep}" "setPixelSize(${pixels})" code "${code}")
endforeach()
if(code MATCHES "setPointSize")
  message(FATAL_ERROR "pixelgroottes: a point size was left in ${IN}")
endif()
file(WRITE "${OUT}.tmp" "${code}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
