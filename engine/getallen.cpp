// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/getallen.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace tallomat {

namespace {

// Wide enough to add a clamped exponent to any text length without overflow.
__extension__ using Breed = __int128;

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

// The pieces of a text that reads as a number; views into the text.
struct Ontleding {
    bool negatief = false;
    std::string_view geheel;  // digits before the comma, maybe none
    std::string_view breuk;   // digits after the comma, maybe none
    Breed exponent = 0;       // clamped far beyond any text length
};

std::string_view Cijferreeks(std::string_view tekst, std::size_t& i) {
    const std::size_t begin = i;
    while (i < tekst.size() && IsCijfer(tekst[i]))
        ++i;
    return tekst.substr(begin, i - begin);
}

// Only the ASCII space counts as a space: a tab or another control character
// makes the text not a number.
bool Ontleed(std::string_view tekst, Ontleding& uit) {
    std::size_t i = 0;
    while (i < tekst.size() && tekst[i] == ' ')
        ++i;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
        uit.negatief = tekst[i] == '-';
        ++i;
    }
    uit.geheel = Cijferreeks(tekst, i);
    bool komma = false;
    if (i < tekst.size() && tekst[i] == ',') {
        komma = true;
        ++i;
        uit.breuk = Cijferreeks(tekst, i);
    }
    if (uit.geheel.empty() && !komma)
        return false;
    if (i < tekst.size() && (tekst[i] == 'E' || tekst[i] == 'e')) {
        ++i;
        bool expNegatief = false;
        if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
            expNegatief = tekst[i] == '-';
            ++i;
        }
        // Past 10^30 the outcome is settled (out of range, or zero), since no
        // text has anywhere near that many digits; stop growing there.
        constexpr Breed plafond = static_cast<Breed>(1'000'000'000'000'000LL) * 1'000'000'000'000'000LL;
        Breed e = 0;
        for (; i < tekst.size() && IsCijfer(tekst[i]); ++i) {
            if (e < plafond)
                e = e * 10 + (tekst[i] - '0');
        }
        uit.exponent = expNegatief ? -e : e;
    }
    while (i < tekst.size() && tekst[i] == ' ')
        ++i;
    return i == tekst.size();
}

// The digits before and after the comma as one sequence.
class Cijfers {
public:
    explicit Cijfers(const Ontleding& o) : geheel_(o.geheel), breuk_(o.breuk) {}
    std::size_t Aantal() const { return geheel_.size() + breuk_.size(); }
    int operator[](std::size_t i) const {
        const char c = i < geheel_.size() ? geheel_[i] : breuk_[i - geheel_.size()];
        return c - '0';
    }

private:
    std::string_view geheel_;
    std::string_view breuk_;
};

GelezenGetal Waarde(const Ontleding& o) {
    const Cijfers cijfers(o);
    const std::size_t aantal = cijfers.Aantal();
    std::size_t eerste = 0;  // first significant digit
    while (eerste < aantal && cijfers[eerste] == 0)
        ++eerste;
    if (eerste == aantal)
        return {Lezing::Goed, 0};  // also "-0" and ",E99"

    // Digits that land before the point once the value is scaled by 10^4.
    const Breed significant = static_cast<Breed>(aantal - eerste);
    const Breed voorDePunt = significant + o.exponent + 4 - static_cast<Breed>(o.breuk.size());
    constexpr int maxCijfers = std::numeric_limits<uint64_t>::digits10;  // 19
    if (voorDePunt > maxCijfers)
        return {Lezing::BuitenBereik, 0};
    if (voorDePunt < 0)
        return {Lezing::Goed, 0};  // less than a tenth: rounds to 0

    const std::size_t heel = static_cast<std::size_t>(voorDePunt);
    uint64_t grootte = 0;
    for (std::size_t j = 0; j < heel; ++j) {
        const std::size_t positie = eerste + j;
        grootte = grootte * 10 + static_cast<uint64_t>(positie < aantal ? cijfers[positie] : 0);
    }

    // Round half to even on the digits that were left off.
    const std::size_t rest = eerste + heel;
    if (rest < aantal) {
        const int eersteWeg = cijfers[rest];
        bool omhoog = eersteWeg > 5;
        if (eersteWeg == 5) {
            bool meerDanHalf = false;
            for (std::size_t j = rest + 1; j < aantal && !meerDanHalf; ++j)
                meerDanHalf = cijfers[j] != 0;
            omhoog = meerDanHalf || (grootte % 2 == 1);
        }
        if (omhoog)
            ++grootte;  // at most 10^19, still within uint64
    }

    constexpr uint64_t maxPositief = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (grootte > maxPositief + (o.negatief ? 1 : 0))
        return {Lezing::BuitenBereik, 0};
    // Unsigned negation, then the C++20 modular conversion: exact down to INT64_MIN.
    const int64_t waarde = static_cast<int64_t>(o.negatief ? 0 - grootte : grootte);
    return {Lezing::Goed, waarde};
}

}  // namespace

GelezenGetal LeesTienduizendsten(std::string_view tekst) {
    Ontleding o;
    if (!Ontleed(tekst, o))
        return {Lezing::GeenGetal, 0};
    return Waarde(o);
}

bool IsOngeldigGetal(std::string_view tekst) {
    Ontleding o;
    return !Ontleed(tekst, o);
}

bool IsGeheelGetal(std::string_view tekst) {
    std::size_t i = 0;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-'))
        ++i;
    if (i == tekst.size())
        return false;
    for (; i < tekst.size(); ++i) {
        if (!IsCijfer(tekst[i]))
            return false;
    }
    return true;
}

bool IsAanvaard(std::string_view tekst) { return !IsOngeldigGetal(tekst) && IsGeheelGetal(tekst); }

std::optional<int32_t> LeesGeheelGetal(std::string_view tekst) {
    if (!IsGeheelGetal(tekst))
        return std::nullopt;
    const bool negatief = tekst.front() == '-';
    const std::size_t begin = (tekst.front() == '+' || negatief) ? 1 : 0;
    // One past the largest magnitude; growing stops there, so that any number
    // of leading zeros or digits reads without overflow.
    constexpr int64_t grens = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 2;
    int64_t grootte = 0;
    for (std::size_t i = begin; i < tekst.size(); ++i) {
        grootte = grootte * 10 + (tekst[i] - '0');
        if (grootte >= grens)
            return std::nullopt;
    }
    const int64_t waarde = negatief ? -grootte : grootte;
    if (waarde < std::numeric_limits<int32_t>::min() || waarde > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(waarde);
}

std::string Bijgesneden(std::string_view tekst) {
    // Compared as unsigned bytes: the lead bytes of UTF-8 characters are
    // negative as plain char and must not count as control characters.
    const auto isRand = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t begin = 0;
    std::size_t eind = tekst.size();
    while (begin < eind && isRand(tekst[begin]))
        ++begin;
    while (eind > begin && isRand(tekst[eind - 1]))
        --eind;
    return std::string(tekst.substr(begin, eind - begin));
}

}  // namespace tallomat
