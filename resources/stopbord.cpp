// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/stopbord.h"

#include <QFile>
#include <QString>

namespace tallomat {

// Delivers the stop picture in device pixels. StopPlaatje prefers a ready copy whose name holds
// the pixel size and otherwise has VerkleinStop scale the big bitmap.
QImage VerkleinStop(const QImage& bron, QSize maat) {
    return bron.convertToFormat(QImage::Format_RGB32).scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap StopPlaatje(QSize maat, qreal ratio) {
    // Each side is rounded by itself: 33 × 21 at ratio 1.5 becomes 50 × 32, so stop_50x32.bmp is
    // looked for.
    const QSize pixels = (QSizeF(maat) * ratio).toSize();
    const QString klaar = QStringLiteral(":/plaatjes/stop_%1x%2.bmp").arg(pixels.width()).arg(pixels.height());
    QPixmap plaatje = QFile::exists(klaar)
                          ? QPixmap(klaar)
                          : QPixmap::fromImage(VerkleinStop(QImage(QStringLiteral(":/plaatjes/stop.bmp")), pixels));
    plaatje.setDevicePixelRatio(ratio);
    return plaatje;
}

}  // namespace tallomat
