// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platformkeuze.h"

#include <cstdlib>

// One desktop, Qt's windows platform, unless the user chose another (a test
// on another platform).
std::optional<Platformkeuze> KiesPlatform() {
    const char* gekozen = std::getenv("QT_QPA_PLATFORM");
    Platformkeuze keuze;
    keuze.schermen.platform = gekozen != nullptr ? gekozen : "";
    if (keuze.schermen.platform.empty())
        keuze.lijst = "windows";
    return keuze;
}

std::string MisluktMelding(const Platformkeuze& keuze, bool ontbreekt) {
    return tallomat::MisluktMelding(keuze.lijst.empty() ? keuze.schermen.platform : keuze.lijst, ontbreekt);
}
