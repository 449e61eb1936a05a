// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/getallen.h"
#include "engine/oefening.h"
#include "engine/trekking.h"

namespace tallomat {
namespace {

TEST(GetalTekst, ShortestFormWithDecimalComma) {
    const struct {
        int64_t waarde;
        const char* tekst;
    } gevallen[] = {
        {0, "0"},
        {40000, "4"},
        {2000, "0,2"},
        {123400, "12,34"},
        {5, "0,0005"},
        {10, "0,001"},
        {100001, "10,0001"},
        {1000000, "100"},
        {9999989999, "999998,9999"},
        {std::numeric_limits<int64_t>::max(), "922337203685477,5807"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(GetalTekst(g.waarde), g.tekst) << g.waarde;
}

TEST(GetalTekst, ReadsBackToTheSameValue) {
    KlokToeval toeval;
    toeval.ZaaiMet(7);
    for (int i = 0; i < 20000; ++i) {
        // Spread over every magnitude, from 0,0001 up to the largest minuend.
        const int64_t waarde = static_cast<int64_t>(toeval.Onder(100000)) * toeval.Onder(100000) /
                               (1 + static_cast<int64_t>(toeval.Onder(1000)));
        const GelezenGetal terug = LeesTienduizendsten(GetalTekst(waarde));
        ASSERT_EQ(terug.lezing, Lezing::Goed) << GetalTekst(waarde);
        ASSERT_EQ(terug.tienduizendsten, waarde) << GetalTekst(waarde);
    }
}

TEST(CelCode, MapsTheCharactersOfAPaddedText) {
    EXPECT_EQ(CelCode(' '), CelLeeg);
    EXPECT_EQ(CelCode(','), CelKomma);
    EXPECT_EQ(CelCode('0'), 0);
    EXPECT_EQ(CelCode('7'), 7);
    EXPECT_EQ(CelCode('9'), 9);
}

TEST(Opvulling, PadsToElevenAndStripsAgain) {
    EXPECT_EQ(Opgevuld("57,30"), "      57,30");
    EXPECT_EQ(Opgevuld(""), std::string(11, ' '));
    EXPECT_EQ(Opgevuld("999998,9999"), "999998,9999");
    EXPECT_EQ(ZonderOpvulling("      57,30"), "57,30");
    EXPECT_EQ(ZonderOpvulling("999998,9999"), "999998,9999");
    EXPECT_EQ(ZonderOpvulling(std::string(11, ' ')), "");
}

// The boxes stand under the minuend's characters and the difference's comma;
// the rightmost one always.
TEST(IsVakZichtbaar, UnderTheMinuendAndTheDifferencesComma) {
    struct Geval {
        const char* aftrektal;
        const char* verschil;
        const char* zichtbaar;  // one character per column 1..11
    };
    for (const Geval& g : {Geval{"88", "80", ".........xx"}, Geval{"12,5", "3,5", ".......xxxx"},
                           Geval{"5", "0,5", ".........xx"}, Geval{"", "", "..........x"}}) {
        Oefening o;
        const std::string a = Opgevuld(g.aftrektal), v = Opgevuld(g.verschil);
        for (int k = 1; k <= AantalKolommen; ++k) {
            o.AftrektalCijfers[k] = CelCode(a[static_cast<std::size_t>(k - 1)]);
            o.VerschilTekens[k] = v[static_cast<std::size_t>(k - 1)];
        }
        std::string zichtbaar;
        for (int k = 1; k <= AantalKolommen; ++k)
            zichtbaar += IsVakZichtbaar(o, k) ? 'x' : '.';
        EXPECT_EQ(zichtbaar, g.zichtbaar) << g.aftrektal << " with " << g.verschil;
    }
}

}  // namespace
}  // namespace tallomat
