// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/getallen.h"

namespace tallomat {
namespace {

constexpr int64_t Max64 = std::numeric_limits<int64_t>::max();
constexpr int64_t Min64 = std::numeric_limits<int64_t>::min();

TEST(LeesTienduizendsten, GrammarAndValue) {
    const struct {
        const char* tekst;
        int64_t tienduizendsten;
    } gevallen[] = {
        {"12,5", 125000},
        {"  12,5  ", 125000},
        {"57,30", 573000},
        {"+7", 70000},
        {"-7", -70000},
        {"-0", 0},
        {"00000000000", 0},
        {"000000012,5", 125000},
        {",", 0},
        {" , ", 0},
        {"-,", 0},
        {",E5", 0},
        {"5,", 50000},
        {",5", 5000},
        {"1e", 10000},
        {"1E+", 10000},
        {"1e-", 10000},
        {"+,5E-2", 50},
        {"1,e2", 1000000},
        {"1E-0004", 1},
        {"000000001E9", 10000000000000},
        {"00000000000000000000000000000000000000001", 10000},
    };
    for (const auto& g : gevallen) {
        const GelezenGetal r = LeesTienduizendsten(g.tekst);
        EXPECT_EQ(r.lezing, Lezing::Goed) << "'" << g.tekst << "'";
        EXPECT_EQ(r.tienduizendsten, g.tienduizendsten) << "'" << g.tekst << "'";
        EXPECT_FALSE(IsOngeldigGetal(g.tekst)) << "'" << g.tekst << "'";
    }
}

TEST(LeesTienduizendsten, NotNumbers) {
    const char* const teksten[] = {
        "",
        " ",
        "     ",
        "+",
        "-",
        "+ 5",
        "e5",
        "E",
        "-e1",
        "1,2,3",
        "1.5",
        "1 2",
        "12a",
        "+-1",
        "--1",
        "1e5e",
        "1E+-2",
        "1 E5",
        "1e 5",
        "\t5",
        "5\t",
        "5\n",
        // A no-break space before 5, split so that the 5 is no hex digit of the escape.
        ("\xC2\xA0"
         "5"),
        "\xEF\xBC\x95" /* fullwidth 5 */,
        "0x10",
        "1_000",
        "∞",
    };
    for (const char* t : teksten) {
        EXPECT_EQ(LeesTienduizendsten(t).lezing, Lezing::GeenGetal) << "'" << t << "'";
        EXPECT_TRUE(IsOngeldigGetal(t)) << "'" << t << "'";
    }
}

TEST(LeesTienduizendsten, RoundsHalfToEven) {
    const struct {
        const char* tekst;
        int64_t tienduizendsten;
    } gevallen[] = {
        {"0,00005", 0},
        {"0,00015", 2},
        {"0,00025", 2},
        {"0,000250001", 3},
        {"0,00004999", 0},
        {"0,00006", 1},
        {"-0,00015", -2},
        {"-0,00025", -2},
        {"0,0000500000000000000000000000001", 1},
        {"999999,99995", 10000000000},
        {"5E-5", 0},
        {"15E-5", 2},
        {"0,000049999999999999999999999999", 0},
        {"0,000009", 0},
        {"9E-6", 0},
        {"0,00009", 1},
        {"-0,000009", 0},
    };
    for (const auto& g : gevallen) {
        const GelezenGetal r = LeesTienduizendsten(g.tekst);
        EXPECT_EQ(r.lezing, Lezing::Goed) << g.tekst;
        EXPECT_EQ(r.tienduizendsten, g.tienduizendsten) << g.tekst;
    }
}

TEST(LeesTienduizendsten, EdgesOfSixtyFourBits) {
    const struct {
        std::string tekst;
        Lezing lezing;
        int64_t tienduizendsten;
    } gevallen[] = {
        {"922337203685477,5807", Lezing::Goed, Max64},
        {"922337203685477,5808", Lezing::BuitenBereik, 0},
        {"-922337203685477,5808", Lezing::Goed, Min64},
        {"-922337203685477,5809", Lezing::BuitenBereik, 0},
        {"922337203685477,58065", Lezing::Goed, Max64 - 1},  // tie, down to even
        {"922337203685477,58075", Lezing::BuitenBereik, 0},  // tie, up to even: one past
        {"9223372036854775807E-4", Lezing::Goed, Max64},
        {"99999999999999999999", Lezing::BuitenBereik, 0},
        {"1E30", Lezing::BuitenBereik, 0},
        {"-1E30", Lezing::BuitenBereik, 0},
        {"9E14", Lezing::Goed, 9000000000000000000},
        {"1E15", Lezing::BuitenBereik, 0},
        // Scaled by 10^4 these reach 2^64 and more: twenty digits that a
        // 64-bit magnitude cannot hold.
        {"2E15", Lezing::BuitenBereik, 0},
        {"1844674407370955,1616", Lezing::BuitenBereik, 0},
        {"-1844674407370955,1616", Lezing::BuitenBereik, 0},
        {"1E0030", Lezing::BuitenBereik, 0},
        {"1E-30", Lezing::Goed, 0},
        {"1E99999999999999999999999999999999999999999", Lezing::BuitenBereik, 0},
        {"1E-99999999999999999999999999999999999999999", Lezing::Goed, 0},
        {"0E99999999999999999999999999999999999999999", Lezing::Goed, 0},
        {"1" + std::string(400, '0') + "E-400", Lezing::Goed, 10000},
        {"0," + std::string(400, '0') + "1E404", Lezing::Goed, 10000000},
        {"1" + std::string(400, '0'), Lezing::BuitenBereik, 0},
        {"0," + std::string(100000, '7'), Lezing::Goed, 7778},
    };
    for (const auto& g : gevallen) {
        const GelezenGetal r = LeesTienduizendsten(g.tekst);
        EXPECT_EQ(r.lezing, g.lezing) << g.tekst.substr(0, 60);
        if (g.lezing == Lezing::Goed) {
            EXPECT_EQ(r.tienduizendsten, g.tienduizendsten) << g.tekst.substr(0, 60);
        }
        EXPECT_FALSE(IsOngeldigGetal(g.tekst)) << "a number, however large: " << g.tekst.substr(0, 60);
    }
}

TEST(GeheelGetal, OnlySignAndDigits) {
    for (const char* t : {"0", "12", "+12", "-12", "-0", "007", "999999"}) {
        EXPECT_TRUE(IsGeheelGetal(t)) << t;
        EXPECT_TRUE(IsAanvaard(t)) << t;
    }
    for (const char* t : {"", "+", "-", " 12", "12 ", "1 2", "12,5", "12,", ",", "1e3", "1E0", "+-1", "\xD9\xA3"}) {
        EXPECT_FALSE(IsGeheelGetal(t)) << t;
        EXPECT_FALSE(IsAanvaard(t)) << t;
    }
}

TEST(GeheelGetal, ReadsWithinThirtyTwoBits) {
    const struct {
        std::string tekst;
        std::optional<int32_t> waarde;
    } gevallen[] = {
        {"42", 42},
        {"+7", 7},
        {"-5", -5},
        {"-0", 0},
        {"000000000000000000000000042", 42},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"2147483648", std::nullopt},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"-2147483649", std::nullopt},
        {std::string(300, '9'), std::nullopt},
        {"", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1,0", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(LeesGeheelGetal(g.tekst), g.waarde) << g.tekst.substr(0, 20);
}

TEST(Bijgesneden, RemovesBlanksAndControlsAtBothEndsOnly) {
    const struct {
        std::string tekst;
        std::string uit;
    } gevallen[] = {
        {" 50 ", "50"},
        {"\t\r\n50\x01\x1f", "50"},
        {" a b ", "a b"},
        {"", ""},
        {"  \t ", ""},
        {std::string("\0"
                     "5",
                     2),
         "5"},
        {"\xC3\xA9 ", "\xC3\xA9"},  // é stays: its bytes are above 0x7F
        {"\xC2\xA0"
         "5\xC2\xA0",
         "\xC2\xA0"
         "5\xC2\xA0"},  // so does a no-break space
        {"\x7f"
         "5",
         "\x7f"
         "5"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Bijgesneden(g.tekst), g.uit);
}

}  // namespace
}  // namespace tallomat
