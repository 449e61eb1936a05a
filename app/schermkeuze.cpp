// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schermkeuze.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <cstring>

namespace tallomat {

Scherm KiesScherm(const Beeldschermen& b) {
    if (!b.platform.empty())
        return Scherm::ZoalsGekozen;
    if (!b.x.empty() && b.xAntwoordt)
        return Scherm::X11;
    if (!b.wayland.empty())
        return Scherm::Wayland;
    return Scherm::Geen;
}

std::string_view PlatformNaam(Scherm s) {
    switch (s) {
    case Scherm::X11:
        return "xcb";
    case Scherm::Wayland:
        return "wayland";
    default:
        return {};
    }
}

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

namespace {

bool Verbind(const sockaddr_un& adres, socklen_t lengte) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool gelukt = ::connect(s, reinterpret_cast<const sockaddr*>(&adres), lengte) == 0;
    ::close(s);
    return gelukt;
}

}  // namespace

bool XSchermAntwoordt(std::string_view display) {
    // [host]:number[.screen]; "unix" or no host is this machine.
    const auto dubbelepunt = display.rfind(':');
    if (dubbelepunt == std::string_view::npos)
        return false;
    const std::string_view host = display.substr(0, dubbelepunt);
    if (!host.empty() && host != "unix")
        return true;
    std::string_view rest = display.substr(dubbelepunt + 1);
    rest = rest.substr(0, rest.find('.'));
    unsigned nummer = 0;
    const auto [eind, fout] = std::from_chars(rest.data(), rest.data() + rest.size(), nummer);
    if (fout != std::errc() || eind != rest.data() + rest.size() || rest.empty())
        return false;

    // The X library tries the abstract socket first, then the one in the
    // file system (all a sandbox may see).
    const std::string pad = "/tmp/.X11-unix/X" + std::to_string(nummer);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    std::memcpy(adres.sun_path + 1, pad.data(), pad.size());
    if (Verbind(adres, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + pad.size())))
        return true;
    adres = {};
    adres.sun_family = AF_UNIX;
    std::memcpy(adres.sun_path, pad.data(), pad.size());
    return Verbind(adres, static_cast<socklen_t>(sizeof adres));
}

}  // namespace tallomat
