// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Glyph buttons take their pictures as one strip of square glyphs side by
// side, first the normal look, then the disabled one. The strip has no alpha
// channel: the colour of its bottom-left pixel stands for transparent.

#include <QIcon>
#include <QImage>

namespace tallomat {

// The icon for a strip of height h holding width / h glyphs of h × h pixels:
// glyph 0 becomes the Normal mode and glyph 1, when there is one, the
// Disabled mode (without it, Qt derives a disabled look itself); any further
// glyphs are ignored. Every pixel whose colour (alpha aside) equals that of
// the bottom-left pixel becomes transparent. A strip that is empty or
// narrower than it is high gives a null icon. `dubbel`, when given, is the
// same strip drawn at twice the size, for screens of a higher density.
QIcon GlyphIcoon(const QImage& strip, const QImage& dubbel = {});

}  // namespace tallomat
