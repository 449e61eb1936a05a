// SPDX-License-Identifier: GPL-3.0-or-later
// What the settings fields make of their text, without a window: above all
// the paths that stop at a text that does not read, and which text that is.
#include <gtest/gtest.h>

#include "settings/instellingenregels.h"

using namespace tallomat;

namespace {

using Regel = Afloop (*)(std::string_view tekst, std::string_view bewaard, std::string_view ander);

Afloop Aftrektal(std::string_view t, std::string_view b, std::string_view) { return AftrektalVastleggen(t, b); }
Afloop Decimalen(std::string_view t, std::string_view b, std::string_view) { return DecimalenVastleggen(t, b); }
Afloop DecimalenUit(std::string_view t, std::string_view b, std::string_view) { return DecimalenVerlaten(t, b); }

struct Geval {
    const char* regel;
    Regel f;
    const char* tekst;
    const char* bewaard;
    const char* ander;  // the other limit field's text
    const char* veld;
    const char* aftrekker;  // nullptr: the subtrahend field is left alone
    bool nieuw;
    const char* onleesbaar;  // nullptr: nothing failed to read
};

const Geval Gevallen[] = {
    // Commit of the minuend limit: trimmed, control characters included.
    {"AftrektalVastleggen", Aftrektal, " 50\t", "100", "", "50", nullptr, true, nullptr},
    {"AftrektalVastleggen", Aftrektal, "0", "100", "", "100", nullptr, true, nullptr},
    {"AftrektalVastleggen", Aftrektal, "1000000", "100", "", "100", nullptr, true, nullptr},
    {"AftrektalVastleggen", Aftrektal, "x", "-", "", "-", nullptr, false, "-"},
    {"AftrektalVastleggen", Aftrektal, "", "", "", "", nullptr, false, ""},
    // Leaving it.
    {"AftrektalVerlaten", AftrektalVerlaten, "\t ", "100", "20", "10", "10", true, nullptr},
    {"AftrektalVerlaten", AftrektalVerlaten, "30", "100", "30", "30", nullptr, true, nullptr},
    {"AftrektalVerlaten", AftrektalVerlaten, "30", "100", "31", "30", "30", true, nullptr},
    {"AftrektalVerlaten", AftrektalVerlaten, "0", "100", "20", "100", nullptr, false, nullptr},
    {"AftrektalVerlaten", AftrektalVerlaten, "x", "", "20", "", nullptr, false, nullptr},
    {"AftrektalVerlaten", AftrektalVerlaten, "50", "100", "-", "50", nullptr, false, "-"},
    {"AftrektalVerlaten", AftrektalVerlaten, "100", "100", "-", "100", nullptr, false, nullptr},
    // Commit of the subtrahend limit.
    {"AftrekkerVastleggen", AftrekkerVastleggen, "0", "20", "100", "100", nullptr, true, nullptr},
    {"AftrekkerVastleggen", AftrekkerVastleggen, " 7 ", "20", "100", "7", nullptr, true, nullptr},
    {"AftrekkerVastleggen", AftrekkerVastleggen, "x", "+", "100", "+", nullptr, false, "+"},
    {"AftrekkerVastleggen", AftrekkerVastleggen, "30", "20", "abc", "30", nullptr, false, "abc"},
    // Leaving it: the empty test comes before the trim.
    {"AftrekkerVerlaten", AftrekkerVerlaten, "", "20", "7", "7", nullptr, true, nullptr},
    {"AftrekkerVerlaten", AftrekkerVerlaten, "  ", "20", "100", "20", nullptr, false, nullptr},
    {"AftrekkerVerlaten", AftrekkerVerlaten, "", "20", "-", "10", nullptr, false, "-"},
    {"AftrekkerVerlaten", AftrekkerVerlaten, "10", "10", "-", "10", nullptr, false, nullptr},
    // The decimals field: no trimming, the saved text for everything else.
    {"DecimalenVastleggen", Decimalen, "7", "2", "", "2", nullptr, true, nullptr},
    {"DecimalenVastleggen", Decimalen, " ", "0", "", "0", nullptr, true, nullptr},
    {"DecimalenVastleggen", Decimalen, "", "", "", "", nullptr, false, ""},
    {"DecimalenVerlaten", DecimalenUit, "3", "0", "", "3", nullptr, true, nullptr},
    {"DecimalenVerlaten", DecimalenUit, "7", "2", "", "2", nullptr, false, nullptr},
    {"DecimalenVerlaten", DecimalenUit, "x", "", "", "", nullptr, false, nullptr},
};

}  // namespace

TEST(Instellingenregels, TekstenTerugvalEnOnleesbareTeksten) {
    for (const Geval& g : Gevallen) {
        const Afloop a = g.f(g.tekst, g.bewaard, g.ander);
        const std::string wat = std::string(g.regel) + "(\"" + g.tekst + "\", saved \"" + g.bewaard + "\", other \"" +
                                g.ander + "\")";
        EXPECT_EQ(a.veld, g.veld) << wat;
        EXPECT_EQ(a.aftrekker.has_value(), g.aftrekker != nullptr) << wat;
        if (a.aftrekker && g.aftrekker) {
            EXPECT_EQ(*a.aftrekker, g.aftrekker) << wat;
        }
        EXPECT_EQ(a.nieuweOefening, g.nieuw) << wat;
        EXPECT_EQ(a.onleesbaar.has_value(), g.onleesbaar != nullptr) << wat;
        if (a.onleesbaar && g.onleesbaar) {
            EXPECT_EQ(*a.onleesbaar, g.onleesbaar) << wat;
        }
    }
}
