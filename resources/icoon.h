// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace tallomat {

// Reads the 32-bit images of an icon file into one QIcon, without Qt's
// image-format plugin: loading that plugin alone cost the window's start
// more than all its other pictures together. Images of other depths are
// left out; a file without a 32-bit image gives a null icon.
QIcon LeesIcoon(const QString& pad);

}  // namespace tallomat
