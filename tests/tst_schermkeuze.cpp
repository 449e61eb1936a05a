// SPDX-License-Identifier: GPL-3.0-or-later
// Which platforms the program asks Qt to try, decided from the environment
// before Qt starts, and the messages for a start that finds no display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/schermkeuze.h"

using tallomat::Beeldschermen;

namespace {

struct Geval {
    const char* naam;
    Beeldschermen schermen;
    const char* lijst;
    bool geen;
};

const Geval Gevallen[] = {
    // A GNOME Wayland session: both displays, X first; Qt falls back to
    // Wayland when X does not answer (a stale DISPLAY).
    {"GNOME op Wayland met Xwayland", {"", ":0", "wayland-0"}, "xcb;wayland", false},
    {"alleen X", {"", ":1", ""}, "xcb", false},
    {"alleen Wayland", {"", "", "wayland-0"}, "wayland", false},
    {"niets", {"", "", ""}, "", true},
    // The user's choice stands, whatever the displays: Qt's own way.
    {"gekozen platform", {"offscreen", "", ""}, "", false},
    {"gekozen wayland naast X", {"wayland", ":0", "wayland-0"}, "", false},
};

TEST(Schermkeuze, Tabel) {
    for (const Geval& g : Gevallen) {
        EXPECT_EQ(tallomat::PlatformLijst(g.schermen), g.lijst) << g.naam;
        EXPECT_EQ(tallomat::GeenScherm(g.schermen), g.geen) << g.naam;
    }
}

// Each message says what is missing, in Dutch and then in English, in two
// lines, never Qt's advice to reinstall.
TEST(Schermkeuze, Meldingen) {
    const std::string niets = tallomat::GeenSchermMelding({"", "", ""});
    EXPECT_NE(niets.find("geen beeldscherm"), std::string::npos) << niets;
    EXPECT_NE(niets.find("no display"), std::string::npos) << niets;
    EXPECT_LT(niets.find("geen beeldscherm"), niets.find("no display"));

    const Beeldschermen alleenX{"", ":5", ""};
    const std::string stil = tallomat::MisluktMelding(alleenX, "xcb", false);
    EXPECT_NE(stil.find("X-scherm :5 antwoordt niet"), std::string::npos) << stil;
    EXPECT_NE(stil.find("X display :5 does not answer"), std::string::npos) << stil;
    const std::string zonderXcb = tallomat::MisluktMelding(alleenX, "xcb", true);
    EXPECT_NE(zonderXcb.find("mist zijn platform \"xcb\""), std::string::npos) << zonderXcb;

    // With Wayland last, X was tried and failed first: Wayland's failure
    // is what the user can act on.
    const Beeldschermen beide{"", ":5", "wayland-0"};
    const std::string plugin = tallomat::MisluktMelding(beide, "xcb;wayland", true);
    EXPECT_NE(plugin.find("\"wayland\" (qt6-wayland)"), std::string::npos) << plugin;
    EXPECT_NE(plugin.find("lacks its platform"), std::string::npos) << plugin;
    const std::string dood = tallomat::MisluktMelding(beide, "xcb;wayland", false);
    EXPECT_NE(dood.find("op het platform \"wayland\""), std::string::npos) << dood;

    const std::string gekozen = tallomat::MisluktMelding({"xcb", ":5", ""}, "", false);
    EXPECT_NE(gekozen.find("op het platform \"xcb\""), std::string::npos) << gekozen;
    EXPECT_EQ(gekozen.find("qt6-wayland"), std::string::npos) << gekozen;
    for (const std::string& m : {niets, stil, zonderXcb, plugin, dood, gekozen}) {
        EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 2) << m;
        EXPECT_EQ(m.find("Reinstall"), std::string::npos) << m;
    }
}

}  // namespace
