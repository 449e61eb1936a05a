// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/portretbeeld.h"

#include <QString>
#include <algorithm>

namespace tallomat {
namespace {

constexpr int GroteMaten[] = {64, 128};

QString GrootPad(int maat) { return QStringLiteral(":/plaatjes/portret/%1x%1.png").arg(maat); }

}  // namespace

QPixmap Portret(const QIcon& icoon, int maat, qreal ratio) {
    const int nodig = qRound(maat * ratio);
    QList<int> maten;
    for (const QSize& s : icoon.availableSizes())
        maten << s.width();
    maten << GroteMaten[0] << GroteMaten[1];
    std::sort(maten.begin(), maten.end());
    const auto gekozen = std::lower_bound(maten.begin(), maten.end(), nodig);
    const int bron = gekozen == maten.end() ? maten.last() : *gekozen;

    QPixmap beeld = icoon.availableSizes().contains(QSize(bron, bron))
                        ? icoon.pixmap(QSize(bron, bron), 1.0)
                        : QPixmap(GrootPad(bron));
    if (bron != nodig)
        beeld = QPixmap::fromImage(beeld.toImage().scaled(nodig, nodig, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation));
    beeld.setDevicePixelRatio(ratio);
    return beeld;
}

QIcon VensterIcoon(const QIcon& icoon, qreal ratio) {
    QIcon venster = icoon;
    for (int maat : GroteMaten)
        if (maat <= 48 * ratio)
            venster.addFile(GrootPad(maat), QSize(maat, maat));
    return venster;
}

}  // namespace tallomat
