// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/trekking.h"

namespace tallomat {
namespace {

// Turns three setting texts and a flag into Instellingen and checks the fields that result. A text
// that is not a whole number within its range gives way to that field's own fallback, 100, 10 or
// 0, without touching the others. Only then is the subtrahend limit lowered to the minuend limit,
// because a fallback can itself be too high. An out-of-range number is not moved to the nearest
// limit: "1000000" gives 100, not 999999.
TEST(InstellingenUitTeksten, FallsBackPerFieldThenKeepsTheSubtrahendLimitWithin) {
    const struct {
        const char* aftrektal;
        const char* aftrekker;
        const char* decimalen;
        int32_t maxAftrektal;
        int32_t maxAftrekker;
        int32_t maxDecimalen;
    } gevallen[] = {
        {"100", "10", "0", 100, 10, 0},
        {"999999", "999999", "4", 999999, 999999, 4},
        {"1", "1", "0", 1, 1, 0},
        {"+50", "007", "+2", 50, 7, 2},
        {"50", "80", "1", 50, 50, 1},  // subtrahend limit lowered to the minuend limit
        {"5", "", "", 5, 5, 0},        // the fallback 10 lowered too
        {"", "", "", 100, 10, 0},      // a half-typed saved text
        {"abc", "5", "2", 100, 5, 2},
        {"12,5", "1e1", "2,0", 100, 10, 0},
        {" 50", "50 ", " 3", 100, 10, 0},  // texts are read as they stand, untrimmed
        {"0", "0", "5", 100, 10, 0},
        {"-5", "-1", "-1", 100, 10, 0},
        {"1000000", "1000000", "4", 100, 10, 4},
        {"99999999999", "20", "1", 100, 20, 1},
    };
    for (const auto& g : gevallen) {
        // The flag is passed through and must not influence the numbers: simple mode keeps a
        // MaxDecimalen of 4.
        for (bool eenvoudig : {false, true}) {
            const Instellingen i = InstellingenUitTeksten(g.aftrektal, g.aftrekker, g.decimalen, eenvoudig);
            EXPECT_EQ(i.MaxAftrektal, g.maxAftrektal) << g.aftrektal;
            EXPECT_EQ(i.MaxAftrekker, g.maxAftrekker) << g.aftrektal << " / " << g.aftrekker;
            EXPECT_EQ(i.MaxDecimalen, g.maxDecimalen) << g.decimalen;
            EXPECT_EQ(i.Eenvoudig, eenvoudig);
        }
    }
}

}  // namespace
}  // namespace tallomat
