// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The portrait at the screen's density, from the icon's PNG images built in
// (each drawn at its size); only the images a screen needs are read.

#include <QIcon>
#include <QPixmap>

namespace tallomat {

// The portrait `maat` pixels square on a screen of the given device pixel
// ratio: the smallest image of at least `maat` × ratio pixels (rounded),
// scaled down smoothly when it is larger, carrying that ratio.
QPixmap Portret(int maat, qreal ratio);

// The window icon: the images up to 48 pixels, and the larger ones up to 48 ×
// ratio pixels, each read only when asked for.
QIcon VensterIcoon(qreal ratio);

}  // namespace tallomat
