// SPDX-License-Identifier: GPL-3.0-or-later
// The stop sign: white serif capitals and a white bar on a red rounded
// rectangle, laid out for the 57 × 25 pixels it is shown in.

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "resources/tools/tekeningen.h"

namespace tallomat::plaatjes {
namespace {

// Layout in the bitmap's own pixels, on the grid of the 57 × 25 pixels it is
// shown in (12.40 across, 15.92 down per shown pixel), so that the letters and
// the bar keep sharp edges once squeezed: letters 47 × 13 pixels from (5, 4),
// the bar 2 pixels thick from row 19.
constexpr double Breed = StopBreedte / 57.0;
constexpr double Hoog = StopHoogte / 25.0;
constexpr double Hoekstraal = 64;
constexpr double LettersLinks = 5 * Breed;
constexpr double LettersBreedte = 47 * Breed;
constexpr double LettersBoven = 4 * Hoog;
constexpr double LettersHoogte = 13 * Hoog;
constexpr double BalkBoven = 19 * Hoog;
constexpr double BalkHoogte = 2 * Hoog;

}  // namespace

QImage TekenStopbord(const QString& letterFamilie) {
    QImage beeld(StopBreedte, StopHoogte, QImage::Format_RGB32);
    beeld.fill(StopHoek);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath bord;
    bord.addRoundedRect(QRectF(0, 0, StopBreedte, StopHoogte), Hoekstraal, Hoekstraal);
    p.fillPath(bord, QColor(StopRood));

    QFont letter(letterFamilie);
    letter.setPixelSize(200);
    letter.setWeight(QFont::Bold);
    QPainterPath woord;
    woord.addText(0, 0, letter, QStringLiteral("STOP"));
    const QRectF omvang = woord.boundingRect();
    QTransform plaats;
    plaats.translate(LettersLinks, LettersBoven);
    plaats.scale(LettersBreedte / omvang.width(), LettersHoogte / omvang.height());
    plaats.translate(-omvang.left(), -omvang.top());
    p.fillPath(plaats.map(woord), QColor(StopWit));

    QPainterPath balk;
    balk.addRoundedRect(QRectF(LettersLinks, BalkBoven, LettersBreedte, BalkHoogte), 6, 6);
    p.fillPath(balk, QColor(StopWit));
    return beeld;
}

}  // namespace tallomat::plaatjes
