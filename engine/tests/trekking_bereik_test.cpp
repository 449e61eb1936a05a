// SPDX-License-Identifier: GPL-3.0-or-later
// Many seeded draws: every drawing range reached at both ends and never
// passed, the model invariants held, and every loop ending.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "engine/tests/invarianten.h"
#include "engine/tests/nepbronnen.h"
#include "engine/trekking.h"

namespace tallomat {
namespace {

using test::GezaaideBron;
using test::IsGeldigeOefening;
using test::IsZonderLenen;

int64_t Geheel(int64_t tienduizendsten) { return tienduizendsten / 10000; }

struct Bereik {
    int32_t maxAftrektal;
    int32_t maxAftrekker;
    int32_t maxDecimalen;
};

// Normal mode: the whole part a of the minuend from 2 to max - 1 (the maximum
// itself below 3), the whole part of the subtrahend from 1 to min(max, a);
// every such pair is drawn.
TEST(TrekOefeningBereik, NormalModeReachesEveryWholePartPair) {
    const Bereik bereiken[] = {{12, 5, 0}, {12, 5, 3}, {3, 3, 0},   {3, 1, 2},    {2, 2, 4},
                               {2, 1, 0},  {1, 1, 4},  {10, 10, 1}, {100, 10, 0}, {40, 40, 4}};
    GezaaideBron bron(11);
    for (const Bereik& b : bereiken) {
        std::set<std::pair<int64_t, int64_t>> verwacht;
        const int32_t laagste = b.maxAftrektal >= 3 ? 2 : b.maxAftrektal;
        const int32_t hoogste = b.maxAftrektal >= 3 ? b.maxAftrektal - 1 : b.maxAftrektal;
        for (int32_t a = laagste; a <= hoogste; ++a) {
            for (int32_t s = 1; s <= std::min(b.maxAftrekker, a); ++s)
                verwacht.insert({a, s});
        }
        std::set<std::pair<int64_t, int64_t>> gezien;
        std::set<int32_t> decimalen;
        Oefening o;
        // Enough draws that every pair comes up dozens of times on average.
        const std::size_t aantal = std::max<std::size_t>(2000, 80 * verwacht.size());
        for (std::size_t i = 0; i < aantal; ++i) {
            TrekOefening(o, b.maxAftrektal, b.maxAftrekker, b.maxDecimalen, false, bron);
            gezien.insert({Geheel(o.AftrektalWaarde), Geheel(o.AftrekkerWaarde)});
            decimalen.insert(o.MetKomma ? o.AantalDecimalen : 0);
        }
        EXPECT_EQ(gezien, verwacht) << b.maxAftrektal << " / " << b.maxAftrekker << " / " << b.maxDecimalen;

        // 0 for no decimals; with whole part 1 there are never any.
        std::set<int32_t> verwachtDecimalen{0};
        for (int32_t d = 1; d <= b.maxDecimalen && b.maxAftrektal >= 2; ++d)
            verwachtDecimalen.insert(d);
        EXPECT_EQ(decimalen, verwachtDecimalen) << b.maxAftrektal << " / " << b.maxDecimalen;
    }
}

TEST(TrekOefeningBereik, DecimalsInSevenOfTenExercises) {
    GezaaideBron bron(12);
    Oefening o;
    int metKomma = 0;
    const int aantal = 20000;
    for (int i = 0; i < aantal; ++i) {
        TrekOefening(o, 1000, 100, 2, false, bron);
        metKomma += o.MetKomma ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(metKomma) / aantal, 0.7, 0.02);
}

// Simple mode: the minuend from 1 to the maximum, the subtrahend from 0 to
// its maximum minus 1, with both ends reached.
TEST(TrekOefeningBereik, SimpleModeReachesBothEnds) {
    const Bereik bereiken[] = {{12, 5, 4}, {20, 9, 0}, {1, 1, 2}, {2, 2, 0}};
    GezaaideBron bron(13);
    for (const Bereik& b : bereiken) {
        std::set<int64_t> aftrektallen;
        std::set<int64_t> aftrekkers;
        Oefening o;
        for (int i = 0; i < 20000; ++i) {
            TrekOefening(o, b.maxAftrektal, b.maxAftrekker, b.maxDecimalen, true, bron);
            ASSERT_EQ(o.AftrektalWaarde % 10000, 0);
            ASSERT_EQ(o.AftrekkerWaarde % 10000, 0);
            aftrektallen.insert(Geheel(o.AftrektalWaarde));
            aftrekkers.insert(Geheel(o.AftrekkerWaarde));
        }
        EXPECT_EQ(*aftrektallen.begin(), 1) << b.maxAftrektal;
        EXPECT_EQ(*aftrektallen.rbegin(), b.maxAftrektal);
        EXPECT_EQ(*aftrekkers.begin(), 0) << b.maxAftrekker;
        EXPECT_EQ(*aftrekkers.rbegin(), b.maxAftrekker - 1);
    }
}

// Every combination of small maxima, all decimal counts, both modes: the
// generation ends (the source throws past its budget) and leaves a valid
// exercise.
TEST(TrekOefeningBereik, EndsAndHoldsTheInvariantsForEverySmallMaximum) {
    GezaaideBron bron(14, 20000);
    Oefening o;
    for (int32_t maxAftrektal = 1; maxAftrektal <= 30; ++maxAftrektal) {
        for (int32_t maxAftrekker = 1; maxAftrekker <= maxAftrektal; ++maxAftrekker) {
            for (int32_t maxDecimalen = 0; maxDecimalen <= 4; ++maxDecimalen) {
                for (bool eenvoudig : {false, true}) {
                    for (int i = 0; i < 15; ++i) {
                        TrekOefening(o, maxAftrektal, maxAftrekker, maxDecimalen, eenvoudig, bron);
                        ASSERT_TRUE(IsGeldigeOefening(o)) << maxAftrektal << " / " << maxAftrekker << " / "
                                                          << maxDecimalen << (eenvoudig ? " simple" : "");
                        if (eenvoudig) {
                            ASSERT_TRUE(IsZonderLenen(o));
                        }
                    }
                }
            }
        }
    }
}

TEST(TrekOefeningBereik, HoldsTheInvariantsForLargeMaxima) {
    const Bereik bereiken[] = {{999999, 999999, 4}, {999999, 1, 4}, {999999, 10, 0}, {100000, 100000, 3},
                               {99999, 50000, 2},   {1000, 999, 1}, {101, 100, 4}};
    GezaaideBron bron(15);
    Oefening o;
    for (const Bereik& b : bereiken) {
        for (bool eenvoudig : {false, true}) {
            for (int i = 0; i < 3000; ++i) {
                TrekOefening(o, b.maxAftrektal, b.maxAftrekker, b.maxDecimalen, eenvoudig, bron);
                ASSERT_TRUE(IsGeldigeOefening(o)) << b.maxAftrektal << " / " << b.maxAftrekker;
                if (eenvoudig) {
                    ASSERT_TRUE(IsZonderLenen(o));
                }
                ASSERT_LE(Geheel(o.AftrekkerWaarde), std::min<int64_t>(b.maxAftrekker, Geheel(o.AftrektalWaarde)));
                ASSERT_LE(Geheel(o.AftrektalWaarde), b.maxAftrektal);
            }
        }
    }
}

// The program's own source, reseeding from the clock each time.
TEST(TrekOefeningBereik, ClockSourceGivesValidExercises) {
    KlokToeval toeval;
    Oefening o;
    for (int i = 0; i < 2000; ++i) {
        TrekOefening(o, 100, 10, i % 5, i % 2 == 1, toeval);
        ASSERT_TRUE(IsGeldigeOefening(o));
    }
}

}  // namespace
}  // namespace tallomat
