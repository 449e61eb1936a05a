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
// (Xwayland) the window is what it is meant to be.
enum class Scherm {
    ZoalsGekozen,  // the user chose a platform (QT_QPA_PLATFORM): Qt's own way
    X11,
    Wayland,
    Geen,  // no display to open a window on
};

// What the environment says about the displays.
struct Beeldschermen {
    std::string_view platform;  // QT_QPA_PLATFORM
    std::string_view x;         // DISPLAY
    bool xAntwoordt = false;    // whether that X display takes a connection
    std::string_view wayland;   // WAYLAND_DISPLAY
};

Scherm KiesScherm(const Beeldschermen& b);

// Qt's name of the platform for a choice; empty for ZoalsGekozen and Geen.
std::string_view PlatformNaam(Scherm s);

// The message, Dutch then English, for a start without a display.
std::string GeenSchermMelding(const Beeldschermen& b);

// The message when Qt could open no window on `platform`; `pluginOntbreekt`
// when Qt found no plugin of that name.
std::string MisluktMelding(std::string_view platform, bool pluginOntbreekt);

// Whether the X display named like DISPLAY takes a connection: a local
// display is tried on its socket (a few microseconds, no X handshake); a
// display on another host is taken on trust and left to Qt.
bool XSchermAntwoordt(std::string_view display);

}  // namespace tallomat
