// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a fuzz target reports a broken property: a message on stderr, then an
// abort, which libFuzzer records as a crash together with the input.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tallomat::fuzz {

[[noreturn]] inline void Faal(const std::string& wat) {
    std::fprintf(stderr, "\n*** %s\n", wat.c_str());
    std::abort();
}

inline void Eis(bool voorwaarde, const std::string& wat) {
    if (!voorwaarde)
        Faal(wat);
}

// A text printed so that blanks, control bytes and UTF-8 stay visible.
inline std::string Zichtbaar(std::string_view tekst) {
    std::string uit = "\"";
    for (const char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '\\' && c != '"') {
            uit += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            uit += hex;
        }
    }
    return uit + "\"";
}

}  // namespace tallomat::fuzz
