// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lettertypen.h"

#include <fontconfig/fontconfig.h>

#include <string>

// A machine may hold two versions of one family: Debian's fonts-liberation
// (1.07) beside fonts-liberation2, both named "Liberation Sans". fontconfig
// then matches the built-in face's name to a system file when Qt asks it how
// to render that face, and the window's texts come out other than on a
// machine with one version (587 pixels of the first frame). A configuration
// of the system's own, less those families, leaves the built-in files the
// only ones that fontconfig knows by those names.
void SluitSysteemkopieenUit(std::initializer_list<const char*> families) {
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return;
    std::string uitsluiting = "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>";
    for (const char* familie : families)
        uitsluiting += std::string("<pattern><patelt name=\"family\"><string>") + familie + "</string></patelt></pattern>";
    uitsluiting += "</rejectfont></selectfont></fontconfig>";
    // Where any step fails the system's configuration stays: the window still
    // works, with the system's files.
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(uitsluiting.c_str()), FcTrue) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);  // takes its own reference
    FcConfigDestroy(config);
}
