// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict of an answer row. Input: a flags byte (bit 0: compare with the
// row's own value instead of the given difference; bit 1: then one off), two
// bytes of box visibility (bit k-1 for box k), eight bytes of difference in
// ten-thousandths, then the eleven box texts separated by '|'.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/controle.h"
#include "engine/fuzz/eis.h"
#include "engine/fuzz/referentie.h"

namespace {

using namespace tallomat;
using namespace tallomat::fuzz;

constexpr std::size_t Kop = 1 + 2 + 8;

std::string Beschrijf(const AntwoordRij& rij, int64_t verschil) {
    std::string uit = "row";
    for (int k = 1; k <= AantalKolommen; ++k)
        uit += (rij[k].zichtbaar ? " " : " hidden:") + Zichtbaar(rij[k].tekst);
    return uit + ", difference " + std::to_string(verschil);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < Kop)
        return -1;  // keeps such inputs out of the corpus
    const uint8_t vlaggen = data[0];
    const unsigned zichtbaar = data[1] | (unsigned{data[2]} << 8);
    uint64_t verschilBits = 0;
    for (int i = 7; i >= 0; --i)
        verschilBits = verschilBits << 8 | data[3 + i];
    int64_t verschil = static_cast<int64_t>(verschilBits);

    AntwoordRij rij;
    std::string_view rest(reinterpret_cast<const char*>(data) + Kop, size - Kop);
    bool alleenEnkelAscii = true;
    for (int k = 1; k <= AantalKolommen; ++k) {
        const auto scheiding = rest.find('|');
        const std::string_view vak = rest.substr(0, scheiding);
        rest = scheiding == std::string_view::npos ? std::string_view{} : rest.substr(scheiding + 1);
        rij[k].zichtbaar = (zichtbaar >> (k - 1) & 1U) != 0;
        rij[k].tekst = std::string(vak);
        alleenEnkelAscii =
            alleenEnkelAscii && vak.size() <= 1 && (vak.empty() || static_cast<unsigned char>(vak[0]) < 0x80);
    }

    const std::string tekst = AntwoordTekst(rij);
    const std::optional<RefLezing> ref = RefTienduizendsten(tekst);
    if ((vlaggen & 1U) != 0 && ref && ref->soort == RefSoort::Goed) {
        // One off through unsigned arithmetic, which wraps at the very top instead of overflowing.
        verschil = static_cast<int64_t>(static_cast<uint64_t>(ref->tienduizendsten) + ((vlaggen & 2U) != 0 ? 1U : 0U));
    }
    const std::string beschrijving = Beschrijf(rij, verschil);

    if (alleenEnkelAscii) {
        Eis(tekst.size() == AantalKolommen, beschrijving + ": text " + Zichtbaar(tekst) + " is not 11 long");
        for (int k = 1; k <= AantalKolommen; ++k) {
            const std::string& vak = rij[k].tekst;
            const char verwacht = rij[k].zichtbaar && vak.size() == 1 && vak != " " ? vak[0] : '0';
            Eis(tekst[static_cast<std::size_t>(k - 1)] == verwacht,
                beschrijving + ": text " + Zichtbaar(tekst) + " is wrong in column " + std::to_string(k));
        }
    }

    // Not a number counts as 0; too large to hold has no value.
    const std::optional<int64_t> waarde = AntwoordWaarde(tekst);
    if (ref) {
        std::optional<int64_t> verwacht;
        if (ref->soort == RefSoort::Goed)
            verwacht = ref->tienduizendsten;
        if (ref->soort == RefSoort::GeenGetal)
            verwacht = 0;
        Eis(waarde == verwacht, beschrijving + ": text " + Zichtbaar(tekst) + " has the value " +
                                    (waarde ? std::to_string(*waarde) : "nothing") + ", expected " +
                                    (verwacht ? std::to_string(*verwacht) : "nothing"));
    }

    const bool goed = IsAntwoordGoed(rij, verschil);
    Eis(goed == (waarde.has_value() && *waarde == verschil), beschrijving + ": verdict " + (goed ? "right" : "wrong") +
                                                                 " for the value " +
                                                                 (waarde ? std::to_string(*waarde) : "nothing"));
    return 0;
}
