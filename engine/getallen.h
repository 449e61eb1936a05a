// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading number texts as the program's users write them: comma as the only
// decimal separator, no thousands separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallomat {

enum class Lezing {
    Goed,          // a number whose value in ten-thousandths fits in 64 bits
    GeenGetal,     // not a number by the grammar of IsOngeldigGetal
    BuitenBereik,  // a number, but value x 10000 lies outside signed 64 bits
};

struct GelezenGetal {
    Lezing lezing = Lezing::GeenGetal;
    int64_t tienduizendsten = 0;  // only meaningful for Lezing::Goed
};

// Reads a decimal number (spaces, optional sign, digits with an optional
// comma and decimals, optional exponent, spaces) as value x 10000, rounded
// to the nearest whole number, ties to even. Exact: no floating point.
GelezenGetal LeesTienduizendsten(std::string_view tekst);

// True when the text does not read as a number (grammar only; 1E30 is a
// number). The empty text and blanks only are not numbers; "," reads as 0.
// Only the space character counts as a blank here: a tab, a line break or a
// no-break space anywhere makes the text not a number.
bool IsOngeldigGetal(std::string_view tekst);

// An optional sign followed by one or more digits, nothing else.
bool IsGeheelGetal(std::string_view tekst);

// The acceptance rule of every settings field: a number and a whole number.
bool IsAanvaard(std::string_view tekst);

// Reads a whole number (optional sign, digits). Fails on anything else and on
// values outside signed 32 bits.
std::optional<int32_t> LeesGeheelGetal(std::string_view tekst);

// Removes blanks and control characters (anything up to ' ') at both ends.
std::string Bijgesneden(std::string_view tekst);

}  // namespace tallomat
