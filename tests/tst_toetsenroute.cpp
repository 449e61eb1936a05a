// SPDX-License-Identifier: GPL-3.0-or-later
// The window by keyboard beside the mouse: F6 and Shift+F6 through every
// control a click would reach, in reading order; Enter and Space pressing
// what has the focus; F1, Ctrl+T and what the window says meanwhile.
#include <QApplication>
#include <QTextEdit>
#include <algorithm>

#include "app/schermlezer.h"
#include "tests/sessievenster.h"

namespace {

void Druk(Venster& v, Qt::Key toets, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(v.form->windowHandle(), toets, mods);
}

// The controls F6 visits from the answer row round to it, by name; the
// answer row is "rij".
QStringList Ronde(Venster& v, bool vooruit) {
    QStringList bezocht;
    for (int i = 0; i < 20; ++i) {
        Druk(v, Qt::Key_F6, vooruit ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* f = v.Focus();
        const QString naam = f == nullptr          ? QStringLiteral("niets")
                             : v.FocusKolom() != 0 ? QStringLiteral("rij")
                                                   : f->objectName();
        bezocht << naam;
        if (naam == QLatin1String("rij") || naam == QLatin1String("niets"))
            break;
    }
    return bezocht;
}

void NaarBediening(Venster& v, const char* naam) {
    for (int i = 0; i < 20 && v.Focus() != v.W(naam); ++i)
        Druk(v, Qt::Key_F6);
}

QString Gezegd(const Venster& v) { return v.form->findChild<Aankondiging*>()->Tekst(); }

const QStringList Instellingen{"MaximumAftrektal", "Eenvoudig",    "Image1",          "MaximumAftrekker",
                               "Hulpjes",          "TimerMinuten", "CijfersNaDeKomma"};

}  // namespace

class TstToetsenroute : public QObject {
    Q_OBJECT

private slots:
    // The route reads the window line by line; it leaves out what is hidden,
    // disabled or covered by a panel, and Shift+F6 goes back the same way.
    void leesvolgorde_data() {
        QTest::addColumn<QString>("stand");
        QTest::addColumn<QStringList>("route");
        // Where a state leaves the focus outside the row: the way from there
        // to the row, forward or back.
        QTest::addColumn<QStringList>("eerst");
        QTest::addColumn<bool>("eerstTerug");
        const QStringList onder{"Wis1", "VolgendeOefening", "Kontroleer"};
        QTest::newRow("na de start") << "start" << onder + Instellingen + QStringList{"Image4", "rij"} << QStringList()
                                     << false;
        QTest::newRow("na een controle") << "gecontroleerd" << onder + Instellingen + QStringList{"Image4", "rij"}
                                         << QStringList() << false;
        // Entering the minutes field hid VOLGENDE OEFENING.
        QTest::newRow("START getoond") << "startknop"
                                       << QStringList{"Wis1", "Kontroleer"} + Instellingen +
                                              QStringList{"Image4", "Startknop", "rij"}
                                       << QStringList() << false;
        QTest::newRow("eenvoudig") << "eenvoudig"
                                   << onder + QStringList{"MaximumAftrektal", "Eenvoudig", "Image1",
                                                          "MaximumAftrekker", "Hulpjes",   "TimerMinuten",
                                                          "Image4",           "rij"}
                                   << QStringList() << false;
        // The panel covers the switches, the portrait and the status row's
        // right half; OK stands between the status row and the answer row.
        QTest::newRow("informatie") << "info"
                                    << onder + QStringList{"MaximumAftrektal", "MaximumAftrekker", "TimerMinuten",
                                                           "Image4",           "OKKnop",           "rij"}
                                    << QStringList() << false;
        QTest::newRow("sessie") << "sessie" << QStringList{"Wis1", "Kontroleer", "Image4", "OKKnop1", "rij"}
                                << QStringList() << false;
        // Opened by a key, the panel covers the portrait that keeps the
        // focus: the route goes on from its place to either side. The way
        // to the portrait entered a field, which hid VOLGENDE OEFENING.
        const QStringList infoZonderVolgende{"Wis1",         "Kontroleer", "MaximumAftrektal", "MaximumAftrekker",
                                             "TimerMinuten", "Image4",     "OKKnop",           "rij"};
        QTest::newRow("informatie met een toets")
            << "infotoets" << infoZonderVolgende
            << QStringList{"MaximumAftrekker", "TimerMinuten", "Image4", "OKKnop", "rij"} << false;
        QTest::newRow("informatie met een toets, terug")
            << "infotoets" << infoZonderVolgende << QStringList{"MaximumAftrektal", "Kontroleer", "Wis1", "rij"}
            << true;
    }
    void leesvolgorde() {
        QFETCH(QString, stand);
        QFETCH(QStringList, route);
        QFETCH(QStringList, eerst);
        QFETCH(bool, eerstTerug);
        Sessie s;
        s.Instellingen("1000", "10");
        s.toeval.Voeg({302, 4});
        QVERIFY(s.Start());
        if (stand == "gecontroleerd") {
            s.Typ("792");
            s.Toets(Qt::Key_Return);
        } else if (stand == "startknop") {
            s.ZetMinuten("2");
        } else if (stand == "eenvoudig") {
            s.Klik("Eenvoudig");
        } else if (stand == "info") {
            s.Klik("Image1");
        } else if (stand == "sessie") {
            s.ZetMinuten("2");
            QVERIFY(s.StartSessie());
        } else if (stand == "infotoets") {
            NaarBediening(s, "Image1");
            Druk(s, Qt::Key_Return);
            QVERIFY(s.W("Info")->isVisible());
            QCOMPARE(s.Focus(), s.W("Image1"));
        }
        if (!eerst.isEmpty())
            QCOMPARE(Ronde(s, !eerstTerug).join(u' '), eerst.join(u' '));
        QVERIFY(s.FocusKolom() != 0);  // wherever in the row: it is one stop
        QCOMPARE(Ronde(s, true).join(u' '), route.join(u' '));
        QStringList terug = route;
        terug.removeLast();
        terug.removeAll("VolgendeOefening");  // the round entered a settings field
        std::reverse(terug.begin(), terug.end());
        QCOMPARE(Ronde(s, false).join(u' '), (terug << "rij").join(u' '));
    }

    // The answer row is one stop: the box the program last put the focus in.
    void rijIsEenHalte() {
        Venster v;
        v.Instellingen("1000", "10");
        v.toeval.Voeg({302, 4});
        QVERIFY(v.Start());
        v.Typ("7");
        QCOMPARE(v.FocusKolom(), 10);
        Druk(v, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(v.Focus(), v.W("Image4"));
        Druk(v, Qt::Key_F6);
        QCOMPARE(v.FocusKolom(), 10);
        QCOMPARE(v.Vak(10)->selectedText(), QString());  // nothing typed there yet
    }

    // F6 into a field enters it: the text saved and selected, VOLGENDE
    // OEFENING hidden; typing replaces it; F6 on leaves it, and a value not
    // taken is said with what the field holds now.
    void veldBinnenEnBuitenMetF6_data() {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<int>("stappen");  // F6 from the row
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("gezegd");
        QTest::addColumn<int>("weg");  // the key that leaves the field
        QTest::newRow("aftrekker") << "MaximumAftrekker" << 4 << "xy"
                                   << "Max. Aftrekker: xy is geen geheel getal; het blijft 10." << int(Qt::Key_F6);
        QTest::newRow("minuten") << "TimerMinuten" << 6 << "ab"
                                 << "Timer (minuten): ab is geen geheel getal; het blijft 0." << int(Qt::Key_F6);
        QTest::newRow("decimalen") << "CijfersNaDeKomma" << 7 << "7"
                                   << "Cijfers na de komma: 7 ligt niet tussen 0 en 4; het blijft 0."
                                   << int(Qt::Key_F6);
        QTest::newRow("aftrektal met Tab")
            << "MaximumAftrektal" << 1 << "0"
            << "Max. Aftrektal: 0 ligt niet tussen 1 en 999999; het blijft 1000." << int(Qt::Key_Tab);
    }
    void veldBinnenEnBuitenMetF6() {
        QFETCH(QString, veld);
        QFETCH(int, stappen);
        QFETCH(QString, getypt);
        QFETCH(QString, gezegd);
        QFETCH(int, weg);
        Venster v;
        v.Instellingen("1000", "10");
        v.toeval.Voeg({302, 4});
        QVERIFY(v.Start());
        v.Typ("792");
        v.Toets(Qt::Key_Return);
        QVERIFY(v.W("VolgendeOefening")->isVisible());
        for (int i = 0; i < stappen + 3; ++i)  // past *, VOLGENDE OEFENING and CONTROLEER
            Druk(v, Qt::Key_F6);
        auto* f = v.W<QLineEdit>(veld.toLatin1().constData());
        QCOMPARE(v.Focus(), f);
        QCOMPARE(f->selectedText(), f->text());
        QVERIFY(v.W("VolgendeOefening")->isHidden());
        const QString voor = f->text();
        v.Typ(getypt);
        QCOMPARE(f->text(), getypt);
        const auto getrokken = v.toeval.Zaaiingen();
        Druk(v, Qt::Key(weg));
        QCOMPARE(f->text(), voor);
        QCOMPARE(Gezegd(v), gezegd);
        QCOMPARE(v.toeval.Zaaiingen(), getrokken);  // not taken: no new exercise
        QVERIFY(v.Focus() != f);
    }

    // Enter in a field commits it; a value not taken is said before the new
    // exercise, in one text, the exercise once (the minutes field's leave,
    // which the commit sets off, draws and says it again).
    void weigeringBijEnter_data() {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("weigering");
        QTest::newRow("aftrektal") << "MaximumAftrektal" << "0"
                                   << "Max. Aftrektal: 0 ligt niet tussen 1 en 999999; het blijft 100.";
        QTest::newRow("minuten") << "TimerMinuten" << "x" << "Timer (minuten): x is geen geheel getal; het blijft 0.";
    }
    void weigeringBijEnter() {
        QFETCH(QString, veld);
        QFETCH(QString, getypt);
        QFETCH(QString, weigering);
        Venster v;
        QVERIFY(v.Start());
        QTest::mouseClick(v.W(veld.toLatin1().constData()), Qt::LeftButton);
        v.Typ(getypt);
        v.Toets(Qt::Key_Return);
        QCOMPARE(Gezegd(v), QStringLiteral("%1 Nieuwe oefening: %2 min %3.")
                                .arg(weigering, v.Tekst("AftrektalDisplay"), v.Tekst("AftrekkerDisplay")));
    }

    // Pressing by key what has the focus does what a click does: Space, or
    // Enter on either keyboard; Enter with Ctrl presses nothing there.
    void drukkenMetToetsen_data() {
        QTest::addColumn<QString>("bediening");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("mods");
        struct Druk {
            const char* naam;
            const char* toetsnaam;
            Qt::Key toets;
            Qt::KeyboardModifiers mods;
        };
        const auto spatie = [](const char* naam) { return Druk{naam, "spatie", Qt::Key_Space, Qt::NoModifier}; };
        const auto enter = [](const char* naam) { return Druk{naam, "enter", Qt::Key_Return, Qt::NoModifier}; };
        const auto cijferblok = [](const char* naam) {
            return Druk{naam, "enter van het cijferblok", Qt::Key_Enter, Qt::KeypadModifier};
        };
        const auto ctrlEnter = [](const char* naam) {
            return Druk{naam, "ctrl+enter", Qt::Key_Return, Qt::ControlModifier};
        };
        for (const Druk& d :
             {spatie("Eenvoudig"), spatie("Hulpjes"), enter("Image1"), spatie("Image1"), cijferblok("Image1"),
              ctrlEnter("Image1"), enter("Wis1"), spatie("Wis1"), cijferblok("Wis1"), ctrlEnter("Wis1"),
              enter("Startknop"), spatie("Startknop"), cijferblok("Startknop"), ctrlEnter("Startknop")})
            QTest::addRow("%s %s", d.naam, d.toetsnaam) << d.naam << int(d.toets) << int(d.mods);
    }
    void drukkenMetToetsen() {
        QFETCH(QString, bediening);
        QFETCH(int, toets);
        QFETCH(int, mods);
        Sessie s;
        QVERIFY(s.Start());
        s.ZetMinuten("1");
        s.Typ("5");
        QCOMPARE(s.Vak(11)->text(), QString("5"));
        NaarBediening(s, bediening.toLatin1().constData());
        QCOMPARE(s.Focus(), s.W(bediening.toLatin1().constData()));
        const QString voor = Gezegd(s);
        const QString vak = s.Vak(11)->text();  // leaving the minutes field on the way drew anew
        Druk(s, Qt::Key(toets), Qt::KeyboardModifiers(mods));
        if (mods & Qt::ControlModifier) {
            QCOMPARE(s.Focus(), s.W(bediening.toLatin1().constData()));
            QCOMPARE(s.Vak(11)->text(), vak);
            QVERIFY(s.W("Info")->isHidden());
            QVERIFY(!s.form->HuidigeKlokLoopt());
            QCOMPARE(Gezegd(s), voor);
        } else if (bediening == "Eenvoudig" || bediening == "Hulpjes") {
            // By key the pupil keeps their place: the focus stays on the
            // switch, and a second press unticks it.
            auto* schakelaar = s.W<QCheckBox>(bediening.toLatin1().constData());
            const QString zegt = bediening == "Eenvoudig" ? "Eenvoudig %1. Nieuwe oefening: " : "Hulpjes %1.";
            const auto getrokken = s.toeval.Zaaiingen();
            QVERIFY(schakelaar->isChecked());
            QCOMPARE(s.Focus(), schakelaar);
            QVERIFY(Gezegd(s).startsWith(zegt.arg("aan")));
            QCOMPARE(s.Vak(11)->text(), bediening == "Eenvoudig" ? QString() : QString("5"));
            Druk(s, Qt::Key(toets));
            QVERIFY(!schakelaar->isChecked());
            QCOMPARE(s.Focus(), schakelaar);
            QVERIFY(Gezegd(s).startsWith(zegt.arg("uit")));
            QCOMPARE(s.toeval.Zaaiingen() - getrokken, bediening == "Eenvoudig" ? 1 : 0);
            QVERIFY(s.W("CijfersNaDeKomma")->isVisible());
        } else if (bediening == "Image1") {
            QVERIFY(s.W("Info")->isVisible());
            QVERIFY(Gezegd(s).startsWith("Informatie. Tallomat v.1.1. Een product van Brenvoort, "));
        } else if (bediening == "Wis1") {
            QCOMPARE(s.Vak(11)->text(), QString());
            QCOMPARE(s.FocusKolom(), 11);
        } else {
            QVERIFY(s.form->HuidigeKlokLoopt());
            QVERIFY(Gezegd(s).startsWith("Oefening op tijd: 1 minuut. Nieuwe oefening: "));
        }
    }

    // The stop picture ends the program by key too.
    void stopplaatjeMetToets_data() {
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("mods");
        QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("enter van het cijferblok") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("spatie") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void stopplaatjeMetToets() {
        QFETCH(int, toets);
        QFETCH(int, mods);
        Venster v;
        QVERIFY(v.Start());
        Druk(v, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(v.Focus(), v.W("Image4"));
        QVERIFY(EindigtHetProgramma(v, [&] { Druk(v, Qt::Key(toets), Qt::KeyboardModifiers(mods)); }));
    }

    // The information panel is read when it opens; Enter, Esc or OK closes
    // it and the focus is back where it was.
    void infoSluitenGeeftDeFocusTerug_data() {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("enter") << "enter";
        QTest::newRow("escape") << "escape";
        QTest::newRow("OK met F6") << "ok";
    }
    void infoSluitenGeeftDeFocusTerug() {
        QFETCH(QString, hoe);
        Venster v;
        QVERIFY(v.Start());
        NaarBediening(v, "Image1");
        QCOMPARE(v.Focus(), v.W("Image1"));
        Druk(v, Qt::Key_Return);
        QVERIFY(v.W("Info")->isVisible());
        QCOMPARE(Gezegd(v), QString("Informatie. Tallomat v.1.1. Een product van Brenvoort, %1. Flexibel programma "
                                    "voor het oefenen in rekenkundig aftrekken van twee getallen onder elkaar. "
                                    "Enter of Escape sluit.")
                                .arg(v.Tekst("Label46")));
        if (hoe == "escape") {
            Druk(v, Qt::Key_Escape);
        } else {
            if (hoe == "ok") {
                NaarBediening(v, "OKKnop");
                QCOMPARE(v.Focus(), v.W("OKKnop"));
            }
            Druk(v, Qt::Key_Return);
        }
        QVERIFY(v.W("Info")->isHidden());
        QCOMPARE(v.Focus(), v.W("Image1"));
    }

    // Opened by the mouse over a control that has the focus, the panel
    // takes the keys: Enter and Esc close it, and what it covers does not
    // react, neither to them nor to its own key.
    void paneelNeemtDeToetsen_data() {
        QTest::addColumn<int>("toets");
        QTest::addColumn<bool>("sluit");
        QTest::newRow("enter") << int(Qt::Key_Return) << true;
        QTest::newRow("enter van het cijferblok") << int(Qt::Key_Enter) << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("spatie") << int(Qt::Key_Space) << false;
    }
    void paneelNeemtDeToetsen() {
        QFETCH(int, toets);
        QFETCH(bool, sluit);
        Sessie s;
        QVERIFY(s.Start());
        s.ZetMinuten("1");
        NaarBediening(s, "Startknop");
        QCOMPARE(s.Focus(), s.W("Startknop"));
        s.Klik("Image1");
        QVERIFY(s.W("Info")->isVisible());
        const auto getrokken = s.toeval.Zaaiingen();
        Druk(s, Qt::Key(toets), toets == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(s.W("Info")->isHidden(), sluit);
        QVERIFY(!s.form->HuidigeKlokLoopt());
        QVERIFY(s.Verborgen("OKKnop1"));
        QCOMPARE(s.toeval.Zaaiingen(), getrokken);
        Druk(s, Qt::Key_Escape);
        QVERIFY(s.W("Info")->isHidden());
        QCOMPARE(s.Focus(), s.W("Startknop"));
        QVERIFY(!s.form->HuidigeKlokLoopt());
    }

    // F1 shows and says the help of the control that has the focus.
    void f1HulpVanDeFocus_data() {
        QTest::addColumn<int>("stappen");  // Shift+F6 from the row
        QTest::addColumn<QString>("getoond");
        QTest::addColumn<QString>("gezegd");
        QTest::newRow("rij") << 0
                             << "Vul hier de Verschil in van de aftrekking (van rechts naar links)\n"
                                "Foute input kan steeds gewijzigd/gewist worden."
                             << "Vul hier de Verschil in van de aftrekking (van rechts naar links) "
                                "Foute input kan steeds gewijzigd/gewist worden.";
        QTest::newRow("stop") << 1 << "\nHet programma beëindigen."
                              << "Het programma beëindigen.";
        QTest::newRow("decimalen") << 2 << "Hier bepaalt u hoeveel cijfers toegelaten zijn na de komma."
                                   << "Hier bepaalt u hoeveel cijfers toegelaten zijn na de komma.";
    }
    void f1HulpVanDeFocus() {
        QFETCH(int, stappen);
        QFETCH(QString, getoond);
        QFETCH(QString, gezegd);
        Venster v;
        QVERIFY(v.Start());
        for (int i = 0; i < stappen; ++i)
            Druk(v, Qt::Key_F6, Qt::ShiftModifier);
        Druk(v, Qt::Key_F1);
        QCOMPARE(v.W<QTextEdit>("Help")->toPlainText(), getoond);
        QCOMPARE(Gezegd(v), gezegd);
    }

    // A timed session by ear: its length at START, each whole minute left,
    // the last ten seconds, Ctrl+T, and the end with the results, after
    // which RESET has the focus and Enter, Space or Esc there returns to
    // the untimed state.
    void sessieOmTeHoren_data() {
        QTest::addColumn<int>("toets");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("spatie") << int(Qt::Key_Space);
        QTest::newRow("escape") << int(Qt::Key_Escape);
    }
    void sessieOmTeHoren() {
        QFETCH(int, toets);
        Sessie s;
        QVERIFY(s.Start());
        Druk(s, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(Gezegd(s), QString("Er loopt geen oefening op tijd."));
        s.ZetMinuten("2");
        QVERIFY(s.StartSessie());
        QVERIFY(Gezegd(s).startsWith("Oefening op tijd: 2 minuten. Nieuwe oefening: "));
        s.TikNa(1000);
        Druk(s, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(Gezegd(s), QString("Nog 1 minuut en 59 seconden."));
        s.TikNa(59'000);
        QCOMPARE(Gezegd(s), QString("Nog 1 minuut."));
        s.TikNa(50'000);
        QCOMPARE(Gezegd(s), QString("Nog 10 seconden."));
        s.TikNa(1000);
        QCOMPARE(Gezegd(s), QString("Nog 10 seconden."));  // nothing new
        s.TikNa(8'500);
        Druk(s, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(Gezegd(s), QString("Nog 0 seconden."));
        s.TikNa(1000);
        QVERIFY(s.W("Panel3")->isVisible());
        QCOMPARE(Gezegd(s), QString("Tijd om. Laatste oefening: Fout. Puntentotaal: 0 op 0, 0 procent."));
        QCOMPARE(s.Focus(), s.W("OKKnop1"));
        Druk(s, Qt::Key(toets));
        VerwachtOngetimed(s);
        QVERIFY(Gezegd(s).startsWith("Nieuwe oefening: "));
    }

    // Enter pressed again with no release between (a repeat the X server
    // did not flag) checks the same row again without saying it again.
    void oordeelEenmaalPerControle() {
        Venster v;
        v.Instellingen("1000", "10");
        v.toeval.Voeg({302, 4});
        QVERIFY(v.Start());
        v.Typ("792");
        QStringList gezegd;
        auto* a = v.form->findChild<Aankondiging*>();
        for (int i = 0; i < 4; ++i) {
            QTest::keyPress(v.form->windowHandle(), Qt::Key_Return);
            gezegd << a->Tekst();
            a->Zeg(QString());  // so that a second "Goed" would show
        }
        QTest::keyRelease(v.form->windowHandle(), Qt::Key_Return);
        QCOMPARE(gezegd, QStringList({"Goed", "", "", ""}));
        QCOMPARE(v.Achtergrond(11), Wit);
    }
};

QTEST_MAIN(TstToetsenroute)
#include "tst_toetsenroute.moc"
