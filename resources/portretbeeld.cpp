// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/portretbeeld.h"

#include <QDir>
#include <QString>
#include <algorithm>

namespace tallomat {
namespace {

// Serves the portrait from PNG resources whose file names carry their size. Maten turns the names
// into sorted numbers and Pad turns a number back into a name, so both rely on the form NxN.png.
// Portret loads one image, VensterIcoon registers several by path.
const QString Map = QStringLiteral(":/plaatjes/portret");

// The sizes built into the program, smallest first: the resource list in
// app/CMakeLists.txt is the one place that names them.
QList<int> Maten() {
    QList<int> maten;
    for (const QString& naam : QDir(Map).entryList(QDir::Files))
        maten << naam.section(u'x', 0, 0).toInt();
    // The directory listing sorts by name, with 128 before 16; the binary search in Portret needs
    // numeric order.
    std::sort(maten.begin(), maten.end());
    return maten;
}

QString Pad(int maat) { return QStringLiteral("%1/%2x%2.png").arg(Map).arg(maat); }

}  // namespace

QPixmap Portret(int maat, qreal ratio) {
    const int nodig = qRound(maat * ratio);
    const QList<int> maten = Maten();
    const auto gekozen = std::lower_bound(maten.begin(), maten.end(), nodig);
    // With images of 32 and 48, a need of 40 takes 48; a need of 60 takes 48 too and scales it up.
    // At least one image must exist.
    const int bron = gekozen == maten.end() ? maten.last() : *gekozen;
    QPixmap beeld(Pad(bron));
    if (bron != nodig)
        beeld =
            QPixmap::fromImage(beeld.toImage().scaled(nodig, nodig, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    beeld.setDevicePixelRatio(ratio);
    return beeld;
}

QIcon VensterIcoon(qreal ratio) {
    QIcon venster;
    for (int maat : Maten())
        if (maat <= 48 || maat <= 48 * ratio)
            venster.addFile(Pad(maat), QSize(maat, maat));
    return venster;
}

}  // namespace tallomat
