// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/glyph.h"

#include <QPixmap>

namespace tallomat {

namespace {

// Cuts square glyphs out of a strip and collects them as the modes of one QIcon. GlyphIcoon passes
// the normal strip through VoegToe first and the double one only when that gave a pixmap, so an
// unusable first strip gives a null icon whatever the second holds.
void VoegToe(QIcon& icoon, const QImage& strip) {
    const int maat = strip.height();
    if (strip.isNull() || strip.width() < maat)
        return;

    // The loop below treats each row as QRgb words and writes alpha into them, which needs this
    // format.
    QImage beeld = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb sleutel =
        qRgb(qRed(beeld.pixel(0, maat - 1)), qGreen(beeld.pixel(0, maat - 1)), qBlue(beeld.pixel(0, maat - 1)));
    for (int y = 0; y < maat; ++y) {
        auto* rij = reinterpret_cast<QRgb*>(beeld.scanLine(y));
        for (int x = 0; x < beeld.width(); ++x)
            if (qRgb(qRed(rij[x]), qGreen(rij[x]), qBlue(rij[x])) == sleutel)
                rij[x] = qRgba(0, 0, 0, 0);
    }

    icoon.addPixmap(QPixmap::fromImage(beeld.copy(0, 0, maat, maat)), QIcon::Normal);
    // A strip of 40 × 16 passes, as 40 is at least 32.
    if (beeld.width() >= 2 * maat)
        icoon.addPixmap(QPixmap::fromImage(beeld.copy(maat, 0, maat, maat)), QIcon::Disabled);
}

}  // namespace

QIcon GlyphIcoon(const QImage& strip, const QImage& dubbel) {
    QIcon icoon;
    VoegToe(icoon, strip);
    if (!icoon.isNull())
        VoegToe(icoon, dubbel);
    return icoon;
}

}  // namespace tallomat
