// SPDX-License-Identifier: GPL-3.0-or-later
// The settings fields driven as a user does: a click into the field, real
// keys, and out again by Enter or a click into the answer row; what each field
// falls back to, and the exercises drawn within the new limits.
#include "tests/instellingenvenster.h"

// Drives the settings window with simulated clicks and keys, then compares the limits shown, the
// series counter, the focus and the exercise on screen with what is expected. Each test slot
// builds its own window, so no state passes from one row or test to the next; starting limits go
// in through Instellingen before Start. Slots ending in _data supply the rows for the slot of the
// same name. Redraws are measured by reading Oefeningen before an action and subtracting
// afterwards, and BuitenGrenzen checks an exercise against limits, giving an empty text when it
// fits.
class TstInstellingen : public QObject {
    Q_OBJECT

    static constexpr bool Enter = true;
    static constexpr bool Uit = false;  // left by a click into the answer row
    // The order matters: vanVeldNaarVeld indexes this array, its typed values and its expected
    // values with the same number from 0 to 3, so a change here must be made in those lists too.
    static constexpr const char* VierVelden[] = {"MaximumAftrektal", "MaximumAftrekker", "CijfersNaDeKomma",
                                                 "TimerMinuten"};

    // `toets` is the key that leaves the field, with its modifiers; none: a
    // click into the answer row.
    static void Rij(const char* naam, const char* veld, const char* begin, const char* invoer, QKeyCombination toets,
                    const char* na, int oefeningen) {
        // The stream order and types must match the addColumn calls in veldenVallenTerug_data. The
        // key and its modifiers travel as one int and are taken apart again with fromCombined.
        QTest::newRow(naam) << QByteArray(veld) << QString(begin) << QString(invoer) << toets.toCombined()
                            << QString(na) << oefeningen;
    }
    // Shorthand for plain Return or a click. A bare Qt::Key would also land in this overload,
    // because an enum converts to bool before it converts to QKeyCombination, and the row would
    // then press Return whatever key was named; keys with a modifier pick the other overload.
    static void Rij(const char* naam, const char* veld, const char* begin, const char* invoer, bool enter,
                    const char* na, int oefeningen) {
        // A default QKeyCombination holds Key_unknown, which the test reads as leaving by a click.
        Rij(naam, veld, begin, invoer, enter ? QKeyCombination(Qt::Key_Return) : QKeyCombination(), na, oefeningen);
    }

private slots:
    // Texts are "minuend|subtrahend|decimals" limits; `oefeningen` counts the
    // exercises drawn: a commit draws once, and the leave that runs inside it
    // draws once more when the text differs from the saved one.
    void veldenVallenTerug_data() {
        QTest::addColumn<QByteArray>("veld");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<int>("toets");
        QTest::addColumn<QString>("na");
        QTest::addColumn<int>("oefeningen");
        const char* A = "MaximumAftrektal";
        const char* S = "MaximumAftrekker";
        const char* D = "CijfersNaDeKomma";
        const char* B = "100|20|0";
        // The same input gives different counts by exit. The click draws once; Enter commits and
        // draws, and the leave inside it finds 999999 differing from the saved 100 and draws
        // again, hence 2 in the next row.
        Rij("aftrektal 999999", A, B, "999999", Uit, "999999|20|0", 1);
        Rij("aftrektal 999999 Enter", A, B, "999999", Enter, "999999|20|0", 2);
        Rij("aftrektal 999999 Enter van het rekenblok", A, B, "999999", Qt::KeypadModifier | Qt::Key_Enter,
            "999999|20|0", 2);
        // Enter with Ctrl or Shift commits nothing; the click that leaves the
        // field then does what a click does.
        Rij("aftrektal 999999 Ctrl+Enter", A, B, "999999", Qt::ControlModifier | Qt::Key_Return, "999999|20|0", 1);
        // The subtrahend may not exceed the minuend, so lowering the minuend to 1 pulls the 20
        // down to 1 as well.
        Rij("aftrektal 1 neemt de aftrekker mee", A, B, "1", Uit, "1|1|0", 1);
        Rij("aftrektal 0", A, B, "0", Uit, B, 0);
        Rij("aftrektal -5", A, B, "-5", Uit, B, 0);
        // Enter draws a new exercise even when the input is refused and the old text returns, so
        // refused rows expect 1 after Enter and 0 after a click.
        Rij("aftrektal 0 Enter", A, B, "0", Enter, B, 1);
        Rij("aftrektal -5 Enter", A, B, "-5", Enter, B, 1);
        // Leaving an empty minuend by a click sets 10, and the subtrahend of 20 is then cut to 10.
        // Enter on the empty field, two rows down, restores the saved 100 instead.
        Rij("aftrektal leeg wordt 10", A, B, "", Uit, "10|10|0", 1);
        Rij("aftrektal spaties worden 10", A, B, "   ", Uit, "10|10|0", 1);
        Rij("aftrektal leeg Enter", A, B, "", Enter, B, 1);
        Rij("aftrektal 50 tussen spaties", A, B, " 50 ", Uit, "50|20|0", 1);
        Rij("aftrektal 12,5", A, B, "12,5", Uit, B, 0);
        Rij("aftrektal abc", A, B, "abc", Uit, B, 0);
        Rij("aftrektal 1e3", A, B, "1e3", Uit, B, 0);
        Rij("aftrektal abc Enter", A, B, "abc", Enter, B, 1);
        // Change is judged on the text, not the number: 050 equals 50 in value, yet it counts as
        // new, stays as typed and draws an exercise.
        Rij("aftrektal 050 over 50", A, "50|20|0", "050", Uit, "050|20|0", 1);
        Rij("aftrektal 050 over 50 Enter", A, "50|20|0", "050", Enter, "050|20|0", 2);
        Rij("aftrektal ongewijzigd", A, "50|20|0", "50", Uit, "50|20|0", 0);
        Rij("aftrektal ongewijzigd Enter", A, "50|20|0", "50", Enter, "50|20|0", 1);
        Rij("aftrektal onder de aftrekker", A, "100|50|0", "30", Uit, "30|30|0", 1);
        Rij("aftrektal onder de aftrekker Enter", A, "100|50|0", "30", Enter, "30|30|0", 2);
        Rij("aftrektal leeg, lagere aftrekker blijft", A, "100|5|0", "", Uit, "10|5|0", 1);
        // Zero and negative subtrahends are not refused as they are for the minuend; they turn
        // into the largest value permitted, the minuend itself.
        Rij("aftrekker 0 neemt het aftrektal", S, B, "0", Uit, "100|100|0", 1);
        Rij("aftrekker 0 Enter", S, B, "0", Enter, "100|100|0", 2);
        Rij("aftrekker -5", S, B, "-5", Uit, "100|100|0", 1);
        Rij("aftrekker gelijk aan het aftrektal", S, B, "100", Uit, "100|100|0", 1);
        Rij("aftrekker boven het aftrektal", S, B, "101", Uit, "100|100|0", 1);
        Rij("aftrekker boven het aftrektal Enter", S, B, "101", Enter, "100|100|0", 2);
        Rij("aftrekker leeg wordt 10", S, B, "", Uit, "100|10|0", 1);
        // Two rules in sequence: empty becomes 10, and 10 is above the minuend 7, so 7 remains.
        Rij("aftrekker leeg boven het aftrektal", S, "7|5|0", "", Uit, "7|7|0", 1);
        // Spaces behave differently per field: here the saved text comes back without a draw,
        // while in the minuend field they become 10.
        Rij("aftrekker spaties geven de bewaarde tekst", S, B, "  ", Uit, B, 0);
        Rij("aftrekker leeg Enter", S, B, "", Enter, B, 1);
        Rij("aftrekker 7 tussen spaties", S, B, " 7 ", Uit, "100|7|0", 1);
        Rij("aftrekker 12,5", S, B, "12,5", Uit, B, 0);
        Rij("aftrekker abc Enter", S, B, "abc", Enter, B, 1);
        Rij("aftrekker ongewijzigd", S, B, "20", Uit, B, 0);
        Rij("aftrekker ongewijzigd Enter", S, B, "20", Enter, B, 1);
        // An unacceptable number of decimals returns to the value saved before, 0 here and 2 in
        // the row that starts from 2, and not to a fixed default.
        Rij("cijfers 7", D, B, "7", Uit, B, 0);
        Rij("cijfers 7 Enter", D, B, "7", Enter, B, 1);
        Rij("cijfers 7 over 2", D, "100|20|2", "7", Uit, "100|20|2", 0);
        Rij("cijfers leeg", D, B, "", Uit, B, 0);
        Rij("cijfers leeg Enter", D, B, "", Enter, B, 1);
        Rij("cijfers letter", D, B, "a", Uit, B, 0);
        Rij("cijfers spatie", D, B, " ", Uit, B, 0);
        Rij("cijfers spatie Enter", D, B, " ", Enter, B, 1);
        Rij("cijfers komma", D, B, ",", Uit, B, 0);
        Rij("cijfers 3", D, B, "3", Uit, "100|20|3", 1);
        Rij("cijfers 3 Enter", D, B, "3", Enter, "100|20|3", 2);
        Rij("cijfers 3 Shift+Enter", D, B, "3", Qt::ShiftModifier | Qt::Key_Return, "100|20|3", 1);
        Rij("cijfers ongewijzigd", D, B, "0", Uit, B, 0);
    }
    void veldenVallenTerug() {
        QFETCH(QByteArray, veld);
        QFETCH(QString, begin);
        QFETCH(QString, invoer);
        QFETCH(int, toets);
        QFETCH(QString, na);
        QFETCH(int, oefeningen);
        Instellingenvenster v;
        const QStringList b = begin.split('|');
        v.Instellingen(b[0], b[1], b[2]);
        QVERIFY(v.Start());
        v.Klik("VolgendeOefening");  // exercise 2, so that a new series shows
        // Counted after the step to exercise 2, so that this draw stays out of the difference.
        const int voor = v.Oefeningen();
        v.Klik(veld);
        // Entering empties the field, so what is typed next replaces the old value instead of
        // being added to it.
        QCOMPARE(v.Veld(veld)->text(), QString());
        v.Typ(invoer);
        // The field takes any typed text, letters and minus signs included; correction comes at
        // the commit or the leave, not during typing.
        QCOMPARE(v.Veld(veld)->text(), invoer);
        const auto k = QKeyCombination::fromCombined(toets);
        if (k.key() == Qt::Key_unknown) {
            v.Verlaat();
        } else {
            QTest::keyClick(v.form->windowHandle(), k.key(), k.keyboardModifiers());
            // Enter on the number pad carries KeypadModifier by itself and must commit like
            // Return, so that flag is masked out. With Ctrl or Shift the text, the count and the
            // focus must all be untouched before the click that leaves.
            if (k.keyboardModifiers() & ~Qt::KeypadModifier) {
                QCOMPARE(v.Veld(veld)->text(), invoer);
                QCOMPARE(v.Oefeningen(), voor);
                QCOMPARE(v.Focus(), v.Veld(veld));
                v.Verlaat();
            }
        }
        QCOMPARE(v.Grenzen(), na);
        QCOMPARE(v.Oefeningen() - voor, oefeningen);
        // A draw starts a new series, which sets the counter back to 1; without one the window
        // stays at exercise 2.
        const QString reeks = oefeningen > 0 ? "1" : "2";
        QCOMPARE(v.Tekst("Reeksteller"), reeks);
        QCOMPARE(v.Tekst("Label8"), reeks);
        QCOMPARE(v.FocusKolom(), 11);
        QVERIFY(v.W("VolgendeOefening")->isHidden());
        QVERIFY(v.meldingen.gezien.isEmpty());
        const QStringList g = na.split('|');
        // toInt reads base 10, so an expected 050 is checked as the limit 50.
        const QString fout = BuitenGrenzen(v, {g[0].toInt(), g[1].toInt(), g[2].toInt(), false});
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    }

    // Straight from one field into another with real clicks: the field left
    // keeps its new value, and the clicked one falls back to the value that
    // stood in it, however it is left. A double-click counts as one click.
    void vanVeldNaarVeld_data() {
        QTest::addColumn<int>("van");  // -1: from the answer row
        QTest::addColumn<int>("naar");
        QTest::addColumn<bool>("dubbel");
        QTest::addColumn<bool>("enter");
        // Gives 12 ordered pairs of different fields, each left by Enter and by a click: 24 rows,
        // with 4 double-click rows after them.
        for (int van = 0; van < 4; ++van)
            for (int naar = 0; naar < 4; ++naar)
                if (van != naar)
                    for (bool enter : {Enter, Uit})
                        QTest::addRow("%s naar %s %s", VierVelden[van], VierVelden[naar], enter ? "Enter" : "uit")
                            << van << naar << false << enter;
        for (int naar = 0; naar < 4; ++naar)
            QTest::addRow("dubbelklik in %s", VierVelden[naar]) << -1 << naar << true << Uit;
    }
    void vanVeldNaarVeld() {
        QFETCH(int, van);
        QFETCH(int, naar);
        QFETCH(bool, dubbel);
        QFETCH(bool, enter);
        // Picked so that no value disturbs another field: a minuend of 50 stays above the
        // subtrahend 10, and a subtrahend of 5 stays below 100.
        const QStringList nieuw{"50", "5", "2", "3"};
        // The values of a window on which Instellingen was not called. Just the entry of the field
        // left is replaced: from field 0 to field 1 the expectation becomes 50, 10, 0, 0.
        QStringList verwacht{"100", "10", "0", "0"};
        Instellingenvenster v;
        QVERIFY(v.Start());
        if (van >= 0) {
            v.KlikOp(VierVelden[van]);
            v.Typ(nieuw[van]);
            verwacht[van] = nieuw[van];
        }
        dubbel ? v.DubbelKlikOp(VierVelden[naar]) : v.KlikOp(VierVelden[naar]);
        QCOMPARE(v.Focus(), v.Veld(VierVelden[naar]));
        QCOMPARE(v.Veld(VierVelden[naar])->text(), QString());
        // Not a number, so the field entered must return to its earlier value; an empty field
        // would follow other rules, such as becoming 10.
        v.Typ("x");
        enter ? v.Enter() : v.KlikOp("Tot11");
        QStringList getoond;
        for (const char* veld : VierVelden)
            getoond << v.Veld(veld)->text();
        QCOMPARE(getoond, verwacht);
        QVERIFY(v.meldingen.gezien.isEmpty());
        QCOMPARE(v.FocusKolom(), 11);
        for (int i = 0; i < 20; ++i) {
            const QString fout =
                BuitenGrenzen(v, {verwacht[0].toInt(), verwacht[1].toInt(), verwacht[2].toInt(), false});
            QVERIFY2(fout.isEmpty(), qPrintable(QString("exercise %1: %2").arg(i).arg(fout)));
            v.VolgendeNaControle();
        }
    }

    void vastleggenDanVerlatenLaatDeLaatsteOefeningStaan() {
        Instellingenvenster v;
        v.Instellingen("100", "20");
        QVERIFY(v.Start());
        v.Klik("Hulpjes");
        v.Klik("VolgendeOefening");
        v.Klik("MaximumAftrektal");
        v.Typ("50");
        // The commit draws 29 - 5, the leave inside it 40 - 7.
        v.toeval.Voeg({29, 4, 40, 6});
        // Read after the values are queued and before Enter, so the difference covers the commit
        // and the leave inside it.
        const int voor = v.Oefeningen();
        v.Enter();
        QCOMPARE(v.Oefeningen() - voor, 2);
        // All four queued values must be used up, which shows that the two draws took two values
        // each.
        QVERIFY(v.toeval.Opgebruikt());
        QCOMPARE(v.Tekst("AftrektalDisplay"), QString("40"));
        QCOMPARE(v.Tekst("AftrekkerDisplay"), QString("7"));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(v.ZichtbareKolommen(), (QList<int>{10, 11}));
        QCOMPARE(v.Tekst("Reeksteller"), QString("1"));
        QCOMPARE(v.Tekst("Label6"), QString("0"));
        QCOMPARE(v.Tekst("Label8"), QString("1"));
        QCOMPARE(v.FocusKolom(), 11);
        QCOMPARE(v.form->HuidigeActieveKolom(), 11);
        // The helpers stand over column 11 of the exercise that stayed.
        QVERIFY(v.W("Hulpje")->isVisible());
        // In 40 - 7 the units need a borrow, since 0 is less than 7; in 29 - 5 they do not. The
        // helper therefore belongs to the second exercise.
        QCOMPARE(v.Tekst("Hulpje"), QString("10"));
        QVERIFY(v.W("HulpjePijL")->isVisible());
        QCOMPARE(v.W("HulpjePijL")->x(), v.Vak(10)->x());
    }

    void binnenkomenVerbergtVolgendeOefeningTotDeControle_data() {
        QTest::addColumn<QByteArray>("veld");
        QTest::addColumn<QString>("waarde");
        QTest::newRow("aftrektal") << QByteArray("MaximumAftrektal") << "60";
        QTest::newRow("aftrekker") << QByteArray("MaximumAftrekker") << "7";
        QTest::newRow("cijfers") << QByteArray("CijfersNaDeKomma") << "2";
    }
    void binnenkomenVerbergtVolgendeOefeningTotDeControle() {
        QFETCH(QByteArray, veld);
        QFETCH(QString, waarde);
        Instellingenvenster v;
        QVERIFY(v.Start());
        QWidget* volgende = v.W("VolgendeOefening");
        QVERIFY(volgende->isVisible());
        v.Klik(veld);
        QVERIFY(volgende->isHidden());
        // The field is still empty here, so this leave may change the limit and draw; even then
        // the button must stay hidden.
        v.Verlaat();
        QVERIFY(volgende->isHidden());
        v.Leg(veld, waarde);
        QCOMPARE(v.Veld(veld)->text(), waarde);
        QVERIFY(volgende->isHidden());
        v.Controleer();
        QVERIFY(volgende->isVisible());
        v.LaatLos();
        QVERIFY(volgende->isVisible());
    }

    void eenvoudigAanEnUit() {
        Instellingenvenster v;
        v.Instellingen("100", "10", "3");
        QVERIFY(v.Start());
        v.VolgendeNaControle();
        v.Controleer();
        v.LaatLos();
        int voor = v.Oefeningen();
        v.Klik("Eenvoudig");
        QVERIFY(v.W<QCheckBox>("Eenvoudig")->isChecked());
        QVERIFY(v.W("CijfersNaDeKomma")->isHidden());
        QVERIFY(v.W("Label2")->isHidden());
        QCOMPARE(v.Oefeningen() - voor, 1);
        QCOMPARE(v.Tekst("Reeksteller"), QString("1"));
        QCOMPARE(v.Tekst("Label8"), QString("1"));
        QCOMPARE(v.FocusKolom(), 11);
        // A new series leaves the button as the check left it.
        QVERIFY(v.W("VolgendeOefening")->isVisible());
        QString fout = BuitenGrenzen(v, {100, 10, 3, true});
        QVERIFY2(fout.isEmpty(), qPrintable(fout));

        // This click hides the button again, which is why it is expected hidden after the box is
        // unticked below.
        v.Klik("VolgendeOefening");
        voor = v.Oefeningen();
        v.Klik("Eenvoudig");
        QVERIFY(!v.W<QCheckBox>("Eenvoudig")->isChecked());
        QVERIFY(v.W("CijfersNaDeKomma")->isVisible());
        QVERIFY(v.W("Label2")->isVisible());
        // The decimals field was hidden meanwhile but kept its 3, so unticking restores the old
        // limit.
        QCOMPARE(v.Grenzen(), QString("100|10|3"));
        QCOMPARE(v.Oefeningen() - voor, 1);
        QCOMPARE(v.Tekst("Reeksteller"), QString("1"));
        QCOMPARE(v.FocusKolom(), 11);
        QVERIFY(v.W("VolgendeOefening")->isHidden());
        fout = BuitenGrenzen(v, {100, 10, 3, false});
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    }

    // The window's own kind of source, seeded from the clock: every exercise
    // after the change keeps to the new limits, and reaches them.
    void veleOefeningenBinnenDeNieuweGrenzen_data() {
        QTest::addColumn<QStringList>("stappen");
        QTest::addColumn<int>("maxA");
        QTest::addColumn<int>("maxS");
        QTest::addColumn<int>("maxD");
        QTest::addColumn<bool>("eenvoudig");
        QTest::newRow("25, 7 en 3 decimalen")
            << QStringList{"MaximumAftrektal=25", "MaximumAftrekker=7", "CijfersNaDeKomma=3"} << 25 << 7 << 3 << false;
        // The starting subtrahend of 10 is above the new minuend, so it drops along and the
        // expected maxS is 2; the next row does the same with 1.
        QTest::newRow("aftrektal 2") << QStringList{"MaximumAftrektal=2"} << 2 << 2 << 0 << false;
        QTest::newRow("aftrektal 1") << QStringList{"MaximumAftrektal=1"} << 1 << 1 << 0 << false;
        // The decimals come before the tick because ticking Eenvoudig hides that field.
        QTest::newRow("eenvoudig 500 en 80")
            << QStringList{"CijfersNaDeKomma=4", "MaximumAftrektal=500", "MaximumAftrekker=80", "Eenvoudig"} << 500
            << 80 << 4 << true;
        QTest::newRow("eenvoudig weer uit")
            << QStringList{"CijfersNaDeKomma=2", "MaximumAftrektal=20", "Eenvoudig", "Eenvoudig"} << 20 << 10 << 2
            << false;
    }
    void veleOefeningenBinnenDeNieuweGrenzen() {
        QFETCH(QStringList, stappen);
        QFETCH(int, maxA);
        QFETCH(int, maxS);
        QFETCH(int, maxD);
        QFETCH(bool, eenvoudig);
        Instellingenvenster v;
        QVERIFY(v.Start());
        for (const QString& stap : stappen) {
            if (stap == "Eenvoudig") {
                v.Klik("Eenvoudig");
            } else {
                const QStringList d = stap.split('=');
                // The temporary byte array lives until the end of this statement, so the pointer
                // is valid during the call but must not be kept beyond it.
                v.Leg(d[0].toLatin1().constData(), d[1]);
            }
        }
        QCOMPARE(v.W<QCheckBox>("Eenvoudig")->isChecked(), eenvoudig);
        int grootsteA = 0;
        int meesteDecimalen = 0;
        // Round 0 checks the exercise left by the settings change itself; 300 further ones follow.
        for (int i = 0; i <= 300; ++i) {
            if (i > 0)
                v.VolgendeNaControle();
            const QString fout = BuitenGrenzen(v, {maxA, maxS, maxD, eenvoudig});
            QVERIFY2(fout.isEmpty(), qPrintable(QString("exercise %1: %2").arg(i).arg(fout)));
            const tallomat::Oefening& o = v.form->HuidigeOefening();
            // The value is scaled by 10000, so the division leaves the whole part: 24.5 is held as
            // 245000 and gives 24.
            grootsteA = std::max<int>(grootsteA, static_cast<int>(o.AftrektalWaarde / 10000));
            if (o.MetKomma)
                meesteDecimalen = std::max(meesteDecimalen, o.AantalDecimalen);
        }
        if (!eenvoudig) {
            // From a limit of 3 upward the largest whole part is one below it, 24 for 25, while
            // limits 1 and 2 are reached themselves. The test for equality relies on the many
            // draws hitting that top value.
            QCOMPARE(grootsteA, maxA >= 3 ? maxA - 1 : maxA);
            QCOMPARE(meesteDecimalen, maxD);
        }
        QVERIFY(v.meldingen.gezien.isEmpty());
    }

    // A middle-click pastes X11's primary selection into no settings field
    // and does not enter it: the field keeps its text, nothing is committed
    // when the pupil goes on, and the focus stays in the answer row. Made as
    // a pupil makes it: 5 typed in Tot11 and double-clicked there.
    void middenknopPlaktNietsInEenVeld_data() {
        QTest::addColumn<QByteArray>("veld");
        for (const char* veld : VierVelden)
            QTest::newRow(veld) << QByteArray(veld);
    }
    void middenknopPlaktNietsInEenVeld() {
        QFETCH(QByteArray, veld);
        // Stops the test early when X11 runs without a selection, as the middle-click would then
        // prove nothing.
        QVERIFY(!SelectieOntbreektOpX11());
        Instellingenvenster v;
        QVERIFY(v.Start());
        auto* w = v.W<QLineEdit>(veld.constData());
        const QString voor = w->text();
        v.Typ("5");
        v.DubbelKlikOp("Tot11");
        // Platforms without a primary selection skip this comparison but still run the rest.
        if (QGuiApplication::clipboard()->supportsSelection())
            QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QString("5"));
        QCOMPARE(v.Focus(), v.Vak(11));
        const int oefeningen = v.Oefeningen();
        QTest::mouseClick(v.form->windowHandle(), Qt::MiddleButton, {}, v.Midden(veld.constData()));
        QCOMPARE(w->text(), voor);
        QCOMPARE(v.Focus(), v.Vak(11));
        // Entering a settings field hides this button, so its being visible shows that the
        // middle-click did not enter the field.
        QVERIFY(v.W("VolgendeOefening")->isVisible());
        v.Verlaat();
        QCOMPARE(w->text(), voor);
        QCOMPARE(v.Oefeningen(), oefeningen);
        QVERIFY(v.meldingen.gezien.isEmpty());
    }
};

// Supplies main with the application object and runs the private slots; the moc include below is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstInstellingen)
#include "tst_instellingen.moc"
