// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The portrait at the screen's density. The icon file holds it at 16, 32 and
// 48 pixels; larger copies, each drawn at its size, are built in as PNG files
// and read only on screens dense enough to need them.

#include <QIcon>
#include <QPixmap>

namespace tallomat {

// The portrait `maat` pixels square on a screen of the given device pixel
// ratio: the smallest image of at least `maat` × ratio pixels (rounded),
// scaled down smoothly when it is larger, carrying that ratio. `icoon` is the
// icon file as read.
QPixmap Portret(const QIcon& icoon, int maat, qreal ratio);

// The window icon: the icon file's images, and the larger copies up to 48 ×
// ratio pixels. The larger ones are read only when asked for.
QIcon VensterIcoon(const QIcon& icoon, qreal ratio);

}  // namespace tallomat
