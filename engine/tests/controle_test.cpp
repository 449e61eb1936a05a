// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/controle.h"

namespace tallomat {
namespace {

// Boxes from column `eerste` to 11 visible with the given texts; the boxes
// to their left hidden, and holding digits left from an earlier exercise.
AntwoordRij Rij(int eerste, const std::vector<std::string>& teksten) {
    // Callers pass 12 - `eerste` texts, so that k ends on column 11: Rij(8, ...) takes four of
    // them, for columns 8 to 11.
    AntwoordRij rij;
    for (int k = 1; k < eerste; ++k)
        rij[k] = {false, "9"};
    int k = eerste;
    for (const std::string& t : teksten)
        rij[k++] = {true, t};
    return rij;
}

// A hidden, empty or blank box contributes a 0 to the joined text, so "2", " ", "7" from column 9
// on becomes 00000000207, which is 2070000 ten-thousandths. Text that is no number reads as 0 and
// therefore counts as right when the difference is 0. A number out of range reads as no value at
// all and is wrong even then.
TEST(Antwoord, ReadsTheRowAsOneNumber) {
    const struct {
        const char* wat;
        AntwoordRij rij;
        int64_t verschil;
        const char* tekst;
        std::optional<int64_t> waarde;
        bool goed;
    } gevallen[] = {
        {"1000 - 999, only the 1", Rij(8, {"", "", "", "1"}), 10000, "00000000001", 10000, true},
        {"1000 - 999, leading zeros", Rij(8, {"0", "0", "0", "1"}), 10000, "00000000001", 10000, true},
        {"25,7 - 13,2", Rij(8, {"1", "2", ",", "5"}), 125000, "000000012,5", 125000, true},
        {"comma box left empty", Rij(8, {"1", "2", "", "5"}), 125000, "00000001205", 12050000, false},
        {"a letter", Rij(8, {"1", "2", ",", "a"}), 125000, "000000012,a", 0, false},
        {"empty row, difference 0", Rij(11, {""}), 0, "00000000000", 0, true},
        {"not a number, difference 0", Rij(9, {"1", ",", ","}), 0, "000000001,,", 0, true},
        {"a blank counts as 0", Rij(9, {"2", " ", "7"}), 2070000, "00000000207", 2070000, true},
        {"a non-ASCII character", Rij(10, {"\xC3\xA9", "5"}), 50000,
         "000000000\xC3\xA9"
         "5",
         0, false},
        {"an exponent within range", Rij(9, {"1", "E", "9"}), 10000000000000, "000000001E9", 10000000000000, true},
        {"an exponent out of range", Rij(8, {"1", "E", "3", "0"}), 0, "00000001E30", std::nullopt, false},
    };
    // Text, value and verdict are compared separately. EXPECT goes on after a mismatch, so one run
    // shows at which stage a row first goes wrong.
    for (const auto& g : gevallen) {
        EXPECT_EQ(AntwoordTekst(g.rij), g.tekst) << g.wat;
        EXPECT_EQ(AntwoordWaarde(AntwoordTekst(g.rij)), g.waarde) << g.wat;
        EXPECT_EQ(IsAntwoordGoed(g.rij, g.verschil), g.goed) << g.wat;
    }
}

// The hidden boxes hold 9s: were they read, 1 would become 99999991.
TEST(Antwoord, HiddenBoxesPlayNoPart) {
    AntwoordRij rij = Rij(11, {"1"});
    EXPECT_TRUE(IsAntwoordGoed(rij, 10000));
    // Once column 10 is visible its 9 counts: the row reads 91, or 910000 ten-thousandths, and no
    // longer equals 10000.
    rij[10].zichtbaar = true;
    EXPECT_FALSE(IsAntwoordGoed(rij, 10000));
}

}  // namespace
}  // namespace tallomat
