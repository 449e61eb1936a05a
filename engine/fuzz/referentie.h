// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second, deliberately slow reading of number texts for the fuzz targets:
// the grammar as a small state machine, the value by decimal string
// arithmetic. It shares nothing with the engine's reader, so that the two can
// only agree by both being right.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tallomat::fuzz {

// Spaces, optional sign, digits with an optional comma and decimals (at least
// one digit or the comma), optional exponent letter with optional sign and
// any number of digits, spaces.
bool IsGetalVolgensGrammatica(std::string_view tekst);

// An optional sign and one or more digits, nothing else.
bool IsGeheelVolgensGrammatica(std::string_view tekst);

enum class RefSoort { GeenGetal, Goed, BuitenBereik };

struct RefLezing {
    RefSoort soort = RefSoort::GeenGetal;
    int64_t tienduizendsten = 0;
};

// Texts up to this length are read by the reference; longer ones cost too
// much per run and are only checked for crashes and agreement.
inline constexpr std::size_t RefMaxLengte = 200;

// Value x 10000 rounded half to even; nothing for texts past RefMaxLengte.
std::optional<RefLezing> RefTienduizendsten(std::string_view tekst);

// The value of a whole-number text when it lies within signed 32 bits.
std::optional<int32_t> RefGeheel32(std::string_view tekst);

}  // namespace tallomat::fuzz
