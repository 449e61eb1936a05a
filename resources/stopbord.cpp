// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/stopbord.h"

#include <QImage>
#include <QString>

namespace tallomat {

QPixmap StopPlaatje(QSize maat, qreal ratio) {
    const QSize pixels = (QSizeF(maat) * ratio).toSize();
    const QImage groot(QStringLiteral(":/plaatjes/stop.bmp"));
    QPixmap plaatje = QPixmap::fromImage(
        groot.convertToFormat(QImage::Format_RGB32).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    plaatje.setDevicePixelRatio(ratio);
    return plaatje;
}

}  // namespace tallomat
