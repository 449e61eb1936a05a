// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of seeded random events against the real window; after every one
// the window must still be in a state a pupil can work with.
//   TALLOMAT_ZAAD            seed (default: fixed)
//   TALLOMAT_GEBEURTENISSEN  number of events (default 2500)
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <random>

#include "engine/tests/invarianten.h"
#include "tests/venstertest.h"

namespace {

// A settings field's limit when its text is a plain whole number within the
// field's range; none (the range's end) otherwise, where the exercise need
// only keep the range.
int Grens(const QString& tekst, int hoogste) {
    // Becomes true only if the whole text fits an int; toInt returns 0 on failure, which could not
    // be told from a typed 0.
    bool gelezen = false;
    const int waarde = tekst.toInt(&gelezen);
    // Stricter than toInt, which also reads "+8". The test for empty text is needed because all_of
    // is true for an empty range.
    const bool cijfers =
        !tekst.isEmpty() && std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isDigit(); });
    // With a hoogste of 4, "2" gives 2, while "7" and "12,5" both give 4, the loosest limit.
    return cijfers && gelezen && waarde >= 0 && waarde <= hoogste ? waarde : hoogste;
}

// Targets for clicks and mouse moves, panels and labels among them. Every name must exist in the
// window, since the widget found is used without a null check. Adding or removing a name changes
// what an old seed replays, because the draw is taken modulo the length of this list.
const char* const Bedieningen[] = {
    "Kontroleer",
    "VolgendeOefening",
    "Wis1",
    "Tot1",
    "Tot2",
    "Tot3",
    "Tot4",
    "Tot5",
    "Tot6",
    "Tot7",
    "Tot8",
    "Tot9",
    "Tot10",
    "Tot11",
    "MaximumAftrektal",
    "MaximumAftrekker",
    "CijfersNaDeKomma",
    "TimerMinuten",
    "Eenvoudig",
    "Hulpjes",
    "Startknop",
    "OKKnop1",
    "Image1",
    "OKKnop",
    "Help",
    "Panel1",
    "Panel2",
    "Instellingen",
    "groep2",
    "Label6",
    "Hulpje",
    "AftrektalDisplay",
    "Reeksteller",
};
const char* const Velden[] = {"MaximumAftrektal", "MaximumAftrekker", "CijfersNaDeKomma", "TimerMinuten"};
// Accepted values mixed with signs, a decimal comma, padding, letters and numbers just past a
// limit. "2" is listed twice and so comes up twice as often as the others.
const char* const Invoer[] = {"",     "0",   "1",   "2",   "3",      "4",       "7", "10", "50", "050", "-5", "+8",
                              "12,5", "1e3", "abc", " 9 ", "999999", "1000000", ",", "2",  "25", "999", "x1"};
const Qt::Key Toetsen[] = {Qt::Key_0,      Qt::Key_1,     Qt::Key_2,         Qt::Key_5,      Qt::Key_9,
                           Qt::Key_A,      Qt::Key_E,     Qt::Key_Space,     Qt::Key_Minus,  Qt::Key_Plus,
                           Qt::Key_Period, Qt::Key_Comma, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                           Qt::Key_Right,  Qt::Key_Tab,   Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape};
// Drawn with a literal kies(3) in two places below; a fourth button would never be chosen unless
// those change too.
const Qt::MouseButton Knoppen[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

}  // namespace

class TstWillekeur : public QObject {
    Q_OBJECT

private slots:
    // Sends one event at a time and then tests the window, stopping at the first broken rule so
    // that the report names the event that caused it.
    void willekeurigeGebeurtenissen() {
        // Text that is not a number reads as seed 0. The seed in use is printed on success as well
        // as on failure, so either run can be repeated.
        const quint64 zaad =
            qEnvironmentVariableIsSet("TALLOMAT_ZAAD") ? qEnvironmentVariable("TALLOMAT_ZAAD").toULongLong() : 20261214;
        const int aantal = qEnvironmentVariableIsSet("TALLOMAT_GEBEURTENISSEN")
                               ? qEnvironmentVariableIntValue("TALLOMAT_GEBEURTENISSEN")
                               : 2500;
        // The standard fixes this generator's output, so a seed gives the same numbers with every
        // standard library; the distribution classes give no such promise, and kies uses a plain
        // remainder.
        std::mt19937_64 rng(zaad);
        // Gives 0 up to n - 1; n must not be 0. Each call advances the one shared generator, so
        // adding, dropping or reordering a call changes everything that follows for a given seed.
        auto kies = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };

        Venster v;
        // Ten minutes before midnight, so the ticks below soon carry the clock into the next day.
        v.klok.nu = QDateTime(QDate(2026, 12, 14), QTime(23, 50));
        v.toeval.DaarnaGezaaid(zaad);

        // The exercise on screen keeps the limits its fields showed when it
        // was drawn.
        Grenzen grenzen;
        QString fout;
        int getrokken = 0, meestePunten = 0, uitslagen = 0;
        // Connected before Start so that an exercise drawn there is seen too. The lambda runs
        // during the signal, while the fields still show what the draw was based on; read after
        // the event, they might already hold something newer.
        connect(v.form.get(), &TForm1::OefeningGetrokken, this, [&] {
            ++getrokken;
            grenzen.aftrektal = Grens(v.W<QLineEdit>("MaximumAftrektal")->text(), tallomat::GrootsteMaxAftrektal);
            grenzen.aftrekker = Grens(v.W<QLineEdit>("MaximumAftrekker")->text(), tallomat::GrootsteMaxAftrektal);
            grenzen.decimalen = Grens(v.W<QLineEdit>("CijfersNaDeKomma")->text(), tallomat::GrootsteMaxDecimalen);
            grenzen.eenvoudig = v.W<QCheckBox>("Eenvoudig")->isChecked();
        });
        // The one error message of the program, answered as a pupil would.
        Meldingen meldingen;

        QVERIFY(v.Start());
        QString laatste;
        for (int i = 0; i < aantal && fout.isEmpty(); ++i) {
            // Taken before the event, so that only a change from hidden to visible counts as a
            // session ended, not each event while the results stay open.
            const bool uitslagVoor = v.W("Panel3")->isVisible();
            laatste = StuurGebeurtenis(v, kies);
            uitslagen += !uitslagVoor && v.W("Panel3")->isVisible();
            // Each check runs only if nothing failed before it, so the first message is kept. By
            // now grenzen already belongs to an exercise drawn during this event.
            if (fout.isEmpty())
                fout = BuitenGrenzen(v, grenzen);
            if (fout.isEmpty())
                fout = Controleer(v);
            meestePunten = std::max(meestePunten, v.form->HuidigePunten());
            if (!fout.isEmpty())
                fout = QStringLiteral("event %1 (%2), seed %3: %4").arg(i).arg(laatste).arg(zaad).arg(fout);
        }
        // Returns from the test on failure, so the summary below appears only for a complete run.
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        qInfo(
            "%d events, %d exercises drawn, at most %d points in a series, %d timed sessions "
            "ended, %d error messages answered, seed %llu",
            aantal, getrokken, meestePunten, uitslagen, static_cast<int>(meldingen.gezien.size()),
            static_cast<unsigned long long>(zaad));
    }

private:
    // A template because a lambda's type has no name. It returns a short description for the
    // failure report, or "nothing" if the control drawn cannot be used now and no event was sent.
    // Being under private and not private slots keeps Qt Test from running the helpers as tests.
    template <class Kies>
    QString StuurGebeurtenis(Venster& v, Kies& kies) {
        // Drawn on every call, also for the events that ignore it.
        QWidget* doel = v.W(Bedieningen[kies(std::size(Bedieningen))]);
        // Eleven equal shares: keys take three of them, the other events one each, and 9 falls to
        // the default.
        switch (kies(11)) {
        case 10: {
            // A pupil's round: clear, write the difference (or a wrong one),
            // check and move on.
            if (!v.W("Panel1")->isEnabled())
                return QStringLiteral("nothing");
            // Earlier events may have left digits in the row, which would mix with the answer.
            v.Klik("Wis1");
            QString tekst = QString::fromStdString(v.form->HuidigeOefening().VerschilTekst).trimmed();
            // One round in three is wrong: the last digit goes up by one, and 9 becomes 0, so 297
            // turns into 298 and 299 into 290. The trimmed text must not be empty here.
            if (kies(3) == 0)
                tekst[tekst.size() - 1] = tekst.back() == u'9' ? u'0' : QChar(tekst.back().unicode() + 1);
            // The row is filled from the right, so 297 is typed as 792; the description returned
            // shows it in that typed order.
            std::reverse(tekst.begin(), tekst.end());
            v.Typ(tekst);
            v.Controleer();
            v.LaatLos();
            v.Klik("VolgendeOefening");
            return QStringLiteral("round %1").arg(tekst);
        }
        case 0:
        case 1:
        case 2: {
            const Qt::Key t = Toetsen[kies(std::size(Toetsen))];
            v.Toets(t);
            return QStringLiteral("key %1").arg(t);
        }
        case 3: {
            // Only visibility is asked, so a disabled control can be clicked as well.
            if (!doel->isVisible())
                return QStringLiteral("nothing");
            QTest::mouseClick(doel, Knoppen[kies(3)]);
            return QStringLiteral("click %1").arg(doel->objectName());
        }
        case 4: {
            // Press and release apart, with a key in between now and then.
            const Qt::MouseButton knop = Knoppen[kies(3)];
            if (!v.W("Kontroleer")->isVisible())
                return QStringLiteral("nothing");
            v.Controleer(knop);
            if (kies(3) == 0)
                v.Toets(Toetsen[kies(std::size(Toetsen))]);
            // Has to be the button that was pressed, or the check would not be released.
            v.LaatLos(knop);
            return QStringLiteral("check");
        }
        case 5: {
            // A settings field: click into it, type, then Enter or leave by a click.
            QWidget* veld = v.W(Velden[kies(std::size(Velden))]);
            if (!veld->isVisible())
                return QStringLiteral("nothing");
            QTest::mouseClick(veld, Qt::LeftButton);
            if (kies(4) == 0)
                QTest::mouseClick(veld, Qt::LeftButton);  // a second click saves what stands there
            const QString tekst = QString::fromLatin1(Invoer[kies(std::size(Invoer))]);
            v.Typ(tekst);
            if (kies(2) == 0)
                v.Toets(Qt::Key_Return);
            else
                QTest::mouseClick(v.Vak(11), Qt::LeftButton);
            return QStringLiteral("field %1 '%2'").arg(veld->objectName(), tekst);
        }
        case 6: {
            const char* vak = kies(2) ? "Hulpjes" : "Eenvoudig";
            if (v.W(vak)->isEnabled())
                QTest::mouseClick(v.W(vak), Qt::LeftButton);
            return QStringLiteral("toggle %1").arg(QLatin1String(vak));
        }
        case 7: {
            // Time passes: sometimes a little, sometimes past any session's end.
            v.klok.nu = v.klok.nu.addMSecs(kies(4) == 0 ? 3'600'000 : static_cast<qint64>(kies(90'000)));
            v.form->Tik();
            return QStringLiteral("tick");
        }
        case 8: {
            QTest::mouseMove(doel);
            return QStringLiteral("move %1").arg(doel->objectName());
        }
        default: {
            // A short timed session from the minutes field.
            QWidget* veld = v.W("TimerMinuten");
            if (!veld->isVisible() || !veld->isEnabled())
                return QStringLiteral("nothing");
            QTest::mouseClick(veld, Qt::LeftButton);
            // One to three minutes, short enough for a later hour's jump to end the session.
            v.Typ(QString::number(1 + kies(3)));
            QTest::mouseClick(v.Vak(11), Qt::LeftButton);
            // Asked only after the click on the answer row, since leaving the minutes field can
            // change which buttons are shown.
            if (v.W("Startknop")->isVisible())
                QTest::mouseClick(v.W("Startknop"), Qt::LeftButton);
            return QStringLiteral("session");
        }
        }
    }

    // Only reads the window. Returns the first broken rule, or an empty text if all hold.
    static QString Controleer(const Venster& v) {
        const auto& o = v.form->HuidigeOefening();
        // The active column matters only while the row can be used. Its range is tested first, so
        // Vak is not asked for a box outside 1 to 11.
        if (v.W("Panel1")->isEnabled()) {
            const int actief = v.form->HuidigeActieveKolom();
            if (actief < 1 || actief > 11 || v.Vak(actief)->isHidden())
                return QStringLiteral("ActieveKolom %1 names no shown box").arg(actief);
        }
        // The row offers a box under every column the minuend or the
        // difference writes in, and none further left.
        int eerste = tallomat::AantalKolommen;
        // Walks from right to left, so the last assignment leaves the leftmost column in use;
        // column k is character k - 1. For 302 with difference 297, filling columns 9 to 11,
        // eerste ends as 9.
        for (int k = tallomat::AantalKolommen; k >= 1; --k)
            if (o.AftrektalTekst[k - 1] != ' ' || o.VerschilTekst[k - 1] != ' ')
                eerste = k;
        // Equality is the error here: a box must be hidden exactly when it lies left of eerste.
        // With eerste at 9, a visible box 8 or a hidden box 9 is reported.
        for (int k = 1; k <= tallomat::AantalKolommen; ++k)
            if (v.Vak(k)->isHidden() == (k >= eerste))
                return QStringLiteral("box %1 shown: %2, the numbers start in column %3")
                    .arg(k)
                    .arg(!v.Vak(k)->isHidden())
                    .arg(eerste);
        if (v.form->HuidigePunten() > v.form->HuidigeMaxPunten())
            return QStringLiteral("points %1 above maximum %2")
                .arg(v.form->HuidigePunten())
                .arg(v.form->HuidigeMaxPunten());
        const bool afgelopen = v.W("Panel3")->isVisible();
        // Each exercise can earn one point, so the counter and the maximum run together: both are
        // 2 at the second exercise. The rule is not applied while the results panel is open.
        if (!afgelopen && v.Tekst("Reeksteller") != QString::number(v.form->HuidigeMaxPunten()))
            return QStringLiteral("exercise number %1, maximum points %2")
                .arg(v.Tekst("Reeksteller"))
                .arg(v.form->HuidigeMaxPunten());
        if (v.Tekst("Label6") != QString::number(v.form->HuidigePunten()))
            return QStringLiteral("points panel shows %1, points are %2")
                .arg(v.Tekst("Label6"))
                .arg(v.form->HuidigePunten());
        // The result converts to bool and carries its own explanation, which is passed on as the
        // failure text.
        if (auto r = tallomat::test::IsGeldigeOefening(o); !r)
            return QString::fromStdString(r.message());
        return {};
    }
};

QTEST_MAIN(TstWillekeur)
#include "tst_willekeur.moc"
