// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/oordeelstem.h"

#include <QAccessible>
#include <QVariant>

#include "entry/antwoordvak.h"

namespace {
// Where a box keeps the name the form gave it while the verdict is added.
constexpr char KaleNaam[] = "kaleToegankelijkeNaam";
}  // namespace

void ZegOordeel(const std::array<AntwoordVak*, tallomat::AantalKolommen>& vakken, std::optional<bool> goed) {
    for (AntwoordVak* vak : vakken) {
        // The plain name is stored on the box itself at the first call, so that call must come
        // before anything else changes the accessible name. Later calls build on the stored name,
        // so a new verdict replaces the last one: "A: Fout" becomes "A: Goed", not "A: Fout:
        // Goed".
        QVariant kaal = vak->property(KaleNaam);
        if (!kaal.isValid()) {
            kaal = vak->accessibleName();
            vak->setProperty(KaleNaam, kaal);
        }
        const QString naam = goed ? QStringLiteral("%1: %2").arg(kaal.toString(), *goed ? QStringLiteral("Goed")
                                                                                          : QStringLiteral("Fout"))
                                  : kaal.toString();
        if (naam == vak->accessibleName())
            continue;
        vak->setAccessibleName(naam);
    }
}
