// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one exercise on screen: minuend, subtrahend and difference, each as an
// exact count of ten-thousandths and as text laid over the 11-column grid.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallomat {

inline constexpr int AantalKolommen = 11;
inline constexpr int32_t CelLeeg = -1;   // no character in that column
inline constexpr int32_t CelKomma = -2;  // the decimal comma stands there

// A table with one entry per grid column, indexed by column number 1..11
// (1 leftmost), so code reads like the grid it describes.
template <class T>
struct PerKolom {
    std::array<T, AantalKolommen> w{};
    constexpr T& operator[](int kolom) { return w[static_cast<std::size_t>(kolom - 1)]; }
    constexpr const T& operator[](int kolom) const { return w[static_cast<std::size_t>(kolom - 1)]; }
    friend constexpr bool operator==(const PerKolom&, const PerKolom&) = default;
};

struct Oefening {
    std::string AftrektalTekst;  // padded to 11 characters with spaces in front
    std::string AftrekkerTekst;
    std::string VerschilTekst;
    int64_t AftrektalWaarde = 0;  // ten-thousandths
    int64_t AftrekkerWaarde = 0;
    int64_t VerschilWaarde = 0;
    bool MetKomma = false;
    int32_t AantalDecimalen = 0;  // 1..4, meaningful only while MetKomma
    int32_t MaxDecimalen = 0;
    PerKolom<int32_t> AftrektalCijfers{};  // after the borrow pass
    PerKolom<int32_t> AftrekkerCijfers{};
    PerKolom<int32_t> HulpCijfers{};
    PerKolom<char> VerschilTekens{};
    PerKolom<uint8_t> Leningen{};
};

// Whether answer box `kolom` is shown for this exercise: under every column
// where the minuend has a digit or its comma, where the difference has its
// comma, and always the rightmost.
bool IsVakZichtbaar(const Oefening& oefening, int kolom);

// Cell code of one character of a padded text: digit value, CelLeeg, CelKomma.
int32_t CelCode(char teken);

// Shortest decimal text of a non-negative value in ten-thousandths:
// 0 -> "0", 40000 -> "4", 2000 -> "0,2", 5 -> "0,0005".
std::string GetalTekst(int64_t tienduizendsten);

// Puts spaces in front until the text is 11 characters long.
std::string Opgevuld(std::string_view tekst);

// The text without the spaces in front: what a display label shows.
std::string_view ZonderOpvulling(std::string_view opgevuld);

}  // namespace tallomat
