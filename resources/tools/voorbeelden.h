// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enlarged PNG previews of the written picture files, for checking them by
// eye: each icon image on the backgrounds it meets in the window, the stop
// sign at the size the window shows it, and the glyphs as the button shows them.

#include <QString>

namespace tallomat::plaatjes {

// Reads the files from `plaatjesMap` and writes icoon.png, stop.png,
// stop-klein.png and ok.png into `voorbeeldMap`. Throws std::runtime_error on failure.
void SchrijfVoorbeelden(const QString& plaatjesMap, const QString& voorbeeldMap);

}  // namespace tallomat::plaatjes
