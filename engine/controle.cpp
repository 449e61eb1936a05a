// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/controle.h"

#include "engine/getallen.h"

namespace tallomat {

std::string AntwoordTekst(const AntwoordRij& rij) {
    std::string tekst;
    tekst.reserve(AantalKolommen);
    for (int k = 1; k <= AantalKolommen; ++k) {
        const AntwoordVakInhoud& vak = rij[k];
        // Hidden boxes may still hold characters of an earlier exercise.
        const bool telt = vak.zichtbaar && !vak.tekst.empty() && vak.tekst != " ";
        // The zero holds the column: a blank between a 5 and a 3 gives 503, not 53. Four hidden
        // boxes before 87654,8 give "000087654,8".
        tekst += telt ? vak.tekst : std::string("0");
    }
    return tekst;
}

std::optional<int64_t> AntwoordWaarde(std::string_view antwoordTekst) {
    const GelezenGetal gelezen = LeesTienduizendsten(antwoordTekst);
    switch (gelezen.lezing) {
    case Lezing::Goed:
        return gelezen.tienduizendsten;
    case Lezing::GeenGetal:
        // A row that does not read as a number therefore matches a difference of 0.
        return 0;
    case Lezing::BuitenBereik:
        break;
    }
    return std::nullopt;
}

bool IsAntwoordGoed(const AntwoordRij& rij, int64_t verschilWaarde) {
    const std::optional<int64_t> waarde = AntwoordWaarde(AntwoordTekst(rij));
    // Values are compared, so leading zeros do not matter; a row out of range has no value and
    // must not be dereferenced.
    return waarde.has_value() && *waarde == verschilWaarde;
}

}  // namespace tallomat
