// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tallomat {

// Where the window goes when the program starts. Qt on its own puts Wayland
// first whenever a Wayland display is there; on GNOME that gives a window
// with a title bar drawn by Qt (minimize and maximize included, not centred,
// a screen reader's clicks off target), or a warning at every start when
// Qt's Wayland plugin is not installed. Through the session's X server
// (Xwayland) the window is what it is meant to be, so X11 comes first and
// Qt falls back to Wayland when the X display does not answer.

// What the environment says about the displays.
struct Beeldschermen {
    std::string_view platform;  // QT_QPA_PLATFORM
    std::string_view x;         // DISPLAY
    std::string_view wayland;   // WAYLAND_DISPLAY
};

// Qt's list of platforms to try, in order ("xcb;wayland"). Empty when the
// user chose a platform (Qt's own way then) and when no display is named.
std::string PlatformLijst(const Beeldschermen& b);

// No platform chosen and no display named: no window is possible.
bool GeenScherm(const Beeldschermen& b);

// The message, Dutch then English, for a start without a display.
std::string GeenSchermMelding(const Beeldschermen& b);

// The message when Qt could open no window on `platform`; `pluginOntbreekt`
// when Qt found no plugin of that name.
std::string MisluktMelding(std::string_view platform, bool pluginOntbreekt);

// The message when Qt tried `lijst` (the list it was given, or the user's
// choice when `lijst` is empty) and every platform failed; `laatsteOntbreekt`
// when Qt found no plugin for the last one it tried.
std::string MisluktMelding(const Beeldschermen& b, std::string_view lijst, bool laatsteOntbreekt);

}  // namespace tallomat
