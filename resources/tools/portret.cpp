// SPDX-License-Identifier: GPL-3.0-or-later
// The portrait: a friendly person against a soft studio backdrop, lit from the
// upper left. Drawn in a 100 × 100 space; gradients do the shading that makes
// it read as a photograph rather than as a flat drawing.

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "resources/tools/tekeningen.h"

namespace tallomat::plaatjes {
namespace {

constexpr int Overbemonstering = 8;

QRadialGradient Radiaal(QPointF midden, double straal, QPointF brandpunt = {}) {
    return QRadialGradient(midden, straal, brandpunt.isNull() ? midden : brandpunt);
}

void TekenAchtergrond(QPainter& p) {
    auto licht = Radiaal({34, 26}, 92);
    licht.setColorAt(0.0, QColor(255, 255, 255));
    licht.setColorAt(0.55, QColor(246, 248, 251));
    licht.setColorAt(1.0, QColor(220, 228, 238));
    p.fillRect(QRectF(0, 0, 100, 100), licht);

    // The person's own soft shadow on the backdrop, down and to the right.
    auto schaduw = Radiaal({58, 58}, 38);
    schaduw.setColorAt(0.0, QColor(60, 70, 90, 70));
    schaduw.setColorAt(1.0, QColor(60, 70, 90, 0));
    p.fillRect(QRectF(0, 0, 100, 100), schaduw);
}

void TekenRomp(QPainter& p) {
    QPainterPath trui;
    trui.moveTo(3, 102);
    trui.cubicTo(4, 86, 11, 77, 25, 73);
    trui.cubicTo(32, 71, 38, 68, 41, 64);
    trui.lineTo(59, 64);
    trui.cubicTo(62, 68, 68, 71, 75, 73);
    trui.cubicTo(89, 77, 96, 86, 97, 102);
    trui.closeSubpath();
    QLinearGradient stof(QPointF(12, 70), QPointF(92, 102));
    stof.setColorAt(0.0, QColor(78, 128, 200));
    stof.setColorAt(0.5, QColor(48, 94, 168));
    stof.setColorAt(1.0, QColor(26, 56, 118));
    p.fillPath(trui, stof);
    auto glans = Radiaal({24, 78}, 16);  // light catching the left shoulder
    glans.setColorAt(0.0, QColor(255, 255, 255, 70));
    glans.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(trui, glans);

    // The shirt in the V of the jumper, with the neck running into it.
    QPainterPath hemd;
    hemd.moveTo(40.5, 64);
    hemd.lineTo(50, 83);
    hemd.lineTo(59.5, 64);
    hemd.closeSubpath();
    p.fillPath(hemd, QColor(240, 243, 247));
    QPainterPath keel;
    keel.moveTo(44, 64);
    keel.lineTo(50, 74);
    keel.lineTo(56, 64);
    keel.closeSubpath();
    p.fillPath(keel, QColor(214, 160, 124));
    p.setPen(QPen(QColor(150, 160, 175), 0.8));
    p.setBrush(QColor(252, 252, 253));
    p.drawPolygon(QPolygonF({{43.5, 63.5}, {50, 74}, {44, 76}, {39.5, 67}}));
    p.drawPolygon(QPolygonF({{56.5, 63.5}, {50, 74}, {56, 76}, {60.5, 67}}));
    p.setPen(Qt::NoPen);
}

void TekenHalsEnOren(QPainter& p) {
    QPainterPath hals;
    hals.moveTo(42, 50);
    hals.lineTo(58, 50);
    hals.lineTo(59, 65);
    hals.lineTo(50, 72);
    hals.lineTo(41, 65);
    hals.closeSubpath();
    QLinearGradient huid(QPointF(0, 55), QPointF(0, 70));
    huid.setColorAt(0.0, QColor(178, 122, 92));  // in the shadow of the chin
    huid.setColorAt(1.0, QColor(222, 170, 134));
    p.fillPath(hals, huid);

    for (double x : {33.8, 66.2}) {
        auto oor = Radiaal({x - 0.8, 40}, 5.5);
        oor.setColorAt(0.0, QColor(238, 186, 152));
        oor.setColorAt(1.0, QColor(200, 142, 108));
        p.setBrush(oor);
        p.drawEllipse(QPointF(x, 41.5), 3.4, 5.2);
    }
    p.setBrush(Qt::NoBrush);
}

QPainterPath Gezicht() {
    QPainterPath g;
    g.moveTo(50, 19);
    g.cubicTo(60.5, 19, 66.5, 27, 66.5, 38);
    g.cubicTo(66.5, 50, 60, 61, 50, 61);
    g.cubicTo(40, 61, 33.5, 50, 33.5, 38);
    g.cubicTo(33.5, 27, 39.5, 19, 50, 19);
    return g;
}

// `klein`: at 32 pixels and below a white of the eye would only grey the
// pupil, so the eyes are bold dark dots there.
void TekenGezicht(QPainter& p, bool klein) {
    const QPainterPath gezicht = Gezicht();
    auto huid = Radiaal({50, 40}, 30, {44, 32});
    huid.setColorAt(0.0, QColor(253, 226, 200));
    huid.setColorAt(0.55, QColor(240, 196, 162));
    huid.setColorAt(1.0, QColor(196, 138, 104));
    p.fillPath(gezicht, huid);

    for (double x : {39.5, 60.5}) {
        auto wang = Radiaal({x, 49.5}, 5.5);
        wang.setColorAt(0.0, QColor(236, 140, 128, 95));
        wang.setColorAt(1.0, QColor(236, 140, 128, 0));
        p.fillPath(gezicht, wang);
    }

    p.setPen(QPen(QColor(92, 60, 38), 1.7, Qt::SolidLine, Qt::RoundCap));
    QPainterPath wenkbrauwen;
    wenkbrauwen.moveTo(38.5, 36.2);
    wenkbrauwen.quadTo(42.8, 33.6, 47, 35.6);
    wenkbrauwen.moveTo(53, 35.6);
    wenkbrauwen.quadTo(57.2, 33.6, 61.5, 36.2);
    p.drawPath(wenkbrauwen);
    p.setPen(Qt::NoPen);

    for (double x : {43, 57}) {
        if (klein) {
            p.setBrush(QColor(40, 28, 22));
            p.drawEllipse(QPointF(x, 41.4), 2.6, 2.8);
            continue;
        }
        p.setBrush(QColor(250, 250, 248));
        p.drawEllipse(QPointF(x, 41.2), 3.1, 1.9);
        p.setBrush(QColor(58, 40, 30));
        p.drawEllipse(QPointF(x, 41.2), 1.9, 2.1);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(x - 0.6, 40.5), 0.6, 0.6);
    }
    p.setBrush(Qt::NoBrush);

    // The nose shows only by its shadow on the side away from the light.
    p.setPen(QPen(QColor(184, 124, 96, 170), 1.3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath neus;
    neus.moveTo(51.2, 41.5);
    neus.cubicTo(52, 45.5, 53.6, 47.6, 51.8, 49.4);
    neus.lineTo(48.6, 49.4);
    p.drawPath(neus);
    p.setPen(Qt::NoPen);

    // The smile must survive small sizes: at 32 pixels and below a lip-red
    // curve whose raised corners show, larger a crescent of an open smile.
    if (klein) {
        p.setPen(QPen(QColor(156, 56, 52), 2.6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath lach;
        lach.moveTo(43, 50.8);
        lach.quadTo(50, 58.6, 57, 50.8);
        p.drawPath(lach);
        p.setPen(Qt::NoPen);
        return;
    }
    QPainterPath mond;
    mond.moveTo(43.2, 51.4);
    mond.quadTo(50, 56, 56.8, 51.4);
    mond.quadTo(50, 60.4, 43.2, 51.4);
    p.fillPath(mond, QColor(156, 56, 52));
}

void TekenHaar(QPainter& p) {
    QPainterPath haar;
    haar.moveTo(33, 45);
    haar.cubicTo(29.5, 30, 34, 14.5, 50, 14);
    haar.cubicTo(66, 14.5, 70.5, 30, 67, 45);
    haar.cubicTo(66.2, 37, 65.5, 31.5, 62.5, 27.5);
    haar.cubicTo(56, 31, 46, 31.5, 40, 27);  // the fringe, swept to the side
    haar.cubicTo(36.5, 31, 35, 37, 33, 45);
    haar.closeSubpath();
    QLinearGradient kleur(QPointF(36, 14), QPointF(64, 44));
    kleur.setColorAt(0.0, QColor(136, 92, 54));
    kleur.setColorAt(1.0, QColor(66, 42, 24));
    p.fillPath(haar, kleur);

    p.setPen(QPen(QColor(190, 145, 100, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath glans;
    glans.moveTo(39, 21.5);
    glans.quadTo(46, 16.5, 55, 17.5);
    p.drawPath(glans);
    p.setPen(Qt::NoPen);
}

}  // namespace

QImage TekenPortret(int grootte) {
    const int n = grootte * Overbemonstering;
    QImage groot(n, n, QImage::Format_ARGB32_Premultiplied);
    groot.fill(Qt::transparent);
    QPainter p(&groot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.scale(n / 100.0, n / 100.0);

    const double pixel = 100.0 / grootte;  // one pixel of the final image
    QPainterPath grond;
    grond.addRoundedRect(QRectF(pixel / 2, pixel / 2, 100 - pixel, 100 - pixel), 18, 18);
    p.setClipPath(grond);
    TekenAchtergrond(p);
    if (grootte <= 16) {
        // At 16 pixels the shoulders carry little; the face needs the room.
        p.translate(50, 66);
        p.scale(1.22, 1.22);
        p.translate(-50, -66);
    }
    TekenRomp(p);
    TekenHalsEnOren(p);
    TekenGezicht(p, grootte <= 32);
    TekenHaar(p);
    p.resetTransform();
    p.scale(n / 100.0, n / 100.0);
    p.setClipping(false);
    p.strokePath(grond, QPen(QColor(176, 182, 190), pixel));  // keeps the edge visible on white
    p.end();

    return groot.scaled(grootte, grootte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tallomat::plaatjes
