// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/uitslag.h"

namespace tallomat {
namespace {

// Runs a table of points and completed counts through PercentageTekst and compares the texts,
// covering zero counts, ties and the largest 32-bit values.
TEST(PercentageTekst, RoundedToTenThousandthsThenCutToOneDecimal) {
    const struct {
        int32_t punten;
        int32_t voltooid;
        const char* tekst;
    } gevallen[] = {
        {2, 3, "66,6"},
        {1, 3, "33,3"},
        {1, 2, "50"},
        {3, 3, "100"},
        {1, 8, "12,5"},
        {0, 4, "0"},
        {0, 0, "0"},
        {5, 0, "0"},
        {1, 6, "16,6"},
        {1, 7, "14,2"},
        // Ties at the fourth decimal go to the even neighbour before the cut.
        {1999999, 2000000, "100"},  // 99,99995 -> 100
        {1, 2000000, "0"},          // 0,00005 -> 0
        {3, 2000000, "0,0"},        // 0,00015 -> 0,0002
        {2147483647, 2147483647, "100"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(PercentageTekst(g.punten, g.voltooid), g.tekst) << g.punten << "/" << g.voltooid;
}

}  // namespace
}  // namespace tallomat
