// SPDX-License-Identifier: GPL-3.0-or-later
// Worked exercises driven by chosen draws: each script is the exact sequence
// of draws the generation must ask for, in order and with these bounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/tests/invarianten.h"
#include "engine/tests/nepbronnen.h"
#include "engine/trekking.h"

namespace tallomat {
namespace {

using test::IsGeldigeOefening;
using test::ScriptBron;

// A per-column table given from column 11 leftwards; the columns not given
// hold `rest`.
template <class T>
PerKolom<T> VanRechts(std::initializer_list<T> rechtsNaarLinks, T rest) {
    PerKolom<T> tabel;
    tabel.w.fill(rest);
    int k = AantalKolommen;
    // k starts at column 11 and drops by one for each value, so {2, 9, 2} puts 2 in column 11, 9
    // in column 10 and 2 in column 9. A list holds at most one value per column.
    for (T w : rechtsNaarLinks)
        tabel[k--] = w;
    return tabel;
}

// Expected cell codes. A column left out must hold CelLeeg, so a stray digit further left fails
// the comparison too.
PerKolom<int32_t> Codes(std::initializer_list<int32_t> rechtsNaarLinks) { return VanRechts(rechtsNaarLinks, CelLeeg); }
// Expected borrow flags, 0 in the columns left out. The type is named because a plain 0 is an int
// and would clash with uint8_t in the deduction of T.
PerKolom<uint8_t> Leen(std::initializer_list<uint8_t> rechtsNaarLinks) {
    return VanRechts<uint8_t>(rechtsNaarLinks, 0);
}

// What one generation gave: the finished exercise and the bounds it asked for, in order. Tests
// unpack it by position, so the order of the fields matters.
struct Trekking {
    Oefening oefening;
    std::vector<uint32_t> gevraagd;
};

// Draws one exercise from the script and checks that the generation seeded
// once, before its first draw, and used up the script exactly.
Trekking Trek(std::initializer_list<uint32_t> script, int32_t maxAftrektal, int32_t maxAftrekker, int32_t maxDecimalen,
              bool eenvoudig, Oefening oefening = {}) {
    ScriptBron bron(script);
    // oefening is a copy, so an earlier exercise passed in stays unchanged for the caller.
    TrekOefening(oefening, maxAftrektal, maxAftrekker, maxDecimalen, eenvoudig, bron);
    EXPECT_TRUE(bron.Opgebruikt()) << "not every scripted draw was used";
    EXPECT_EQ(bron.volgorde.substr(0, 1), "Z") << "seeded after a draw";
    EXPECT_EQ(std::count(bron.volgorde.begin(), bron.volgorde.end(), 'Z'), 1);
    EXPECT_EQ(oefening.MaxDecimalen, maxDecimalen);
    EXPECT_TRUE(IsGeldigeOefening(oefening));
    return {oefening, bron.gevraagd};
}

// The subtrahend is 1 plus its draw, so 4 gives 5. With no decimals allowed the question about
// decimals is not drawn, which leaves two bounds. In column 11, 2 < 5 gives the working value 12
// and a borrow; the 0 in column 10 becomes 9 and borrows on; the 3 in column 9 pays and becomes 2.
TEST(TrekOefeningVoorbeeld, ThreeHundredTwoMinusFiveBorrowsOverTheZero) {
    const auto [o, gevraagd] = Trek({302, 4}, 1000, 10, 0, false);
    EXPECT_EQ(gevraagd, (std::vector<uint32_t>{1000, 10}));
    EXPECT_EQ(o.AftrektalTekst, "        302");
    EXPECT_EQ(o.AftrekkerTekst, "          5");
    EXPECT_EQ(o.VerschilTekst, "        297");
    EXPECT_EQ(o.VerschilWaarde, 2970000);
    // The minuend cells show what is left after paying a borrow. The 2 in column 11 stays 2, as
    // the ten it receives shows only in HulpCijfers.
    EXPECT_EQ(o.AftrektalCijfers, Codes({2, 9, 2}));
    EXPECT_EQ(o.AftrekkerCijfers, Codes({5}));
    EXPECT_EQ(o.HulpCijfers, Codes({12, 9, 2}));
    EXPECT_EQ(o.Leningen, Leen({1, 1, 0}));
    EXPECT_FALSE(o.MetKomma);
}

// The draws give whole part 5, decimals (0 is below 7), 1 + 0 of them, and the digit 3; then 1 + 1
// = 2 and the digit 7. The subtrahend's whole part has bound 5 because the smaller of 10 and 5,3
// is cut to a whole number.
TEST(TrekOefeningVoorbeeld, BorrowPassesOverTheComma) {
    const auto [o, gevraagd] = Trek({5, 0, 0, 3, 1, 7}, 10, 10, 1, false);
    EXPECT_EQ(gevraagd, (std::vector<uint32_t>{10, 10, 1, 10, 5, 10}));
    EXPECT_EQ(o.AftrektalTekst, "        5,3");
    EXPECT_EQ(o.AftrekkerTekst, "        2,7");
    EXPECT_EQ(o.VerschilTekst, "        2,6");
    EXPECT_TRUE(o.MetKomma);
    EXPECT_EQ(o.AantalDecimalen, 1);
    EXPECT_EQ(o.AftrektalCijfers, Codes({3, CelKomma, 4}));
    EXPECT_EQ(o.AftrekkerCijfers, Codes({7, CelKomma, 2}));
    EXPECT_EQ(o.HulpCijfers, Codes({13, CelKomma, 4}));
    // The comma column repeats the flag of column 11, so the 5 in column 9 is the digit that pays.
    EXPECT_EQ(o.Leningen, Leen({1, 1, 0}));
    EXPECT_EQ(o.VerschilTekens[10], ',');
}

// The subtrahend 12,7 overshoots the minuend and is drawn again whole; the
// next one first repeats the minuend's last decimal, which is redrawn alone.
TEST(TrekOefeningVoorbeeld, EqualWholePartsRedrawUntilNotLarger) {
    const auto [o, gevraagd] = Trek({12, 6, 0, 5, 11, 7, 11, 5, 3}, 100, 20, 1, false);
    EXPECT_EQ(gevraagd, (std::vector<uint32_t>{100, 10, 1, 10, 12, 10, 12, 10, 10}));
    EXPECT_EQ(o.AftrektalTekst, "       12,5");
    EXPECT_EQ(o.AftrekkerTekst, "       12,3");
    EXPECT_EQ(o.VerschilTekst, "        0,2");
    EXPECT_EQ(o.VerschilWaarde, 2000);
    EXPECT_EQ(o.VerschilTekens, VanRechts<char>({'2', ',', '0', ' '}, ' '));
    EXPECT_EQ(o.AftrektalCijfers[8], 1);
}

// Draws 0 to 6 give decimals and 7 is the lowest that gives none. No decimal count or digit is
// then asked for, though 3 decimals are allowed.
TEST(TrekOefeningVoorbeeld, SevenOfTenDecimalDrawsGiveDecimals) {
    const auto [o, gevraagd] = Trek({40, 7, 9}, 100, 10, 3, false);
    EXPECT_EQ(gevraagd, (std::vector<uint32_t>{100, 10, 10}));
    EXPECT_FALSE(o.MetKomma);
    EXPECT_EQ(o.AftrektalTekst, "         40");
    EXPECT_EQ(o.AftrekkerTekst, "         10");
}

// Normal mode accepts equal numbers: the limit is min(10, 7) = 7, so the draw 6 gives 7.
TEST(TrekOefeningVoorbeeld, SevenMinusSevenIsZero) {
    const auto [o, gevraagd] = Trek({7, 6}, 100, 10, 0, false);
    EXPECT_EQ(o.VerschilWaarde, 0);
    EXPECT_EQ(o.VerschilTekst, "          0");
    EXPECT_EQ(o.VerschilTekens, VanRechts<char>({'0'}, ' '));
    EXPECT_EQ(o.Leningen, Leen({}));
}

// From 3 upwards the maximum itself is never drawn as the minuend's whole part, so 999998 is the
// largest. Six digits, the comma and four decimals make exactly eleven characters.
TEST(TrekOefeningVoorbeeld, LargestMinuendFillsEveryColumn) {
    const auto [o, gevraagd] = Trek({999998, 0, 3, 9, 9, 9, 9, 123455, 1, 2, 3, 4}, 999999, 999999, 4, false);
    EXPECT_EQ(o.AftrektalTekst, "999998,9999");
    EXPECT_EQ(o.AftrekkerTekst, "123456,1234");
    EXPECT_EQ(o.VerschilTekst, "876542,8765");
    EXPECT_EQ(o.AftrektalWaarde, 9999989999);
    EXPECT_EQ(o.AantalDecimalen, 4);
    for (int k = 1; k <= AantalKolommen; ++k)
        EXPECT_NE(o.AftrektalCijfers[k], CelLeeg) << k;
}

// The subtrahend's last decimal 0 equals the minuend's and is redrawn as 5. In column 11, 0 < 5
// gives 10. In column 10 the 3 first pays and becomes 2, then 2 < 4 gives 12, so one column both
// pays and borrows. The 7 before the comma becomes 6.
TEST(TrekOefeningVoorbeeld, TrailingZeroDecimalIsKept) {
    const auto [o, gevraagd] = Trek({57, 3, 1, 3, 0, 20, 4, 0, 5}, 100, 100, 2, false);
    EXPECT_EQ(gevraagd, (std::vector<uint32_t>{100, 10, 2, 10, 10, 57, 10, 10, 10}));
    EXPECT_EQ(o.AftrektalTekst, "      57,30");
    EXPECT_EQ(o.AftrekkerTekst, "      21,45");
    EXPECT_EQ(o.VerschilTekst, "      35,85");
    EXPECT_EQ(o.AftrektalWaarde, 573000);
    EXPECT_EQ(o.AftrektalCijfers, Codes({0, 2, CelKomma, 6, 5}));
    EXPECT_EQ(o.HulpCijfers, Codes({10, 12, CelKomma, 6, CelLeeg}));
    EXPECT_EQ(o.Leningen, Leen({1, 1, 1, 0, 0}));
}

TEST(TrekOefeningVoorbeeld, WholePartRedrawnUntilTwoOrMore) {
    const auto [o, gevraagd] = Trek({0, 1, 5, 4}, 10, 10, 0, false);
    // The bound stays 10 while 0 and 1 are refused; the last bound is 5 because the subtrahend may
    // not exceed the minuend.
    EXPECT_EQ(gevraagd, (std::vector<uint32_t>{10, 10, 10, 5}));
    EXPECT_EQ(o.AftrektalTekst, "          5");
    EXPECT_EQ(o.AftrekkerTekst, "          5");
}

// Below 3 there is nothing under the maximum to draw: the maximum is the
// whole part, and a whole part of 1 takes no decimals.
TEST(TrekOefeningVoorbeeld, MaximumOfOneOrTwo) {
    const auto een = Trek({0}, 1, 1, 4, false);
    // The single bound belongs to the subtrahend.
    EXPECT_EQ(een.gevraagd, (std::vector<uint32_t>{1}));
    EXPECT_EQ(een.oefening.AftrektalTekst, "          1");
    EXPECT_EQ(een.oefening.VerschilWaarde, 0);

    // Against 2,0 the first subtrahend 2,5 is too large. The second has whole part 1 and last
    // decimal 0, which equals the minuend's and is redrawn as 3.
    const auto twee = Trek({0, 0, 0, 1, 5, 0, 0, 3}, 2, 2, 1, false);
    EXPECT_EQ(twee.gevraagd, (std::vector<uint32_t>{10, 1, 10, 2, 10, 2, 10, 10}));
    EXPECT_EQ(twee.oefening.AftrektalTekst, "        2,0");
    EXPECT_EQ(twee.oefening.AftrekkerTekst, "        1,3");
    EXPECT_EQ(twee.oefening.VerschilTekst, "        0,7");
}

TEST(TrekOefeningVoorbeeld, SimpleModeRedrawsUntilNoColumnBorrows) {
    Oefening vorige;
    vorige.MetKomma = true;
    vorige.AantalDecimalen = 3;
    // 57 - 57 is not smaller, 57 - 8 borrows, 57 - 0 passes.
    const auto [o, gevraagd] = Trek({56, 57, 56, 8, 56, 0}, 100, 100, 4, true, vorige);
    // A refusal redraws both numbers, hence three pairs of bounds.
    EXPECT_EQ(gevraagd, std::vector<uint32_t>(6, 100));
    EXPECT_EQ(o.AftrektalTekst, "         57");
    EXPECT_EQ(o.AftrekkerTekst, "          0");
    EXPECT_FALSE(o.MetKomma);
    EXPECT_EQ(o.AantalDecimalen, 3) << "simple mode leaves the decimal count alone";
    EXPECT_TRUE(test::IsZonderLenen(o));

    // Simple mode adds 1 to the minuend's draw, so 11 reaches the maximum 12. The subtrahend's
    // draw is used as it stands and stays below its limit.
    const auto maximum = Trek({11, 2}, 12, 5, 0, true);
    EXPECT_EQ(maximum.oefening.AftrektalTekst, "         12");
    EXPECT_EQ(maximum.oefening.AftrekkerTekst, "          2");
}

// Nothing of an exercise with decimals may survive into the next one.
TEST(TrekOefeningVoorbeeld, ReplacesTheWholeExercise) {
    // This exercise fills all eleven columns, so a cell that the next generation failed to
    // overwrite would show.
    const auto metKomma = Trek({999998, 0, 3, 9, 9, 9, 9, 123455, 1, 2, 3, 4}, 999999, 999999, 4, false);
    const auto daarna = Trek({7, 6}, 100, 10, 0, false, metKomma.oefening);
    const auto vers = Trek({7, 6}, 100, 10, 0, false);
    const Oefening& a = daarna.oefening;
    const Oefening& b = vers.oefening;
    EXPECT_FALSE(a.MetKomma);
    EXPECT_EQ(a.AftrektalTekst, b.AftrektalTekst);
    EXPECT_EQ(a.AftrekkerTekst, b.AftrekkerTekst);
    EXPECT_EQ(a.VerschilTekst, b.VerschilTekst);
    EXPECT_EQ(a.AftrektalCijfers, b.AftrektalCijfers);
    EXPECT_EQ(a.AftrekkerCijfers, b.AftrekkerCijfers);
    EXPECT_EQ(a.HulpCijfers, b.HulpCijfers);
    EXPECT_EQ(a.VerschilTekens, b.VerschilTekens);
    EXPECT_EQ(a.Leningen, b.Leningen);
    EXPECT_EQ(a.AantalDecimalen, 4) << "kept from the exercise before, read only with MetKomma";
}

}  // namespace
}  // namespace tallomat
