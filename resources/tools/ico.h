// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing an icon file with several images. Qt's ico plugin writes one image
// per file; the program's icon needs six, in two colour depths.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace tallomat::plaatjes {

// The bytes of an .ico file holding the images in the given order, each as an
// uncompressed DIB with its AND mask:
// - Format_Indexed8 with 256 colours: written in 8 bits; pixels whose palette
//   entry has alpha < 128 are masked (their palette entry should be black, so
//   that renderers without masks still show them as transparent);
// - any other format: written as 32-bit BGRA with straight alpha; the mask
//   covers the fully transparent pixels.
// Sizes up to 256 × 256.
QByteArray IcoBestand(const QList<QImage>& beelden);

}  // namespace tallomat::plaatjes
