// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting a full-colour drawing into a small palette. The drawings are made
// with anti-aliasing; the palette must keep the large flat areas in their exact
// colour and spend the remaining entries on the in-between shades of the edges.

#include <QImage>
#include <QList>

namespace tallomat::plaatjes {

enum class IndexNul {
    Gewoon,       // index 0 is an ordinary palette colour
    Doorzichtig,  // index 0 is transparent black, used for pixels with alpha < 128
};

// The drawing as Format_Indexed8 with exactly `aantal` colours (2..256).
// The colours in `vast` are taken over unchanged, in their order, right after
// the transparent entry if there is one; the other entries are chosen by
// median cut and refined by k-means. Every pixel gets its nearest colour, without
// dithering, so flat areas stay flat. Entries that no colour needs are black.
QImage MetPalet(const QImage& tekening, int aantal, const QList<QRgb>& vast, IndexNul indexNul);

}  // namespace tallomat::plaatjes
