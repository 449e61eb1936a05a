// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lettertypen.h"

#include <fontconfig/fontconfig.h>

namespace {

// How the faces are rendered: as Debian's own fontconfig defaults have it
// (10-yes-antialias, 10-hinting-slight, 11-lcdfilter-default). Qt's own
// texts (tooltips, menus, messages) ask for a generic sans face: the
// window's Liberation Sans, whose regular cut the panels need anyway; a
// regular cut of DejaVu Sans, Debian's choice, cost 0.2 MB more at start
// (scripts/opstart.sh, peak memory 1.103 against 1.097 of the floor's).
constexpr const char* Instellingen = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern"><edit name="antialias" mode="append"><bool>true</bool></edit></match>
  <match target="pattern"><edit name="hintstyle" mode="append"><const>hintslight</const></edit></match>
  <match target="pattern"><edit name="lcdfilter" mode="append"><const>lcddefault</const></edit></match>
  <alias binding="same"><family>Sans Serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>sans-serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>Liberation Mono</family></prefer></alias>
</fontconfig>
)";

}  // namespace

// A machine may hold other versions of the built-in families: Debian's
// fonts-liberation (1.07) beside fonts-liberation2 both name "Liberation
// Sans", and fontconfig then renders the built-in face with what it matched
// among the system's files (587 pixels of the first frame differed). A
// configuration of the program's own, with no system fonts, leaves the
// built-in files the only ones fontconfig knows; reading it also costs
// 0.02 ms where the system's files take 4.1 ms.
void AlleenIngebouwdeLettertypen() {
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    // Where a step fails the system's configuration stays: the window still
    // works, with the system's files.
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(Instellingen), FcTrue) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);  // takes its own reference
    FcConfigDestroy(config);
}
