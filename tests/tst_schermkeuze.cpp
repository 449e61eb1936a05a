// SPDX-License-Identifier: GPL-3.0-or-later
// Which display the program opens its window on, decided from the
// environment before Qt starts, and the messages for a start without one.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "app/schermkeuze.h"

using tallomat::Beeldschermen;
using tallomat::KiesScherm;
using tallomat::Scherm;

namespace {

struct Geval {
    const char* naam;
    Beeldschermen schermen;
    Scherm verwacht;
};

const Geval Gevallen[] = {
    // A GNOME Wayland session: both displays; its X server answers.
    {"GNOME op Wayland met Xwayland", {"", ":0", true, "wayland-0"}, Scherm::X11},
    {"alleen X", {"", ":1", true, ""}, Scherm::X11},
    {"alleen Wayland", {"", "", false, "wayland-0"}, Scherm::Wayland},
    // A stale DISPLAY (an X server that has gone) does not hide Wayland.
    {"X antwoordt niet, Wayland wel", {"", ":5", false, "wayland-1"}, Scherm::Wayland},
    {"X antwoordt niet, geen Wayland", {"", ":5", false, ""}, Scherm::Geen},
    {"niets", {"", "", false, ""}, Scherm::Geen},
    // The user's choice stands, whatever the displays.
    {"gekozen platform", {"offscreen", "", false, ""}, Scherm::ZoalsGekozen},
    {"gekozen wayland naast X", {"wayland", ":0", true, "wayland-0"}, Scherm::ZoalsGekozen},
};

TEST(Schermkeuze, Tabel) {
    for (const Geval& g : Gevallen)
        EXPECT_EQ(KiesScherm(g.schermen), g.verwacht) << g.naam;
    EXPECT_EQ(tallomat::PlatformNaam(Scherm::X11), "xcb");
    EXPECT_EQ(tallomat::PlatformNaam(Scherm::Wayland), "wayland");
}

// Each message says what is missing, in Dutch and then in English.
TEST(Schermkeuze, Meldingen) {
    const std::string niets = tallomat::GeenSchermMelding({"", "", false, ""});
    EXPECT_NE(niets.find("geen beeldscherm"), std::string::npos) << niets;
    EXPECT_NE(niets.find("no display"), std::string::npos) << niets;
    EXPECT_LT(niets.find("geen beeldscherm"), niets.find("no display"));

    const std::string stil = tallomat::GeenSchermMelding({"", ":5", false, ""});
    EXPECT_NE(stil.find("X-scherm :5 antwoordt niet"), std::string::npos) << stil;
    EXPECT_NE(stil.find("X display :5 does not answer"), std::string::npos) << stil;

    const std::string plugin = tallomat::MisluktMelding("wayland", true);
    EXPECT_NE(plugin.find("\"wayland\" (qt6-wayland)"), std::string::npos) << plugin;
    EXPECT_NE(plugin.find("lacks its platform"), std::string::npos) << plugin;
    const std::string xcb = tallomat::MisluktMelding("xcb", false);
    EXPECT_NE(xcb.find("op het platform \"xcb\""), std::string::npos) << xcb;
    EXPECT_EQ(xcb.find("qt6-wayland"), std::string::npos) << xcb;
    for (const std::string& m : {niets, stil, plugin, xcb}) {
        EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 2) << m;
        EXPECT_EQ(m.find("Reinstall"), std::string::npos) << m;
    }
}

// A listening socket where an X server of that number would have its own.
class NepXScherm {
public:
    NepXScherm() {
        for (nummer_ = 4000 + getpid() % 1000; nummer_ < 6000; ++nummer_) {
            fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const std::string pad = "/tmp/.X11-unix/X" + std::to_string(nummer_);
            sockaddr_un adres{};
            adres.sun_family = AF_UNIX;
            std::memcpy(adres.sun_path + 1, pad.data(), pad.size());
            const auto lengte = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + pad.size());
            if (::bind(fd_, reinterpret_cast<sockaddr*>(&adres), lengte) == 0 && ::listen(fd_, 4) == 0)
                return;
            ::close(fd_);
        }
        fd_ = -1;
    }
    ~NepXScherm() { Sluit(); }
    void Sluit() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    bool Luistert() const { return fd_ >= 0; }
    std::string Naam(const char* voor = "", const char* na = "") const {
        return voor + std::string(":") + std::to_string(nummer_) + na;
    }

private:
    int nummer_ = 0;
    int fd_ = -1;
};

TEST(Schermkeuze, XSchermAntwoordt) {
    NepXScherm x;
    ASSERT_TRUE(x.Luistert());
    EXPECT_TRUE(tallomat::XSchermAntwoordt(x.Naam()));
    EXPECT_TRUE(tallomat::XSchermAntwoordt(x.Naam("", ".0")));
    EXPECT_TRUE(tallomat::XSchermAntwoordt(x.Naam("unix")));
    const std::string naam = x.Naam();
    x.Sluit();
    EXPECT_FALSE(tallomat::XSchermAntwoordt(naam));
    for (const char* onzin : {"", ":", "0", ":x", ":1x", "unix:"})
        EXPECT_FALSE(tallomat::XSchermAntwoordt(onzin)) << onzin;
    // A display on another host is left to Qt: no lookup, no waiting here.
    EXPECT_TRUE(tallomat::XSchermAntwoordt("elders.example:0"));
}

}  // namespace
