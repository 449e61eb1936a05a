// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window for the timed-session tests, and the two states a session goes
// between.

#include <QTimer>

#include "tests/venstertest.h"

// The test gives the clock's ticks itself.
struct Sessie : Venster {
    QLineEdit* Minuten() const { return W<QLineEdit>("TimerMinuten"); }
    void KlikMinuten() { QTest::mouseClick(Minuten(), Qt::LeftButton); }
    void ZetMinuten(const QString& tekst) {
        KlikMinuten();
        Typ(tekst);
        Verlaat();
    }
    // Starts a session and takes the real timer out of the way once it is
    // seen running, so only the test's ticks count.
    bool StartSessie() {
        Klik("Startknop");
        QTimer& t = form->Timer1();
        if (!t.isActive())
            return false;
        if (!geparkeerd && (t.interval() != 1000 || t.timerType() != Qt::PreciseTimer))
            return false;
        t.setInterval(24 * 3600 * 1000);
        geparkeerd = true;
        return true;
    }
    bool geparkeerd = false;
    void TikNa(qint64 ms) {
        klok.nu = klok.nu.addMSecs(ms);
        form->Tik();
    }
    void BeantwoordGoed() {
        QString tekst = QString::number(form->HuidigeOefening().VerschilWaarde / 10000);
        std::reverse(tekst.begin(), tekst.end());
        Typ(tekst);
    }
    void BeantwoordFout() { Typ("x"); }
    bool Verborgen(const char* naam) const { return W(naam)->isHidden(); }
};

// Running: clock and RESET shown, START hidden, the settings locked.
inline void VerwachtLopend(const Sessie& s) {
    QVERIFY(s.form->HuidigeKlokLoopt());
    QVERIFY(!s.Verborgen("KlokVenster"));
    QVERIFY(!s.Verborgen("OKKnop1"));
    QVERIFY(s.Verborgen("Startknop"));
    QVERIFY(s.Verborgen("Panel3"));
    QVERIFY(!s.W("Instellingen")->isEnabled());
    QVERIFY(s.W("Panel1")->isEnabled());
}
// Back to untimed: as after start-up, with a fresh series.
inline void VerwachtOngetimed(const Sessie& s) {
    QVERIFY(s.Verborgen("KlokVenster"));
    QVERIFY(s.Verborgen("OKKnop1"));
    QVERIFY(s.Verborgen("Startknop"));
    QVERIFY(s.Verborgen("Panel3"));
    QVERIFY(!s.Verborgen("Kontroleer"));
    QVERIFY(s.W("Instellingen")->isEnabled());
    QVERIFY(s.W("Panel1")->isEnabled());
    QCOMPARE(s.Minuten()->text(), QString("0"));
    QCOMPARE(s.Tekst("Reeksteller"), QString("1"));
    QCOMPARE(s.Tekst("Label6"), QString("0"));
    QCOMPARE(s.Tekst("Label8"), QString("1"));
    QCOMPARE(s.FocusKolom(), 11);
}
