// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colours of the answer boxes: white while the pupil writes, green or
// red as the verdict of a check; text black, or red for a wrong character.
namespace kleur {
inline const QColor Wit(255, 255, 255);
inline const QColor Groen(0, 128, 0);
inline const QColor Rood(255, 0, 0);
inline const QColor Zwart(0, 0, 0);
}  // namespace kleur
