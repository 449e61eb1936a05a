// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/oefening.h"

#include <cstdint>

namespace tallomat {

bool IsVakZichtbaar(const Oefening& oefening, int kolom) {
    return kolom == AantalKolommen || oefening.AftrektalCijfers[kolom] != CelLeeg ||
           oefening.VerschilTekens[kolom] == ',';
}

int32_t CelCode(char teken) {
    if (teken >= '0' && teken <= '9')
        return teken - '0';
    if (teken == ',')
        return CelKomma;
    // Only blanks remain in a padded text; anything else is treated as one.
    return CelLeeg;
}

std::string GetalTekst(int64_t tienduizendsten) {
    // Through the unsigned magnitude, so that even the most negative value
    // prints without overflow; the program itself never formats one.
    const bool negatief = tienduizendsten < 0;
    const uint64_t grootte =
        negatief ? 0 - static_cast<uint64_t>(tienduizendsten) : static_cast<uint64_t>(tienduizendsten);
    uint64_t geheel = grootte / 10000;
    uint32_t breuk = static_cast<uint32_t>(grootte % 10000);

    char buffer[32];
    char* eind = buffer + sizeof buffer;
    char* p = eind;
    if (breuk != 0) {
        int decimalen = 4;
        while (breuk % 10 == 0) {
            breuk /= 10;
            --decimalen;
        }
        for (int i = 0; i < decimalen; ++i) {
            *--p = static_cast<char>('0' + breuk % 10);
            breuk /= 10;
        }
        *--p = ',';
    }
    do {
        *--p = static_cast<char>('0' + geheel % 10);
        geheel /= 10;
    } while (geheel != 0);
    if (negatief)
        *--p = '-';
    return std::string(p, eind);
}

std::string Opgevuld(std::string_view tekst) {
    std::string uit;
    uit.reserve(AantalKolommen);
    if (tekst.size() < AantalKolommen)
        uit.append(AantalKolommen - tekst.size(), ' ');
    uit.append(tekst);
    return uit;
}

std::string_view ZonderOpvulling(std::string_view opgevuld) {
    const auto eerste = opgevuld.find_first_not_of(' ');
    return eerste == std::string_view::npos ? std::string_view{} : opgevuld.substr(eerste);
}

}  // namespace tallomat
