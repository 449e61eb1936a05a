// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/trekking.h"

namespace tallomat {
namespace {

std::vector<uint32_t> Reeks(KlokToeval& toeval, uint32_t n, int aantal) {
    std::vector<uint32_t> uit;
    for (int i = 0; i < aantal; ++i)
        uit.push_back(toeval.Onder(n));
    return uit;
}

TEST(KlokToeval, StaysBelowN) {
    KlokToeval toeval;
    toeval.ZaaiMet(1);
    for (uint32_t n : {1U, 2U, 3U, 7U, 10U, 999999U, 0x80000001U, 0xFFFFFFFFU}) {
        for (int i = 0; i < 2000; ++i)
            ASSERT_LT(toeval.Onder(n), n) << n;
    }
}

TEST(KlokToeval, SameSeedSameDrawsOtherSeedOtherDraws) {
    KlokToeval a;
    KlokToeval b;
    a.ZaaiMet(42);
    b.ZaaiMet(42);
    EXPECT_EQ(Reeks(a, 1000000, 16), Reeks(b, 1000000, 16));
    a.ZaaiMet(42);
    b.ZaaiMet(43);
    EXPECT_NE(Reeks(a, 1000000, 16), Reeks(b, 1000000, 16));
}

// Two reseedings within one clock tick must still start different sequences.
TEST(KlokToeval, EveryClockSeedIsFresh) {
    KlokToeval toeval;
    toeval.Zaai();
    const auto eerste = Reeks(toeval, 1000000, 8);
    toeval.Zaai();
    const auto tweede = Reeks(toeval, 1000000, 8);
    EXPECT_NE(eerste, tweede);
    KlokToeval ander;
    EXPECT_NE(Reeks(ander, 1000000, 8), tweede);
}

TEST(KlokToeval, EveryValueEquallyLikely) {
    KlokToeval toeval;
    toeval.ZaaiMet(2024);
    std::array<int, 10> telling{};
    const int aantal = 100000;
    for (int i = 0; i < aantal; ++i)
        ++telling[toeval.Onder(10)];
    for (int t : telling) {
        EXPECT_GT(t, 9500);
        EXPECT_LT(t, 10500);
    }
}

// With n = 3 * 2^30 a 32-bit word maps onto 4/3 values on average. Taken
// modulo n, the values below 2^30 come up twice as often as the others;
// scaled by multiplication without the rejection step, every third value
// does. Either way one group would get half the draws instead of a third.
TEST(KlokToeval, NoBiasWhenNDoesNotDivideTheWordRange) {
    KlokToeval toeval;
    toeval.ZaaiMet(99);
    const uint32_t n = 3U << 30;
    int onder = 0;
    int drievoud = 0;
    const int aantal = 30000;
    for (int i = 0; i < aantal; ++i) {
        const uint32_t w = toeval.Onder(n);
        onder += w < (1U << 30) ? 1 : 0;
        drievoud += w % 3 == 0 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(onder) / aantal, 1.0 / 3.0, 0.02);
    EXPECT_NEAR(static_cast<double>(drievoud) / aantal, 1.0 / 3.0, 0.02);
}

}  // namespace
}  // namespace tallomat
