// SPDX-License-Identifier: GPL-3.0-or-later
// The number test of the settings fields and the acceptance rule built on it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/fuzz/eis.h"
#include "engine/fuzz/referentie.h"
#include "engine/getallen.h"

namespace {

using namespace tallomat;
using namespace tallomat::fuzz;

std::string Ja(bool b) { return b ? "true" : "false"; }

void ControleerTekst(std::string_view tekst) {
    const bool ongeldig = IsOngeldigGetal(tekst);
    const bool geheel = IsGeheelGetal(tekst);
    const bool aanvaard = IsAanvaard(tekst);
    const std::string t = Zichtbaar(tekst);

    Eis(ongeldig == !IsGetalVolgensGrammatica(tekst), t + ": IsOngeldigGetal " + Ja(ongeldig) + " against the grammar");
    Eis(geheel == IsGeheelVolgensGrammatica(tekst), t + ": IsGeheelGetal " + Ja(geheel) + " against the grammar");
    Eis(!geheel || !ongeldig, t + ": a whole number that is not a number");
    Eis(aanvaard == (!ongeldig && geheel), t + ": IsAanvaard " + Ja(aanvaard));

    const std::optional<int32_t> waarde = LeesGeheelGetal(tekst);
    const std::optional<int32_t> verwacht = RefGeheel32(tekst);
    Eis(waarde == verwacht, t + ": LeesGeheelGetal gives " + (waarde ? std::to_string(*waarde) : "nothing") +
                                ", expected " + (verwacht ? std::to_string(*verwacht) : "nothing"));
    // An accepted text that fits reads the same as a decimal number.
    if (aanvaard && waarde) {
        const GelezenGetal gelezen = LeesTienduizendsten(tekst);
        Eis(gelezen.lezing == Lezing::Goed && gelezen.tienduizendsten == int64_t{*waarde} * 10000,
            t + ": accepted as " + std::to_string(*waarde) + " but read as " + std::to_string(gelezen.tienduizendsten) +
                " ten-thousandths");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    ControleerTekst(tekst);

    // A commit trims the text before the rule sees it: only the bytes up to the
    // blank go, from both ends, and the trimmed text follows the rule as well.
    const std::string bijgesneden = Bijgesneden(tekst);
    const auto isRand = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto begin = tekst.find(bijgesneden);
    Eis(begin != std::string_view::npos,
        Zichtbaar(tekst) + ": trimmed to " + Zichtbaar(bijgesneden) + ", which is not part of it");
    const std::string_view voor = tekst.substr(0, begin);
    const std::string_view achter = tekst.substr(begin + bijgesneden.size());
    bool alleenRand = true;
    for (const char c : voor)
        alleenRand = alleenRand && isRand(c);
    for (const char c : achter)
        alleenRand = alleenRand && isRand(c);
    const bool randenWeg = bijgesneden.empty() || (!isRand(bijgesneden.front()) && !isRand(bijgesneden.back()));
    Eis(alleenRand && randenWeg, Zichtbaar(tekst) + ": trimmed to " + Zichtbaar(bijgesneden));
    ControleerTekst(bijgesneden);
    return 0;
}
