// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's three pictures, drawn in full colour. Bringing them down to
// the colour depth of their files is up to the caller.

#include <QImage>
#include <QString>

namespace tallomat::plaatjes {

// The portrait on its white rounded ground, grootte × grootte pixels, ARGB32
// with straight alpha; transparent outside the rounded square. Drawn eight
// times larger and scaled down, and framed tighter at 16 pixels so that the
// face still reads there.
QImage TekenPortret(int grootte);

// The stop sign: 707 × 398, opaque. It is only ever shown squeezed into
// 57 × 25, which shrinks it more across than down, so the letters are drawn
// taller than their natural shape to look natural once squeezed.
inline constexpr int StopBreedte = 707;
inline constexpr int StopHoogte = 398;
inline constexpr QRgb StopRood = qRgb(204, 0, 0);
inline constexpr QRgb StopWit = qRgb(255, 255, 255);
inline constexpr QRgb StopHoek = qRgb(128, 128, 128);  // outside the rounded corners: the window's grey
QImage TekenStopbord(const QString& letterFamilie);

// The check-mark strip: two 18 × 18 glyphs side by side, normal and disabled,
// drawn pixel by pixel (no anti-aliasing: a blended edge pixel would not match
// the transparency key and would show as an olive fringe). With `schaal` 2 the
// same glyphs are drawn at double size for dense screens, finer along the
// mark's edges rather than blown up.
inline constexpr int VinkjeMaat = 18;
inline constexpr QRgb VinkjeSleutel = qRgb(128, 128, 0);  // olive: drawn transparent
QImage TekenVinkjes(int schaal = 1);

}  // namespace tallomat::plaatjes
