// SPDX-License-Identifier: GPL-3.0-or-later
#include "icoon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace tallomat {
namespace {

quint16 Lees16(const QByteArray& d, qsizetype pos) {
    return qFromLittleEndian<quint16>(d.constData() + pos);
}
quint32 Lees32(const QByteArray& d, qsizetype pos) {
    return qFromLittleEndian<quint32>(d.constData() + pos);
}

// One 32-bit DIB: a 40-byte header whose height counts the colour rows and
// the mask rows together, then BGRA rows from the bottom up. The alpha
// channel carries the transparency, so the mask after it is not needed.
QImage LeesDib(const QByteArray& d, qsizetype begin, qsizetype lengte) {
    if (begin < 0 || lengte < 40 || begin + lengte > d.size() || Lees32(d, begin) != 40)
        return {};
    const qint32 breedte = static_cast<qint32>(Lees32(d, begin + 4));
    const qint32 hoogte = static_cast<qint32>(Lees32(d, begin + 8)) / 2;
    if (Lees16(d, begin + 14) != 32 || Lees32(d, begin + 16) != 0 || breedte <= 0 || hoogte <= 0 ||
        breedte > 256 || hoogte > 256 || 40 + qsizetype(breedte) * hoogte * 4 > lengte)
        return {};
    QImage beeld(breedte, hoogte, QImage::Format_ARGB32);
    const char* pixels = d.constData() + begin + 40;
    for (int y = 0; y < hoogte; ++y) {
        const char* rij = pixels + qsizetype(hoogte - 1 - y) * breedte * 4;
        auto* doel = reinterpret_cast<QRgb*>(beeld.scanLine(y));
        for (int x = 0; x < breedte; ++x)
            doel[x] = qFromLittleEndian<quint32>(rij + x * 4);  // BGRA in memory is ARGB as a word
    }
    return beeld;
}

}  // namespace

QIcon LeesIcoon(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    const QByteArray d = bestand.readAll();
    if (d.size() < 6 || Lees16(d, 0) != 0 || Lees16(d, 2) != 1)
        return {};
    const int aantal = Lees16(d, 4);
    QIcon icoon;
    for (int i = 0; i < aantal; ++i) {
        const qsizetype ingang = 6 + qsizetype(i) * 16;
        if (ingang + 16 > d.size())
            break;
        if (Lees16(d, ingang + 6) != 32)
            continue;
        const QImage beeld = LeesDib(d, Lees32(d, ingang + 12), Lees32(d, ingang + 8));
        if (!beeld.isNull())
            icoon.addPixmap(QPixmap::fromImage(beeld));
    }
    return icoon;
}

}  // namespace tallomat
