// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/reeks.h"

namespace tallomat {
namespace {

TEST(Reeks, CountsRightChecksAndNumbersEveryExercise) {
    Reeks reeks;
    EXPECT_EQ(reeks.punten, 0);
    EXPECT_EQ(reeks.maxPunten, 1);
    EXPECT_EQ(reeks.nummer, 1);
    const struct {
        bool goed;
        int32_t punten, maxPunten, nummer;
    } stappen[] = {{true, 1, 2, 2}, {false, 1, 3, 3}, {false, 1, 4, 4}, {true, 2, 5, 5}};
    for (const auto& s : stappen) {
        reeks.Volgende(s.goed);
        EXPECT_EQ(reeks.punten, s.punten);
        EXPECT_EQ(reeks.maxPunten, s.maxPunten);
        EXPECT_EQ(reeks.nummer, s.nummer);
    }
    reeks = {};
    EXPECT_EQ(reeks.punten, 0);
    EXPECT_EQ(reeks.maxPunten, 1);
    EXPECT_EQ(reeks.nummer, 1);
}

}  // namespace
}  // namespace tallomat
