// SPDX-License-Identifier: GPL-3.0-or-later
// The session clock reads the user's language from Qt's locale data and
// writes the time itself: in every language Qt knows, it must write what Qt
// would, for the long format and for the other ways a format names the
// half of the day.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTime>
#include <vector>

#include "session/kloknotatie.h"

namespace {

struct Tijd {
    int uur, minuut, seconde;
};
constexpr Tijd Tijden[] = {{0, 0, 0}, {1, 2, 3}, {11, 59, 59}, {12, 0, 7}, {13, 45, 30}, {23, 59, 59}};

std::int64_t Ms(const Tijd& t) { return ((t.uur * 60LL + t.minuut) * 60 + t.seconde) * 1000; }

}  // namespace

TEST(Kloknotatie, ZoalsQtInElkeTaal) {
    const char* const andereFormaten[] = {"hh:mm:ss ap", "h:mm Ap", "aP h 'uur''s' zzz"};
    int talen = 0;
    for (const QLocale& taal :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        ++talen;
        std::vector<tallomat::Tijdnotatie> notaties{TijdnotatieVan(taal)};
        for (const char* formaat : andereFormaten) {
            notaties.push_back(notaties.front());
            notaties.back().formaat = formaat;
        }
        for (const tallomat::Tijdnotatie& notatie : notaties) {
            const QString formaat = QString::fromStdString(tallomat::ZonderTijdzone(notatie.formaat));
            for (const Tijd& t : Tijden)
                ASSERT_EQ(tallomat::KlokTekst(Ms(t), notatie),
                          taal.toString(QTime(t.uur, t.minuut, t.seconde), formaat).toStdString())
                    << taal.name().toStdString() << " " << notatie.formaat;
        }
    }
    EXPECT_GT(talen, 100);
}
