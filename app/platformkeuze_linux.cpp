// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platformkeuze.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string_view Omgeving(const char* naam) {
    const char* waarde = std::getenv(naam);
    return waarde != nullptr ? waarde : "";
}

}  // namespace

std::optional<Platformkeuze> KiesPlatform() {
    const tallomat::Beeldschermen schermen{Omgeving("QT_QPA_PLATFORM"), Omgeving("DISPLAY"),
                                           Omgeving("WAYLAND_DISPLAY")};
    if (tallomat::GeenScherm(schermen)) {
        std::fputs(tallomat::GeenSchermMelding(schermen).c_str(), stderr);
        return std::nullopt;
    }
    return Platformkeuze{schermen, tallomat::PlatformLijst(schermen)};
}

std::string MisluktMelding(const Platformkeuze& keuze, bool ontbreekt) {
    return tallomat::MisluktMelding(keuze.schermen, keuze.lijst, ontbreekt);
}

void ZegStartfout(const std::string& melding) {
    std::fputs(melding.c_str(), stderr);
    std::fflush(stderr);
}
