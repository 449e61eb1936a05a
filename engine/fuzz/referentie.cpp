// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fuzz/referentie.h"

#include <algorithm>
#include <string>

namespace tallomat::fuzz {

namespace {

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

// States of the number grammar, in the order a text passes them.
enum Toestand {
    Voor,        // blanks in front
    NaTeken,     // after the sign
    Geheel,      // digits before the comma
    Breuk,       // after the comma, with or without digits
    Exponent,    // right after E or e
    ExpTeken,    // after the exponent's sign
    ExpCijfers,  // digits of the exponent
    Achter,      // blanks behind
    Afgewezen,
};

// One step per character. A state only stays or moves on in the order of the enum, and Afgewezen,
// which can be reached from any other state, is never left.
Toestand Stap(Toestand t, char c) {
    const bool cijfer = IsCijfer(c);
    const bool teken = c == '+' || c == '-';
    const bool e = c == 'E' || c == 'e';
    const bool blank = c == ' ';
    switch (t) {
    case Voor:
        if (blank)
            return Voor;
        if (teken)
            return NaTeken;
        // Without a sign, the first character has the same choices as one right after a sign.
        [[fallthrough]];
    case NaTeken:
        if (cijfer)
            return Geheel;
        if (c == ',')
            return Breuk;
        return Afgewezen;
    case Geheel:
        if (cijfer)
            return Geheel;
        if (c == ',')
            return Breuk;
        break;
    case Breuk:
        if (cijfer)
            return Breuk;
        break;
    case Exponent:
        if (teken)
            return ExpTeken;
        // The sign of the exponent is optional, and so are its digits: a blank may follow at once,
        // so 5E+ with blanks behind is still a number.
        [[fallthrough]];
    case ExpTeken:
    case ExpCijfers:
        if (cijfer)
            return ExpCijfers;
        return blank ? Achter : Afgewezen;
    case Achter:
        return blank ? Achter : Afgewezen;
    case Afgewezen:
        return Afgewezen;
    }
    // Geheel and Breuk: an exponent or the blanks behind may follow.
    if (e)
        return Exponent;
    return blank ? Achter : Afgewezen;
}

std::string_view ZonderBlanks(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// Zero becomes the empty string, which IsGroter treats as the smallest number and AlsGetal as 0.
std::string_view ZonderVoorloopnullen(std::string_view t) {
    while (!t.empty() && t.front() == '0')
        t.remove_prefix(1);
    return t;
}

// Digit strings without leading zeros, compared as numbers.
bool IsGroter(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return a.size() > b.size();
    return a > b;
}

// Carries from the right: 1299 becomes 1300, and 99 becomes 00 before a 1 is put in front, giving
// 100.
void TelEenOp(std::string& cijfers) {
    for (auto i = cijfers.size(); i-- > 0;) {
        if (cijfers[i] != '9') {
            ++cijfers[i];
            return;
        }
        cijfers[i] = '0';
    }
    cijfers.insert(cijfers.begin(), '1');
}

// Does not check for overflow, so each caller first bounds the digits, by their count or with
// IsGroter.
uint64_t AlsGetal(std::string_view cijfers) {
    uint64_t w = 0;
    for (const char c : cijfers)
        w = w * 10 + static_cast<uint64_t>(c - '0');
    return w;
}

}  // namespace

bool IsGetalVolgensGrammatica(std::string_view tekst) {
    Toestand t = Voor;
    for (const char c : tekst)
        t = Stap(t, c);
    // A text may end anywhere once a digit or a comma has been seen, so a lone comma and 5E count
    // as numbers while a lone sign does not.
    return t != Voor && t != NaTeken && t != Afgewezen;
}

bool IsGeheelVolgensGrammatica(std::string_view tekst) {
    if (!tekst.empty() && (tekst.front() == '+' || tekst.front() == '-'))
        tekst.remove_prefix(1);
    // The test for emptiness is needed because all_of holds for an empty range, which would let a
    // lone sign through.
    return !tekst.empty() && std::all_of(tekst.begin(), tekst.end(), IsCijfer);
}

std::optional<RefLezing> RefTienduizendsten(std::string_view tekst) {
    if (tekst.size() > RefMaxLengte)
        return std::nullopt;
    if (!IsGetalVolgensGrammatica(tekst))
        return RefLezing{};

    std::string_view t = ZonderBlanks(tekst);
    const bool negatief = t.front() == '-';
    if (t.front() == '+' || t.front() == '-')
        t.remove_prefix(1);

    const auto eLetter = t.find_first_of("Ee");
    const std::string_view mantisse = t.substr(0, eLetter);
    std::string_view exponentTekst = eLetter == std::string_view::npos ? "" : t.substr(eLetter + 1);
    bool exponentNegatief = false;
    if (!exponentTekst.empty() && (exponentTekst.front() == '+' || exponentTekst.front() == '-')) {
        exponentNegatief = exponentTekst.front() == '-';
        exponentTekst.remove_prefix(1);
    }
    exponentTekst = ZonderVoorloopnullen(exponentTekst);

    const auto komma = mantisse.find(',');
    const std::string_view geheel = mantisse.substr(0, komma);
    const std::string_view breuk = komma == std::string_view::npos ? "" : mantisse.substr(komma + 1);
    const std::string cijfers = std::string(geheel) + std::string(breuk);
    // Zero has to be settled before the size of the exponent is looked at, or 0E99999 would be
    // reported as out of range.
    if (ZonderVoorloopnullen(cijfers).empty())
        return RefLezing{RefSoort::Goed, 0};

    // With at most RefMaxLengte digits, an exponent of five digits or more
    // puts every nonzero value far out of range or far below one half.
    if (exponentTekst.size() > 4) {
        return exponentNegatief ? RefLezing{RefSoort::Goed, 0} : RefLezing{RefSoort::BuitenBereik, 0};
    }
    const long exponent = (exponentNegatief ? -1 : 1) * static_cast<long>(AlsGetal(exponentTekst));

    // Where the point stands in the digit string once the value is scaled by 10^4.
    const long punt = static_cast<long>(geheel.size()) + exponent + 4;
    const long aantal = static_cast<long>(cijfers.size());
    // heel takes the digits before the point and rest those after it. For 12,34567 punt is 2 + 0 +
    // 4 = 6, so heel is 123456 and rest is 7, which rounds up to 123457.
    std::string heel;
    std::string rest;
    if (punt <= 0) {
        // The zeros keep the first digit of rest in the tenths place: 6E-6 has punt -1 and rest
        // 06, which rounds to 0, where a bare 6 would round up.
        rest = std::string(static_cast<std::size_t>(-punt), '0') + cijfers;
    } else if (punt >= aantal) {
        heel = cijfers + std::string(static_cast<std::size_t>(punt - aantal), '0');
    } else {
        heel = cijfers.substr(0, static_cast<std::size_t>(punt));
        rest = cijfers.substr(static_cast<std::size_t>(punt));
    }

    if (!rest.empty()) {
        const bool meerDanHalf = rest.find_first_not_of('0', 1) != std::string::npos;
        // On an exact half only an odd heel is rounded up; an empty heel stands for 0 and counts
        // as even, so 5E-5 gives 0.
        const bool oneven = !heel.empty() && (heel.back() - '0') % 2 == 1;
        if (rest[0] > '5' || (rest[0] == '5' && (meerDanHalf || oneven))) {
            if (heel.empty())
                heel = "0";
            TelEenOp(heel);
        }
    }

    const std::string_view grootte = ZonderVoorloopnullen(heel);
    const std::string_view grens = negatief ? "9223372036854775808" : "9223372036854775807";
    if (IsGroter(grootte, grens))
        return RefLezing{RefSoort::BuitenBereik, 0};
    const uint64_t w = AlsGetal(grootte);
    // 0 - w wraps in unsigned arithmetic, so the magnitude 9223372036854775808 becomes the lowest
    // int64_t without a signed overflow.
    return RefLezing{RefSoort::Goed, negatief ? static_cast<int64_t>(0 - w) : static_cast<int64_t>(w)};
}

std::optional<int32_t> RefGeheel32(std::string_view tekst) {
    if (!IsGeheelVolgensGrammatica(tekst))
        return std::nullopt;
    const bool negatief = tekst.front() == '-';
    if (tekst.front() == '+' || tekst.front() == '-')
        tekst.remove_prefix(1);
    const std::string_view grootte = ZonderVoorloopnullen(tekst);
    if (IsGroter(grootte, negatief ? "2147483648" : "2147483647"))
        return std::nullopt;
    // Negated in 64 bits, since 2147483648 does not fit in int32_t before it gets its sign.
    const auto w = static_cast<int64_t>(AlsGetal(grootte));
    return static_cast<int32_t>(negatief ? -w : w);
}

}  // namespace tallomat::fuzz
