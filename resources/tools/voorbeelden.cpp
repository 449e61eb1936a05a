// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/tools/voorbeelden.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <stdexcept>

#include "resources/glyph.h"
#include "resources/tools/tekeningen.h"

namespace tallomat::plaatjes {
namespace {

constexpr int Rand = 8;

QImage Vergroot(const QImage& beeld, int factor) {
    // The fast transformation repeats pixels without blending, so each one shows up as a sharp
    // block of factor × factor.
    return beeld.scaled(beeld.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Throws instead of returning a null image, so callers can draw or scale the result without
// checking it.
QImage Lees(const QString& pad, int nummer = 0) {
    QImageReader lezer(pad);
    // A failed jump to image 0 is tolerated: formats that hold a single image may not support
    // jumping, and the reader starts at the first image anyway.
    if (!lezer.jumpToImage(nummer) && nummer != 0)
        throw std::runtime_error("no image " + std::to_string(nummer) + " in " + pad.toStdString());
    QImage beeld = lezer.read();
    if (beeld.isNull())
        throw std::runtime_error("cannot read " + pad.toStdString() + ": " + lezer.errorString().toStdString());
    return beeld;
}

void Bewaar(const QImage& beeld, const QString& pad) {
    if (!beeld.save(pad, "PNG"))
        throw std::runtime_error("cannot write " + pad.toStdString());
}

// The window's backgrounds behind the portrait: the settings group, the
// information panel, a light title bar and a dark one.
void IcoonVoorbeeld(const QString& ico, const QString& uit) {
    const QList<QColor> achtergronden{QColor(0, 128, 128), QColor(0, 0, 255), QColor(255, 255, 255),
                                      QColor(40, 40, 40)};
    constexpr int Factor = 5;
    const int rijHoogte = 48 * Factor + 2 * Rand;
    // Six cells of 48 pixels enlarged five times, with a margin around each, plus a strip of 120
    // for the real-size images: 6 × 248 + 8 + 120 = 1616 pixels wide. Each row is 256 high.
    QImage blad(6 * (48 * Factor + Rand) + Rand + 120, int(achtergronden.size()) * rijHoogte, QImage::Format_RGB32);
    QPainter p(&blad);
    for (qsizetype r = 0; r < achtergronden.size(); ++r) {
        const int boven = int(r) * rijHoogte;
        p.fillRect(0, boven, blad.width(), rijHoogte, achtergronden[r]);
        int x = Rand;
        for (int i = 0; i < 6; ++i) {
            // The icon file must hold at least six images; a missing one makes Lees throw before
            // anything is saved.
            const QImage beeld = Lees(ico, i);
            p.drawImage(x, boven + Rand, Vergroot(beeld, Factor));
            x += 48 * Factor + Rand;
        }
        for (int i = 0; i < 3; ++i) {  // the 32-bit images at their real size
            const QImage beeld = Lees(ico, i);
            // `x` now stands just past the sixth cell, at 1496. Steps of 52 leave 4 pixels between
            // images up to 48 high.
            p.drawImage(x, boven + Rand + i * 52, beeld);
        }
    }
    p.end();
    Bewaar(blad, uit);
}

// Squeezed into 57 × 25 the way a label with scaled contents does it.
void StopVoorbeeld(const QString& bmp, const QString& uit) {
    // Smooth scaling comes first and the enlargement afterwards repeats pixels, so the large copy
    // shows the exact pixels of the small one beside it.
    const QImage klein = Lees(bmp).scaled(57, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    constexpr int Factor = 10;
    // The width is 570 for the enlarged sign, 57 for the small one and three margins of 8, which
    // makes 651.
    QImage blad(57 * Factor + 2 * Rand + 57 + Rand, 25 * Factor + 2 * Rand, QImage::Format_RGB32);
    blad.fill(QColor(StopHoek));
    QPainter p(&blad);
    p.drawImage(Rand, Rand, Vergroot(klein, Factor));
    p.drawImage(57 * Factor + 2 * Rand, Rand, klein);
    p.end();
    Bewaar(blad, uit);
}

// The strip as it is, then both glyphs as the button gets them, on a button face.
void OkVoorbeeld(const QString& bmp, const QString& uit) {
    const QImage strook = Lees(bmp);
    const QIcon icoon = GlyphIcoon(strook);
    constexpr int Factor = 12;
    const int maat = VinkjeMaat * Factor;
    // The strip takes two glyph widths and the two button states one each. At 216 pixels per glyph
    // the width is 864 + 40 = 904.
    QImage blad(4 * maat + 5 * Rand, maat + 2 * Rand, QImage::Format_RGB32);
    blad.fill(QColor(239, 239, 239));
    QPainter p(&blad);
    p.drawImage(Rand, Rand, Vergroot(strook, Factor));
    // QIcon delivers a QPixmap, which needs a QGuiApplication to exist before this function is
    // called.
    const QImage normaal = icoon.pixmap(VinkjeMaat, QIcon::Normal).toImage();
    const QImage uitgeschakeld = icoon.pixmap(VinkjeMaat, QIcon::Disabled).toImage();
    p.drawImage(2 * maat + 3 * Rand, Rand, Vergroot(normaal, Factor));
    p.drawImage(3 * maat + 4 * Rand, Rand, Vergroot(uitgeschakeld, Factor));
    p.end();
    Bewaar(blad, uit);
}

}  // namespace

// The previews are written one after another, and the first failure ends the run with an
// exception; those already written stay behind.
void SchrijfVoorbeelden(const QString& plaatjesMap, const QString& voorbeeldMap) {
    const QDir in(plaatjesMap), uit(voorbeeldMap);
    // Must come before the writing, since saving an image does not create directories. mkpath also
    // succeeds when the directory is already there.
    if (!QDir().mkpath(voorbeeldMap))
        throw std::runtime_error("cannot make " + voorbeeldMap.toStdString());
    IcoonVoorbeeld(in.filePath("tallomat.ico"), uit.filePath("icoon.png"));
    Bewaar(Lees(in.filePath("stop.bmp")), uit.filePath("stop.png"));
    StopVoorbeeld(in.filePath("stop.bmp"), uit.filePath("stop-klein.png"));
    OkVoorbeeld(in.filePath("ok.bmp"), uit.filePath("ok.png"));
}

}  // namespace tallomat::plaatjes
