// SPDX-License-Identifier: GPL-3.0-or-later
// Reading number texts: any bytes at all, read as a number in ten-thousandths.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/fuzz/eis.h"
#include "engine/fuzz/referentie.h"
#include "engine/getallen.h"
#include "engine/oefening.h"

namespace {

using namespace tallomat;
using namespace tallomat::fuzz;

const char* Naam(Lezing l) {
    switch (l) {
    case Lezing::Goed:
        return "Goed";
    case Lezing::GeenGetal:
        return "GeenGetal";
    case Lezing::BuitenBereik:
        return "BuitenBereik";
    }
    return "?";
}

// The reference has its own result type and shares none with the engine, so its verdict is
// translated here before the two are compared.
Lezing AlsLezing(RefSoort s) {
    switch (s) {
    case RefSoort::Goed:
        return Lezing::Goed;
    case RefSoort::GeenGetal:
        return Lezing::GeenGetal;
    case RefSoort::BuitenBereik:
        return Lezing::BuitenBereik;
    }
    return Lezing::GeenGetal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    const GelezenGetal gelezen = LeesTienduizendsten(tekst);

    // The reader and the settings' number test must draw the same line.
    Eis((gelezen.lezing != Lezing::GeenGetal) == !IsOngeldigGetal(tekst),
        Zichtbaar(tekst) + ": read as " + Naam(gelezen.lezing) + " but IsOngeldigGetal says " +
            (IsOngeldigGetal(tekst) ? "true" : "false"));

    // A text longer than RefMaxLengte gives no reference, and then only the grammar check above
    // and the round trip below apply.
    if (const auto ref = RefTienduizendsten(tekst)) {
        const Lezing verwacht = AlsLezing(ref->soort);
        Eis(gelezen.lezing == verwacht,
            Zichtbaar(tekst) + ": read as " + Naam(gelezen.lezing) + ", reference says " + Naam(verwacht));
        // The check before this one has already made both verdicts equal, so testing verwacht
        // alone is enough to know that both values mean something.
        Eis(verwacht != Lezing::Goed || gelezen.tienduizendsten == ref->tienduizendsten,
            Zichtbaar(tekst) + ": value " + std::to_string(gelezen.tienduizendsten) + ", reference " +
                std::to_string(ref->tienduizendsten));
    }

    // Whatever was read prints to a text that reads back to the same value.
    if (gelezen.lezing == Lezing::Goed) {
        // The value is compared, not the text, because reading may round: 1,00005 scales to
        // 10000,5, goes to the even 10000, prints as 1 and reads back as 10000. Printing itself
        // loses nothing, as GetalTekst writes up to four decimals.
        const std::string gedrukt = GetalTekst(gelezen.tienduizendsten);
        const GelezenGetal terug = LeesTienduizendsten(gedrukt);
        Eis(terug.lezing == Lezing::Goed && terug.tienduizendsten == gelezen.tienduizendsten,
            std::to_string(gelezen.tienduizendsten) + " prints as " + Zichtbaar(gedrukt) + ", which reads back as " +
                std::to_string(terug.tienduizendsten));
    }
    return 0;
}
