// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "app/schermkeuze.h"

// Which platform Qt starts the window on: on Linux the program's own choice
// of display (X11 first, see schermkeuze.h; platformkeuze_linux.cpp), on
// Windows the desktop itself (platformkeuze_windows.cpp).
struct Platformkeuze {
    tallomat::Beeldschermen schermen;
    std::string lijst;  // for Qt's -platform option; empty: the user's choice
};

// Nothing when no window is possible; why is then printed.
std::optional<Platformkeuze> KiesPlatform();

// What to say when Qt could start none of the chosen platforms;
// `ontbreekt` when it found no plugin for the last one it tried.
std::string MisluktMelding(const Platformkeuze& keuze, bool ontbreekt);

// Says why the program cannot start, where its user sees it: on standard
// error on Linux; on Windows, where a program with a window has no console,
// in a message box too. Returns when the user has read it.
void ZegStartfout(const std::string& melding);
