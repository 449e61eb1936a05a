// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paneel.h"

#include <QPainter>

namespace {

// The classic desktop scheme the whole window is drawn in, not the style's
// palette: a bevel must look the same on every machine.
const QColor Licht(255, 255, 255);
const QColor Schaduw(128, 128, 128);
const QColor Rand(0, 0, 0);

// Draws `breedte` nested one-pixel frames from the outside in and returns the
// rectangle left inside them.
QRect Kader(QPainter& p, QRect r, const QColor& linksBoven, const QColor& rechtsOnder, int breedte) {
    for (int i = 0; i < breedte && r.width() > 0 && r.height() > 0; ++i) {
        p.fillRect(r.left(), r.top(), r.width(), 1, linksBoven);
        p.fillRect(r.left(), r.top(), 1, r.height(), linksBoven);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, rechtsOnder);
        p.fillRect(r.right(), r.top(), 1, r.height(), rechtsOnder);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

QRect TekenBevel(QPainter& p, const QRect& r, Paneel::Bevel soort, int breedte) {
    switch (soort) {
    case Paneel::Verhoogd:
        return Kader(p, r, Licht, Schaduw, breedte);
    case Paneel::Verlaagd:
        return Kader(p, r, Schaduw, Licht, breedte);
    case Paneel::Geen:
        break;
    }
    return r;
}

}  // namespace

Paneel::Paneel(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void Paneel::setBuitenBevel(Bevel bevel) {
    buitenBevel_ = bevel;
    update();
}

void Paneel::setBinnenBevel(Bevel bevel) {
    binnenBevel_ = bevel;
    update();
}

void Paneel::setBevelBreedte(int breedte) {
    bevelBreedte_ = qMax(0, breedte);
    update();
}

void Paneel::setRandBreedte(int breedte) {
    randBreedte_ = qMax(0, breedte);
    update();
}

void Paneel::setEnkeleRand(bool aan) {
    enkeleRand_ = aan;
    const int rand = aan ? 1 : 0;
    setContentsMargins(rand, rand, rand, rand);
    update();
}

// The face itself is the auto-filled background; only the frames are drawn.
void Paneel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (enkeleRand_)
        r = Kader(p, r, Rand, Rand, 1);
    r = TekenBevel(p, r, buitenBevel_, bevelBreedte_);
    r.adjust(randBreedte_, randBreedte_, -randBreedte_, -randBreedte_);
    TekenBevel(p, r, binnenBevel_, bevelBreedte_);
}
