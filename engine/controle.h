// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verdict of an answer row: read as one number and compared by value.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/oefening.h"

namespace tallomat {

struct AntwoordVakInhoud {
    bool zichtbaar = false;
    std::string tekst;  // UTF-8, empty or one character
};

using AntwoordRij = PerKolom<AntwoordVakInhoud>;

// The 11-character text the check reads: "0" where a box is hidden, empty
// or holds a blank, else the box's character.
std::string AntwoordTekst(const AntwoordRij& rij);

// The answer in ten-thousandths: 0 for a text that is not a number,
// nothing for a number too large for 64 bits (an exponent such as 1E30).
std::optional<int64_t> AntwoordWaarde(std::string_view antwoordTekst);

// True when the row equals the difference; a row too large to hold is wrong.
bool IsAntwoordGoed(const AntwoordRij& rij, int64_t verschilWaarde);

}  // namespace tallomat
