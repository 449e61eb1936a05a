// SPDX-License-Identifier: GPL-3.0-or-later
// Settings texts that cannot be read: the one message they give, what stays
// on screen, and that another window taking the focus neither leaves nor
// enters a field.
#include "tests/instellingenvenster.h"

class TstInstellingenMeldingen : public QObject {
    Q_OBJECT

private slots:
    // A second click into a field saves what stands in it, here half typed
    // or nothing; a commit that falls back to it cannot read it.
    void mislukteLezingMeldtZonderNieuweOefening_data() {
        QTest::addColumn<QByteArray>("veld");
        QTest::addColumn<QString>("half");
        QTest::addColumn<QString>("dan");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("herstel");
        const QString leeg = "Een leeg vak is geen geldig geheel getal.";
        QTest::newRow("aftrektal half getypt") << QByteArray("MaximumAftrektal") << "-"
                                               << "x"
                                               << "\"-\" is geen geldig geheel getal."
                                               << "40";
        QTest::newRow("aftrektal leeg") << QByteArray("MaximumAftrektal") << ""
                                        << "" << leeg << "40";
        QTest::newRow("aftrekker half getypt") << QByteArray("MaximumAftrekker") << "+"
                                               << "a"
                                               << "\"+\" is geen geldig geheel getal."
                                               << "15";
        QTest::newRow("cijfers leeg") << QByteArray("CijfersNaDeKomma") << ""
                                      << "" << leeg << "3";
    }
    void mislukteLezingMeldtZonderNieuweOefening() {
        QFETCH(QByteArray, veld);
        QFETCH(QString, half);
        QFETCH(QString, dan);
        QFETCH(QString, melding);
        QFETCH(QString, herstel);
        Instellingenvenster v;
        QVERIFY(v.Start());
        v.Klik("VolgendeOefening");
        const int voor = v.Oefeningen();
        v.Klik(veld);
        v.Typ(half);
        v.Klik(veld);
        v.Typ(dan);
        QStringList verwacht = v.Grenzen().split('|');
        verwacht[QStringList{"MaximumAftrektal", "MaximumAftrekker", "CijfersNaDeKomma"}.indexOf(veld)] = half;
        v.Enter();
        QCOMPARE(v.meldingen.gezien.size(), 1);
        QCOMPARE(v.meldingen.gezien[0].titel, QString("Tallomat"));
        QCOMPARE(v.meldingen.gezien[0].tekst, melding);
        QCOMPARE(v.meldingen.gezien[0].icoon, QMessageBox::Warning);
        QCOMPARE(v.Grenzen(), verwacht.join('|'));
        QCOMPARE(v.Oefeningen(), voor);
        QCOMPARE(v.Tekst("Reeksteller"), QString("2"));
        // The box took the focus away and gave it back, with no leave or entry.
        QVERIFY(QTest::qWaitForWindowActive(v.form.get()));
        QCOMPARE(QApplication::focusWidget(), v.Veld(veld));
        QCOMPARE(v.Grenzen(), verwacht.join('|'));
        QCOMPARE(v.Oefeningen(), voor);

        // Enter held down: one press is one commit, its repeats commit nothing.
        QTest::keyPress(v.form->windowHandle(), Qt::Key_Return);
        for (int i = 0; i < 3; ++i)
            QTest::simulateEvent(v.form->windowHandle(), true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                                 true);
        QTest::keyRelease(v.form->windowHandle(), Qt::Key_Return);
        QCOMPARE(v.meldingen.gezien.size(), 2);
        QCOMPARE(v.Oefeningen(), voor);
        QVERIFY(QTest::qWaitForWindowActive(v.form.get()));
        QCOMPARE(QApplication::focusWidget(), v.Veld(veld));

        // An accepted value clears the state; its leave still runs inside
        // the commit.
        v.Leg(veld, herstel);
        QCOMPARE(v.Veld(veld)->text(), herstel);
        QCOMPARE(v.Oefeningen() - voor, 2);
        QCOMPARE(v.Tekst("Reeksteller"), QString("1"));
        QCOMPARE(v.FocusKolom(), 11);
        QCOMPARE(v.meldingen.gezien.size(), 2);
    }

    void onleesbareGrensBijVerlatenEnBijNieuweOefening() {
        Instellingenvenster v;
        v.Instellingen("100", "20");
        QVERIFY(v.Start());
        // Left with letters, the field takes back the half-typed text its
        // second click saved; leaving reads nothing, so nothing is reported.
        v.Klik("MaximumAftrekker");
        v.Typ("-");
        v.Klik("MaximumAftrekker");
        v.Typ("x");
        v.Verlaat();
        QCOMPARE(v.Grenzen(), QString("100|-|0"));
        QVERIFY(v.meldingen.gezien.isEmpty());

        // Leaving the minuend field with a change reads the subtrahend limit.
        const int voor = v.Oefeningen();
        v.Klik("MaximumAftrektal");
        v.Typ("50");
        v.Verlaat();
        QCOMPARE(v.meldingen.gezien.size(), 1);
        QCOMPARE(v.meldingen.gezien[0].tekst, QString("\"-\" is geen geldig geheel getal."));
        QCOMPARE(v.Grenzen(), QString("50|-|0"));
        QCOMPARE(v.Oefeningen(), voor);
        QCOMPARE(v.FocusKolom(), 11);

        // New exercises read the unreadable limit as its initial value 10,
        // within the minuend limit that does read.
        for (int i = 0; i < 100; ++i) {
            v.VolgendeNaControle();
            const QString fout = BuitenGrenzen(v, {50, 10, 0, false});
            QVERIFY2(fout.isEmpty(), qPrintable(fout));
        }
        QCOMPARE(v.meldingen.gezien.size(), 1);

        v.Leg("MaximumAftrekker", "30");
        QCOMPARE(v.Grenzen(), QString("50|30|0"));
        QCOMPARE(v.meldingen.gezien.size(), 1);
    }

    // Another window taking over and giving back the focus is neither
    // leaving nor entering the field.
    void vensterwisselIsGeenVerlatenOfBinnenkomen_data() {
        QTest::addColumn<QByteArray>("veld");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("bewaard");
        QTest::newRow("aftrektal") << QByteArray("MaximumAftrektal") << "5x"
                                   << "100";
        QTest::newRow("aftrekker") << QByteArray("MaximumAftrekker") << "5x"
                                   << "10";
        QTest::newRow("cijfers") << QByteArray("CijfersNaDeKomma") << "x"
                                 << "0";
    }
    void vensterwisselIsGeenVerlatenOfBinnenkomen() {
        QFETCH(QByteArray, veld);
        QFETCH(QString, getypt);
        QFETCH(QString, bewaard);
        Instellingenvenster v;
        QVERIFY(v.Start());
        v.Klik(veld);
        v.Typ(getypt);
        const int voor = v.Oefeningen();

        QWidget ander;
        ander.resize(200, 100);
        ander.show();
        ander.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ander));
        QCOMPARE(v.Veld(veld)->text(), getypt);
        QCOMPARE(v.form->focusWidget(), v.Veld(veld));

        v.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v.form.get()));
        QCOMPARE(QApplication::focusWidget(), v.Veld(veld));
        QCOMPARE(v.Veld(veld)->text(), getypt);
        QCOMPARE(v.Oefeningen(), voor);

        // The fallback is still what the click saved: an entry on the way
        // back would have saved the typed text instead.
        v.Verlaat();
        QCOMPARE(v.Veld(veld)->text(), bewaard);
        QCOMPARE(v.Oefeningen(), voor);
    }
};

QTEST_MAIN(TstInstellingenMeldingen)
#include "tst_instellingenmeldingen.moc"
