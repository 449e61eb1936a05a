// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schermkeuze.h"

namespace tallomat {

std::string PlatformLijst(const Beeldschermen& b) {
    if (!b.platform.empty())
        return {};
    std::string lijst;
    if (!b.x.empty())
        lijst = "xcb";
    // Only a named Wayland display: Qt's plugin would otherwise try the
    // default socket of any compositor that happens to run.
    if (!b.wayland.empty())
        lijst += lijst.empty() ? "wayland" : ";wayland";
    return lijst;
}

bool GeenScherm(const Beeldschermen& b) { return b.platform.empty() && b.x.empty() && b.wayland.empty(); }

std::string GeenSchermMelding(const Beeldschermen& b) {
    if (b.x.empty())
        return "tallomat: geen beeldscherm: DISPLAY en WAYLAND_DISPLAY zijn niet gezet.\n"
               "tallomat: no display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
    const std::string x(b.x);
    return "tallomat: het X-scherm " + x + " antwoordt niet en WAYLAND_DISPLAY is niet gezet.\n" +
           "tallomat: the X display " + x + " does not answer and WAYLAND_DISPLAY is not set.\n";
}

std::string MisluktMelding(std::string_view platform, bool pluginOntbreekt) {
    const std::string p(platform);
    if (pluginOntbreekt) {
        // Debian ships the Wayland plugin apart from Qt's own.
        const std::string pakket = platform == "wayland" ? " (qt6-wayland)" : "";
        return "tallomat: Qt mist zijn platform \"" + p + "\"" + pakket + ": geen venster mogelijk.\n" +
               "tallomat: Qt lacks its platform \"" + p + "\"" + pakket + ": no window possible.\n";
    }
    return "tallomat: Qt kan geen venster openen op het platform \"" + p + "\".\n" +
           "tallomat: Qt cannot open a window on the \"" + p + "\" platform.\n";
}

std::string MisluktMelding(const Beeldschermen& b, std::string_view lijst, bool laatsteOntbreekt) {
    if (lijst.empty())
        return MisluktMelding(b.platform, laatsteOntbreekt);
    // The last platform of the list says most: with Wayland last, X was
    // tried first and did not answer either.
    const std::string_view laatste = lijst.substr(lijst.rfind(';') + 1);
    if (laatste == "xcb" && !laatsteOntbreekt)
        return GeenSchermMelding(b);
    return MisluktMelding(laatste, laatsteOntbreekt);
}

}  // namespace tallomat
