// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stop picture is one big bitmap shown squeezed into a small label,
// scaled when the window is made. Copies scaled at build time for the usual
// densities gained nothing measurable at start-up (first frame against the
// floor, median ratio within a round: 1.17 and 1.17 with them, 1.31 and 1.08
// without, on a loaded machine).

#include <QPixmap>

namespace tallomat {

// The stop picture for a label of `maat` on a screen of the given device
// pixel ratio: `maat` × ratio pixels (rounded), carrying that ratio, scaled
// as a scaled picture label would do itself: smooth, ignoring the aspect
// ratio.
QPixmap StopPlaatje(QSize maat, qreal ratio);

}  // namespace tallomat
