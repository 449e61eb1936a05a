// SPDX-License-Identifier: GPL-3.0-or-later
// The minutes field of the timed session driven with real clicks and keys:
// what each entry leaves in the field, whether START shows, and a START that
// cannot read the field.
#include "tests/sessievenster.h"

class TstMinutenveld : public QObject {
    Q_OBJECT

private slots:
    void minutenveld_data() {
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<bool>("metEnter");  // else left with a click elsewhere
        QTest::addColumn<QString>("veld");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("nieuweReeks");
        // Before each row the field holds 5 (START shown) and the series is at 2.
        QTest::newRow("5") << "5" << false << "5" << true << true;
        QTest::newRow("7 met blanco's") << " 7 " << false << "7" << true << true;
        QTest::newRow("0") << "0" << false << "0" << false << true;
        QTest::newRow("-3") << "-3" << false << "-3" << false << true;
        QTest::newRow("leeg") << "" << false << "0" << false << true;
        QTest::newRow("alleen blanco's") << "   " << false << "5" << true << false;
        QTest::newRow("letters") << "abc" << false << "5" << true << false;
        QTest::newRow("2,5") << "2,5" << false << "5" << true << false;
        QTest::newRow("exponent") << "1e1" << false << "5" << true << false;
        QTest::newRow("Enter 7") << "7" << true << "7" << true << true;
        QTest::newRow("Enter 0") << "0" << true << "0" << false << true;
        QTest::newRow("Enter -3") << "-3" << true << "-3" << false << true;
        QTest::newRow("Enter letters") << "abc" << true << "5" << true << true;
        QTest::newRow("Enter 2,5") << "2,5" << true << "5" << true << true;
        QTest::newRow("Enter leeg") << "" << true << "5" << true << true;
    }
    void minutenveld() {
        QFETCH(QString, invoer);
        QFETCH(bool, metEnter);
        QFETCH(QString, veld);
        QFETCH(bool, start);
        QFETCH(bool, nieuweReeks);
        Sessie s;
        QVERIFY(s.Start());
        s.ZetMinuten("5");
        QVERIFY(!s.Verborgen("Startknop"));
        s.VolgendeNaControle();
        QCOMPARE(s.Tekst("Reeksteller"), QString("2"));
        s.Controleer();
        s.LaatLos();
        QVERIFY(!s.Verborgen("VolgendeOefening"));

        s.KlikMinuten();
        QCOMPARE(s.Focus(), s.Minuten());
        QVERIFY(s.Minuten()->text().isEmpty());
        QVERIFY(s.Verborgen("VolgendeOefening"));
        s.Typ(invoer);
        metEnter ? s.Toets(Qt::Key_Return) : s.Verlaat();
        QCOMPARE(s.Minuten()->text(), veld);
        QCOMPARE(!s.Verborgen("Startknop"), start);
        QCOMPARE(s.Tekst("Reeksteller"), QString(nieuweReeks ? "1" : "2"));
        QCOMPARE(s.FocusKolom(), 11);
        QVERIFY(!s.form->HuidigeKlokLoopt());
    }

    // A click from another settings field into the minutes field: that
    // field's leave steps draw and move the focus to the answer row before
    // the minutes field was entered, so it must not run leave steps of its
    // own (they would draw once more).
    void minutenveldDatNietBinnenkwamWordtNietVerlaten() {
        Sessie s;
        QVERIFY(s.Start());
        s.KlikOp("MaximumAftrektal");
        s.Typ("50");
        s.toeval.Voeg({30, 4});  // 30 - 5
        s.KlikOp("TimerMinuten");
        QCOMPARE(s.W<QLineEdit>("MaximumAftrektal")->text(), QString("50"));
        QCOMPARE(s.Tekst("AftrektalDisplay"), QString("30"));
        QCOMPARE(s.Tekst("AftrekkerDisplay"), QString("5"));
        QCOMPARE(s.Focus(), s.Minuten());
        QVERIFY(s.Minuten()->text().isEmpty());
        QVERIFY(s.Verborgen("VolgendeOefening"));
        s.Typ("2");
        s.Verlaat();
        QVERIFY(!s.Verborgen("Startknop"));
    }

    // Two clicks into the field save what the first left in it: nothing. A
    // rejected entry then brings that back and START cannot read it.
    void startMetOnleesbareMinuten() {
        Sessie s;
        QVERIFY(s.Start());
        s.ZetMinuten("5");
        s.KlikMinuten();
        s.KlikMinuten();
        s.Typ("ab");
        s.Verlaat();
        QCOMPARE(s.Minuten()->text(), QString());
        QVERIFY(!s.Verborgen("Startknop"));
        s.VolgendeNaControle();

        Meldingen meldingen;
        s.Klik("Startknop");
        QCOMPARE(meldingen.gezien.size(), 1);
        QVERIFY(!s.form->HuidigeKlokLoopt());
        QVERIFY(!s.Verborgen("Startknop"));
        QVERIFY(s.Verborgen("KlokVenster"));
        QVERIFY(s.Verborgen("OKKnop1"));
        QVERIFY(s.W("Instellingen")->isEnabled());
        // START drew its exercise and series before the reading failed.
        QCOMPARE(s.Tekst("Reeksteller"), QString("1"));

        // An accepted entry clears the state.
        s.ZetMinuten("1");
        QVERIFY(s.StartSessie());
        VerwachtLopend(s);
    }
};

QTEST_MAIN(TstMinutenveld)
#include "tst_minutenveld.moc"
