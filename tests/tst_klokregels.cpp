// SPDX-License-Identifier: GPL-3.0-or-later
// The session clock as values: the end of a session, the end test and the
// remaining time as the clock shows it.
#include <gtest/gtest.h>

#include "session/klokregels.h"

using namespace tallomat;

namespace {
QDateTime Om(int jaar, int maand, int dag, int uur, int min, int sec, int ms = 0) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, min, sec, ms));
}
}  // namespace

TEST(SessieEinde, HeleMinutenExactErbij) {
    const QDateTime start = Om(2026, 3, 2, 10, 15, 7, 250);
    EXPECT_EQ(start.msecsTo(EindVanSessie(start, 1)), 60'000);
    EXPECT_EQ(start.msecsTo(EindVanSessie(start, 999)), 999LL * 60'000);
    // Past midnight the date moves on with the time.
    EXPECT_EQ(EindVanSessie(Om(2026, 12, 31, 23, 59, 30), 1), Om(2027, 1, 1, 0, 0, 30));
}

TEST(SessieEinde, TijdOpVanafEenMillisecondeNaHetEinde) {
    const QDateTime eind = Om(2026, 3, 2, 10, 16, 0);
    EXPECT_FALSE(IsTijdOp(eind.addSecs(-1), eind));
    EXPECT_FALSE(IsTijdOp(eind.addMSecs(-1), eind));
    EXPECT_FALSE(IsTijdOp(eind, eind));
    EXPECT_TRUE(IsTijdOp(eind.addMSecs(1), eind));
    EXPECT_TRUE(IsTijdOp(eind.addDays(1), eind));
}

TEST(SessieEinde, OverMiddernachtTeltDeDatumMee) {
    // By the time of day alone 23:59:59 lies after 00:00:30.
    const QDateTime eind = EindVanSessie(Om(2026, 12, 31, 23, 59, 30), 1);
    EXPECT_FALSE(IsTijdOp(Om(2026, 12, 31, 23, 59, 59), eind));
    EXPECT_FALSE(IsTijdOp(Om(2027, 1, 1, 0, 0, 30), eind));
    EXPECT_TRUE(IsTijdOp(Om(2027, 1, 1, 0, 0, 30, 1), eind));
}

TEST(KlokFormaat, TijdzoneEnHaarScheidingVerdwijnen) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"h:mm:ss AP, t", "h:mm:ss AP"},
        {"HH:mm:ss (t)", "HH:mm:ss"},
        {"APh:mm:ss [t]", "APh:mm:ss"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"t APh:mm:ss", "APh:mm:ss"},
        {"H:mm:ss 'ч'. t", "H:mm:ss 'ч'."},
        // A t in quoted text is a letter, not the time zone.
        {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"},
        {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
        {"H 'it''s' mm t", "H 'it''s' mm"},
        {"HH:mm:ss", "HH:mm:ss"},
    };
    for (const auto& [formaat, verwacht] : gevallen)
        EXPECT_EQ(ZonderTijdzone(QString::fromUtf8(formaat)).toStdString(), verwacht) << formaat;
}

TEST(KlokTekst, RestAlsTijdstipInHeleSeconden) {
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    EXPECT_EQ(KlokTekst(0, nl), "00:00:00");
    EXPECT_EQ(KlokTekst(59'000, nl), "00:00:59");
    // The fraction is cut off, not rounded.
    EXPECT_EQ(KlokTekst(59'999, nl), "00:00:59");
    EXPECT_EQ(KlokTekst(999, nl), "00:00:00");
    EXPECT_EQ(KlokTekst(999LL * 60'000 - 1'000, nl), "16:38:59");
    EXPECT_EQ(KlokTekst(-1, nl), "00:00:00");
}

TEST(KlokTekst, VolgtDeLangeTijdnotatieVanDeGebruiker) {
    EXPECT_EQ(KlokTekst(59'000, QLocale::c()), "00:00:59");
    // The space before AM is the locale data's own: a plain one in Qt 6.4's,
    // a narrow no-break space (U+202F) in newer data such as Qt 6.8's. Which
    // one this Qt has shows in its short format, which the clock does not use.
    const QLocale vs(QLocale::English, QLocale::UnitedStates);
    const QString kort = vs.toString(QTime(1, 2), QLocale::ShortFormat);
    ASSERT_TRUE(kort == QStringLiteral("1:02 AM") || kort == QStringLiteral("1:02\u202FAM")) << kort.toStdString();
    EXPECT_EQ(KlokTekst(3'723'000, vs).toStdString(), (QStringLiteral("1:02:03") + kort.sliced(4)).toStdString());
    EXPECT_EQ(KlokTekst(3'723'000, QLocale(QLocale::Finnish, QLocale::Finland)), "1.02.03");
    EXPECT_EQ(KlokTekst(3'723'000, QLocale(QLocale::French, QLocale::Canada)), "01 h 02 min 03 s");
}
