// SPDX-License-Identifier: GPL-3.0-or-later
// The check-mark glyphs of the OK button. Small glyphs read best as crisp
// pixels, so the mark is a set of whole pixels: those whose centre lies
// within half a stroke of the mark's two strokes.

#include <algorithm>
#include <cmath>

#include "resources/tools/tekeningen.h"

namespace tallomat::plaatjes {
namespace {

struct Punt {
    double x, y;
};

// The mark in glyph pixels: short stroke down to the corner, long stroke up.
constexpr Punt Begin{3.5, 9.0};
constexpr Punt Hoek{7.0, 12.8};
constexpr Punt Eind{14.6, 3.4};
constexpr double Dikte = 3.3;

constexpr QRgb Groen = qRgb(0, 160, 0);
constexpr QRgb LichtGroen = qRgb(64, 224, 64);
constexpr QRgb Schaduw = qRgb(0, 0, 128);
constexpr QRgb Grijs = qRgb(128, 128, 128);
constexpr QRgb Wit = qRgb(255, 255, 255);

double AfstandTotLijn(Punt p, Punt a, Punt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// (cx, cy) is the centre of a pixel, in glyph pixels.
bool InVinkje(double cx, double cy) {
    if (cx < 0 || cy < 0 || cx >= VinkjeMaat || cy >= VinkjeMaat)
        return false;
    const Punt midden{cx, cy};
    return std::min(AfstandTotLijn(midden, Begin, Hoek), AfstandTotLijn(midden, Hoek, Eind)) <= Dikte / 2;
}

// Green, lit along its upper edges, with a navy shadow one glyph pixel down
// and to the right.
QRgb Normaal(double cx, double cy) {
    if (InVinkje(cx, cy))
        return InVinkje(cx, cy - 1) ? Groen : LichtGroen;
    if (InVinkje(cx - 1, cy - 1))
        return Schaduw;
    return VinkjeSleutel;
}

// The disabled look: the mark in grey, etched into the button face by a white
// copy one glyph pixel down and to the right.
QRgb Uitgeschakeld(double cx, double cy) {
    if (InVinkje(cx, cy))
        return Grijs;
    if (InVinkje(cx - 1, cy - 1))
        return Wit;
    return VinkjeSleutel;
}

}  // namespace

QImage TekenVinkjes(int schaal) {
    const int maat = VinkjeMaat * schaal;
    QImage strook(2 * maat, maat, QImage::Format_RGB32);
    for (int y = 0; y < maat; ++y)
        for (int x = 0; x < maat; ++x) {
            const double cx = (x + 0.5) / schaal, cy = (y + 0.5) / schaal;
            strook.setPixel(x, y, Normaal(cx, cy));
            strook.setPixel(maat + x, y, Uitgeschakeld(cx, cy));
        }
    return strook;
}

}  // namespace tallomat::plaatjes
