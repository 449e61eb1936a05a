// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stop picture is one big bitmap shown squeezed into a small label. The
// copies for the usual densities are scaled when the program is built; other
// densities scale the big one when the window is made.

#include <QImage>
#include <QPixmap>

namespace tallomat {

// The scaling a scaled picture label would do itself: smooth, ignoring the
// aspect ratio.
QImage VerkleinStop(const QImage& bron, QSize maat);

// The stop picture for a label of `maat` on a screen of the given device
// pixel ratio: `maat` × ratio pixels (rounded), carrying that ratio.
QPixmap StopPlaatje(QSize maat, qreal ratio);

}  // namespace tallomat
