// SPDX-License-Identifier: GPL-3.0-or-later
// The core drill: the first exercise, typing the difference, checking it and
// moving on, driven with real keys and mouse buttons.
#include "tests/venstertest.h"

// Plays a pupil at the answer row and compares what the window shows with what it holds. Each test
// builds its own window, fixes the draws where the exercise matters, shows the window and only
// then types, so no test leans on another. Characters go in from right to left: 297 is typed as 7,
// 9, 2. The box with the focus and the active column are followed separately, because a mouse
// click can part them. A check colours the row from press to release and leaves a verdict, which
// becomes a point when the next exercise is asked for.
class TstAntwoordRij : public QObject {
    Q_OBJECT

    // 302 - 5 = 297: boxes 9, 10 and 11 are shown.
    static void Zet302Min5(Venster& v) {
        // Has to come before the window is shown, because the first exercise is drawn at that
        // moment. The raised maximum of 1000 makes room for 302; the default settings stop at 99.
        v.Instellingen("1000", "10");
        // The second draw is one less than the subtrahend: 4 gives 5 here, just as 2 gives 3 and 6
        // gives 7 in the tests below.
        v.toeval.Voeg({302, 4});
    }
    // 5,3 - 2,7 = 2,6: the comma stands in column 10.
    static void Zet53Min27(Venster& v) {
        // The third setting allows one digit after the comma. The row 2,6 then takes three boxes:
        // 2 in 9, the comma in 10 and 6 in 11.
        v.Instellingen("100", "10", "1");
        v.toeval.Voeg({5, 0, 0, 3, 1, 7});
    }

    // What must be on screen before a button is tried.
    enum Voorbereiding { Niets, InfoPaneel, Minuten };

private slots:
    // KlokToeval takes the place of the queued draws, so the numbers are not known beforehand and
    // can only be tested by their range. The 25 rounds give a bound that is one off more chance to
    // show.
    void eersteOefeningBinnenDeStandaardGrenzen() {
        for (int ronde = 0; ronde < 25; ++ronde) {
            Venster v;
            tallomat::KlokToeval klok;
            v.form->GebruikToeval(&klok);
            QVERIFY(v.Start());
            const auto& o = v.form->HuidigeOefening();
            // Amounts are held as ten-thousandths: 42 is 420000 and 5,3 is 53000. The division is
            // exact here because the default settings give no decimals, which the remainder check
            // on the minuend confirms.
            const qint64 a = o.AftrektalWaarde / 10000, b = o.AftrekkerWaarde / 10000;
            QVERIFY2(a >= 2 && a <= 99, qPrintable(QString::number(a)));
            QVERIFY(b >= 1 && b <= std::min<qint64>(10, a));
            QCOMPARE(o.AftrektalWaarde % 10000, 0);
            QCOMPARE(v.Tekst("AftrektalDisplay"), QString::number(a));
            QCOMPARE(v.Tekst("AftrekkerDisplay"), QString::number(b));
            // One box for each digit of the minuend: 42 shows 10 and 11, 7 shows only 11. The
            // difference is smaller than the minuend, so it needs no more.
            const QList<int> verwacht = a >= 10 ? QList<int>{10, 11} : QList<int>{11};
            QCOMPARE(v.ZichtbareKolommen(), verwacht);
            QCOMPARE(v.FocusKolom(), 11);
            QCOMPARE(v.form->HuidigeActieveKolom(), 11);
            QCOMPARE(v.Tekst("Reeksteller"), QString("1"));
            QCOMPARE(v.Tekst("Label6"), QString("0"));
            QCOMPARE(v.Tekst("Label8"), QString("1"));
            QVERIFY(v.W("Hulpje")->isHidden());
            QVERIFY(v.W("HulpjePijL")->isHidden());
            QVERIFY(v.W("VolgendeOefening")->isVisible());
            for (int n = 1; n <= 11; ++n) {
                QVERIFY(v.Vak(n)->text().isEmpty());
                QCOMPARE(v.Achtergrond(n), Wit);
            }
        }
    }

    // A bare X server never activates the window: the exercise must still be
    // there at the first show.
    void eersteOefeningOokZonderActivering() {
        Venster v;
        Zet302Min5(v);
        v.form->show();
        QCOMPARE(v.Tekst("AftrektalDisplay"), QString("302"));
        QCOMPARE(v.Tekst("AftrekkerDisplay"), QString("5"));
        QCOMPARE(v.form->HuidigeActieveKolom(), 11);
        // Asks the window for its own focus child, since the application has no focus widget as
        // long as none of its windows is active.
        QCOMPARE(v.form->focusWidget(), v.Vak(11));
        // Activating it later draws no second exercise.
        v.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v.form.get()));
        QCOMPARE(v.Tekst("AftrektalDisplay"), QString("302"));
        QVERIFY(v.toeval.Opgebruikt());
    }

    void typenVanRechtsNaarLinks() {
        Venster v;
        Zet302Min5(v);
        QVERIFY(v.Start());
        QCOMPARE(v.ZichtbareKolommen(), (QList<int>{9, 10, 11}));
        v.Typ("7");
        QCOMPARE(v.Vak(11)->text(), QString("7"));
        QCOMPARE(v.FocusKolom(), 10);
        QCOMPARE(v.form->HuidigeActieveKolom(), 10);
        v.Typ("9");
        QCOMPARE(v.FocusKolom(), 9);
        v.Typ("2");
        // The leftmost shown box keeps the focus.
        QCOMPARE(v.FocusKolom(), 9);
        QCOMPARE(v.form->HuidigeActieveKolom(), 9);
        QCOMPARE(v.Vak(9)->text() + v.Vak(10)->text() + v.Vak(11)->text(), QString("297"));
        for (int n = 9; n <= 11; ++n)
            QCOMPARE(v.TekstKleur(n), Zwart);
    }

    // 6.2 fills boxes 11, 10 and 9 in that order, so the row reads 2,6, the difference of 5,3 and
    // 2,7. The check can only turn green if the comma put in place of the point is also read as
    // one.
    void puntWordtKommaEnTeltAlsKomma() {
        Venster v;
        Zet53Min27(v);
        QVERIFY(v.Start());
        QCOMPARE(v.Tekst("AftrektalDisplay"), QString("5,3"));
        QCOMPARE(v.Tekst("AftrekkerDisplay"), QString("2,7"));
        QCOMPARE(v.ZichtbareKolommen(), (QList<int>{9, 10, 11}));
        v.Typ("6.2");
        QCOMPARE(v.Vak(10)->text(), QString(","));
        QCOMPARE(v.FocusKolom(), 9);
        v.Controleer();
        QCOMPARE(v.Achtergrond(11), Groen);
        v.LaatLos();
    }

    void ongeldigTekenBlijftStaanMetDeFocus_data() {
        QTest::addColumn<char>("teken");
        QTest::newRow("letter") << 'a';
        QTest::newRow("min-teken") << '-';
        QTest::newRow("spatie") << ' ';
    }
    // The 7 moves the focus to box 10, so the odd character lands beside a good one. It is shown
    // rather than dropped, and holds the focus at the place that has to be corrected.
    void ongeldigTekenBlijftStaanMetDeFocus() {
        QFETCH(char, teken);
        Venster v;
        Zet302Min5(v);
        QVERIFY(v.Start());
        v.Typ("7");
        v.Typ(QString(QChar::fromLatin1(teken)));
        QCOMPARE(v.Vak(10)->text(), QString(QChar::fromLatin1(teken)));
        QCOMPARE(v.FocusKolom(), 10);
        QCOMPARE(v.form->HuidigeActieveKolom(), 10);
        // A further character is refused: the box is full and nothing is selected.
        v.Typ("9");
        QCOMPARE(v.Vak(10)->text(), QString(QChar::fromLatin1(teken)));
        QCOMPARE(v.FocusKolom(), 10);
    }

    void backspaceOpGeselecteerdTekenEindigtInHetzelfdeVak() {
        Venster v;
        Zet302Min5(v);
        QVERIFY(v.Start());
        // Leaves 7 in box 11 and 9 in box 10, with the focus in 9. Right then goes back to 10 and
        // selects the 9.
        v.Typ("79");
        QCOMPARE(v.FocusKolom(), 9);
        v.Toets(Qt::Key_Right);
        QCOMPARE(v.FocusKolom(), 10);
        QVERIFY(v.Vak(10)->hasSelectedText());
        // Backspace clears a selected character without travelling on; in an empty box it moves to
        // another one, as the next table shows.
        v.Toets(Qt::Key_Backspace);
        QCOMPARE(v.Vak(10)->text(), QString());
        QCOMPARE(v.FocusKolom(), 10);
        QCOMPARE(v.form->HuidigeActieveKolom(), 10);
        QCOMPARE(v.Vak(9)->text(), QString());
        QCOMPARE(v.Vak(11)->text(), QString("7"));
    }

    void deleteWistZonderFocusTeVerplaatsen() {
        Venster v;
        Zet302Min5(v);
        QVERIFY(v.Start());
        v.Typ("7");
        v.Toets(Qt::Key_Right);
        QCOMPARE(v.FocusKolom(), 11);
        v.Toets(Qt::Key_Delete);
        QCOMPARE(v.Vak(11)->text(), QString());
        QCOMPARE(v.FocusKolom(), 11);
    }

    // With boxes 9, 10 and 11 shown, Left runs 11, 10, 9 and back to 11, and Right runs the other
    // way round. Backspace in the empty first box steps like Left, and the Up key changes nothing.
    void pijltjesEnBackspaceLopenRond_data() {
        QTest::addColumn<int>("van");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("naar");
        QTest::newRow("links in 11") << 11 << int(Qt::Key_Left) << 10;
        QTest::newRow("links in de eerste") << 9 << int(Qt::Key_Left) << 11;
        QTest::newRow("backspace in de eerste") << 9 << int(Qt::Key_Backspace) << 11;
        QTest::newRow("rechts in 11") << 11 << int(Qt::Key_Right) << 9;
        QTest::newRow("rechts in 10") << 10 << int(Qt::Key_Right) << 11;
        QTest::newRow("andere toets") << 10 << int(Qt::Key_Up) << 10;
    }
    void pijltjesEnBackspaceLopenRond() {
        QFETCH(int, van);
        QFETCH(int, toets);
        QFETCH(int, naar);
        Venster v;
        Zet302Min5(v);
        QVERIFY(v.Start());
        // Left visits 11, 10 and 9 in turn, so van must be one of these; for another column the
        // loop would not end.
        while (v.FocusKolom() != van)
            v.Toets(Qt::Key_Left);
        v.Toets(static_cast<Qt::Key>(toets));
        QCOMPARE(v.FocusKolom(), naar);
        QCOMPARE(v.form->HuidigeActieveKolom(), naar);
        for (int n = 9; n <= 11; ++n)
            QCOMPARE(v.Vak(n)->text(), QString());
    }

    // For a minuend of one digit the circle consists of box 11 alone, so both arrows come back to
    // where they started. The digit typed at the end has no box to move on to either.
    void linksInElfZonderTienBlijftStaan() {
        Venster v;
        v.toeval.Voeg({7, 2});  // 7 - 3: only box 11
        QVERIFY(v.Start());
        QCOMPARE(v.ZichtbareKolommen(), QList<int>{11});
        v.Toets(Qt::Key_Left);
        QCOMPARE(v.FocusKolom(), 11);
        v.Toets(Qt::Key_Right);
        QCOMPARE(v.FocusKolom(), 11);
        v.Typ("4");
        QCOMPARE(v.FocusKolom(), 11);
    }

    void wis1WistDeRij() {
        Venster v;
        Zet302Min5(v);
        QVERIFY(v.Start());
        // Puts 7 in box 11 and x in box 10, where the focus stays. Clearing must therefore remove
        // a wrong character as well as a digit, and bring the focus back from 10 to 11.
        v.Typ("7x");
        v.Klik("Wis1");
        for (int n = 9; n <= 11; ++n) {
            QCOMPARE(v.Vak(n)->text(), QString());
            QCOMPARE(v.Achtergrond(n), Wit);
        }
        QCOMPARE(v.FocusKolom(), 11);
        QCOMPARE(v.form->HuidigeActieveKolom(), 11);
    }

    void controleKleurtDeHeleRijZolangDeKnopIngedruktIs_data() {
        QTest::addColumn<int>("knop");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<bool>("goed");
        QTest::addColumn<bool>("dubbel");  // held on the second press of a double-click
        for (auto [naam, knop] : {std::pair{"links", Qt::LeftButton}, std::pair{"rechts", Qt::RightButton},
                                  std::pair{"midden", Qt::MiddleButton}}) {
            QTest::addRow("%s goed", naam) << int(knop) << "792" << true << false;
            QTest::addRow("%s fout", naam) << int(knop) << "782" << false << false;
        }
        // Typed from the right, 7920 gives 0297, whose value is still 297, so a zero in front does
        // not spoil the answer.
        QTest::newRow("voorloopnullen") << int(Qt::LeftButton) << "7920" << true << false;
        QTest::newRow("dubbelklik goed") << int(Qt::LeftButton) << "792" << true << true;
        QTest::newRow("dubbelklik fout") << int(Qt::LeftButton) << "782" << false << true;
        QTest::newRow("dubbelklik rechts") << int(Qt::RightButton) << "792" << true << true;
    }
    void controleKleurtDeHeleRijZolangDeKnopIngedruktIs() {
        QFETCH(int, knop);
        QFETCH(QString, antwoord);
        QFETCH(bool, goed);
        QFETCH(bool, dubbel);
        Venster v;
        // 1302 - 1005 = 297 leaves room for a leading zero in box 8.
        v.Instellingen("2000", "2000");
        v.toeval.Voeg({1302, 1004});
        QVERIFY(v.Start());
        v.Typ(antwoord);
        const int actief = v.form->HuidigeActieveKolom();
        const auto b = static_cast<Qt::MouseButton>(knop);
        v.Controleer(b);
        // The double-click event takes the place of the second press, and QTest sends a widget no
        // release after it. The row must therefore be coloured again and stay so until LaatLos.
        if (dubbel) {
            v.LaatLos(b);
            QTest::mouseDClick(v.W("Kontroleer"), b);
        }
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(v.Achtergrond(n), goed ? Groen : Rood);
        QCOMPARE(v.FocusKolom(), actief);
        QCOMPARE(v.form->HuidigAntwoordGoed(), goed);
        QVERIFY(v.W("VolgendeOefening")->isVisible());
        v.LaatLos(b);
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(v.Achtergrond(n), Wit);
        QCOMPARE(v.FocusKolom(), actief);
        // The colours go with the release but the verdict stays, for the next exercise to turn
        // into a point; until then the score in Label6 remains 0.
        QCOMPARE(v.form->HuidigAntwoordGoed(), goed);
        QCOMPARE(v.Tekst("Label6"), QString("0"));
    }

    // The check gives the focus back to a box, which selects its character;
    // while the button is held the pupil sees the verdict there too, not the
    // selection, and the selection stays for the next key.
    void oordeelOokInHetGeselecteerdeVak_data() {
        QTest::addColumn<bool>("drieVakken");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<bool>("goed");
        QTest::newRow("een vak goed") << false << "4" << true;
        QTest::newRow("een vak fout") << false << "5" << false;
        QTest::newRow("drie vakken goed") << true << "792" << true;
        QTest::newRow("drie vakken fout") << true << "793" << false;
    }
    void oordeelOokInHetGeselecteerdeVak() {
        QFETCH(bool, drieVakken);
        QFETCH(QString, antwoord);
        QFETCH(bool, goed);
        Venster v;
        if (drieVakken)
            Zet302Min5(v);
        else
            v.toeval.Voeg({7, 2});  // 7 - 3: only box 11
        QVERIFY(v.Start());
        v.Typ(antwoord);
        QLineEdit* vak = v.Vak(v.form->HuidigeActieveKolom());
        const QColor selectie = vak->palette().color(QPalette::Highlight);
        // Counts the pixels of the drawn box that match a colour exactly, since the palette alone
        // does not tell what ends up on screen. A match adds 1, another pixel 0.
        const auto Pixels = [vak](const QColor& kleur) {
            const QImage beeld = vak->grab().toImage();
            int aantal = 0;
            for (int y = 0; y < beeld.height(); ++y)
                for (int x = 0; x < beeld.width(); ++x)
                    aantal += beeld.pixelColor(x, y) == kleur;
            return aantal;
        };
        const int alle = vak->width() * vak->height();

        v.Controleer();
        QVERIFY(vak->hasSelectedText());
        QCOMPARE(Pixels(selectie), 0);
        // More than half instead of all, because the character itself is drawn in another colour
        // over the background.
        QVERIFY(Pixels(goed ? Groen : Rood) > alle / 2);
        v.LaatLos();
        QVERIFY(vak->hasSelectedText());
        QVERIFY(Pixels(selectie) > alle / 2);
        v.Typ("8");
        QCOMPARE(vak->text(), QString("8"));
    }

    // A box that loses the focus keeps its selection in sight.
    void selectieBlijftZichtbaarNaHetVerlaten() {
        Venster v;
        Zet302Min5(v);
        QVERIFY(v.Start());
        v.Typ("79");
        v.Toets(Qt::Key_Right);
        QVERIFY(v.Vak(10)->hasSelectedText());
        v.KlikOp("Tot11");
        QCOMPARE(v.FocusKolom(), 11);
        QVERIFY(v.Vak(10)->hasSelectedText());
        const QImage beeld = v.Vak(10)->grab().toImage();
        QCOMPARE(beeld.pixelColor(1, 1), v.Vak(10)->palette().color(QPalette::Highlight));
    }

    // 7 - 7 = 0: a row that is not a number reads as 0 and is right here.
    void rijDieGeenGetalIsTeltAlsNul() {
        Venster v;
        // The draw of 6 gives a subtrahend of 7. With a difference of 0, the x can only turn green
        // if the row is read as 0.
        v.toeval.Voeg({7, 6});
        QVERIFY(v.Start());
        v.Typ("x");
        v.Controleer();
        QCOMPARE(v.Achtergrond(11), Groen);
        v.LaatLos();
    }

    // 1000 - 1000 = 0, but a row too large to hold is wrong, not 0.
    void exponentDieOverlooptIsFout() {
        Venster v;
        v.Instellingen("2000", "2000");
        // A difference of 0 is needed for this: if the overflow were read as 0, like a row that is
        // not a number, the check would turn green.
        v.toeval.Voeg({1000, 999});
        QVERIFY(v.Start());
        // E holds the focus in box 9 as the other invalid characters do, so Left is needed to
        // reach box 8. The 1 placed there makes the row 1E99, far too large to hold as an amount.
        v.Typ("99E");
        QCOMPARE(v.FocusKolom(), 9);
        v.Toets(Qt::Key_Left);
        v.Typ("1");
        QCOMPARE(v.Vak(8)->text() + v.Vak(9)->text() + v.Vak(10)->text() + v.Vak(11)->text(), QString("1E99"));
        v.Controleer();
        QCOMPARE(v.Achtergrond(11), Rood);
        QVERIFY(!v.form->HuidigAntwoordGoed());
        v.LaatLos();
    }

    void eenMuisklikVerandertActieveKolomNiet() {
        Venster v;
        Zet302Min5(v);
        QVERIFY(v.Start());
        v.Typ("7");
        QTest::mouseClick(v.Vak(9), Qt::LeftButton);
        QCOMPARE(v.FocusKolom(), 9);
        // After the 7 the active column is 10. The click moves the focus to 9 but leaves the
        // active column alone, and the check goes by the active column, so the focus returns to
        // 10.
        QCOMPARE(v.form->HuidigeActieveKolom(), 10);
        v.Controleer();
        QCOMPARE(v.FocusKolom(), 10);
        v.LaatLos();
    }

    void hetPuntKomtVanDeLaatsteControle() {
        Venster v;
        Zet302Min5(v);
        v.toeval.Voeg({302, 4});
        QVERIFY(v.Start());
        // Right, then wrong: no point.
        v.Typ("792");
        v.Controleer();
        v.LaatLos();
        // Right goes from box 9 to 10, where 8 replaces the 9: 297 becomes 287, and the next check
        // overwrites the good verdict.
        v.Toets(Qt::Key_Right);
        v.Typ("8");
        v.Controleer();
        v.LaatLos();
        v.Klik("VolgendeOefening");
        QCOMPARE(v.Tekst("Label6"), QString("0"));
        QCOMPARE(v.Tekst("Label8"), QString("2"));
        QCOMPARE(v.Tekst("Reeksteller"), QString("2"));
        QVERIFY(v.W("VolgendeOefening")->isHidden());
        // Right, then a digit changed without a new check: the point stands.
        v.Typ("792");
        v.Controleer();
        v.LaatLos();
        QVERIFY(v.W("VolgendeOefening")->isVisible());
        v.Klik("Wis1");
        v.Typ("1");
        v.Klik("VolgendeOefening");
        QCOMPARE(v.Tekst("Label6"), QString("1"));
        QCOMPARE(v.Tekst("Label8"), QString("3"));
        QCOMPARE(v.FocusKolom(), 11);
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(v.Achtergrond(n), Wit);
    }

    void tellersNaEenReeks() {
        Venster v;
        QVERIFY(v.Start());
        // Moving on without a check: number 2, maximum 2, no point.
        v.Klik("VolgendeOefening");
        QCOMPARE(v.Tekst("Reeksteller"), QString("2"));
        QCOMPARE(v.Tekst("Label8"), QString("2"));
        QCOMPARE(v.Tekst("Label6"), QString("0"));
        // Eight of these ten answers are right, so the score ends at 8. Number and maximum both
        // reach 12: 1 at the start, 1 for the exercise passed over and 10 from the loop.
        const bool reeks[] = {true, false, true, true, false, true, true, true, true, true};
        int punten = 0;
        for (bool goed : reeks) {
            const qint64 verschil = v.form->HuidigeOefening().VerschilWaarde / 10000;
            // The wrong answer fits the boxes shown: as at least 1 is taken off, the difference
            // plus 1 is at most the minuend. For 10 - 1 it is 10, typed as 01.
            QString tekst = QString::number(goed ? verschil : verschil + 1);
            std::reverse(tekst.begin(), tekst.end());
            v.Typ(tekst);
            v.Controleer();
            v.LaatLos();
            v.Klik("VolgendeOefening");
            punten += goed;
        }
        QCOMPARE(v.Tekst("Label6"), QString::number(punten));
        QCOMPARE(v.Tekst("Label8"), QString("12"));
        QCOMPARE(v.Tekst("Reeksteller"), QString("12"));
        // The exercise number grows to the right from a fixed left edge.
        QCOMPARE(v.W("Reeksteller")->x(), 256);
        QVERIFY(v.W("Reeksteller")->width() >= v.W("Reeksteller")->sizeHint().width());
    }

    // The platform the program was written for gives buttons and check boxes
    // the focus on a left press only: a right or middle press, routed as the
    // platform delivers it, leaves the focus in the answer row, so the next
    // digit still lands there. A left press still takes it.
    void alleenLinksGeeftKnoppenDeFocus_data() {
        QTest::addColumn<QByteArray>("knop");
        QTest::addColumn<int>("voorbereiding");
        QTest::addColumn<bool>("dubbel");  // the second press comes as a double-click
        QTest::newRow("VOLGENDE OEFENING") << QByteArray("VolgendeOefening") << int(Niets) << false;
        QTest::newRow("START") << QByteArray("Startknop") << int(Minuten) << false;
        QTest::newRow("Eenvoudig") << QByteArray("Eenvoudig") << int(Niets) << false;
        QTest::newRow("Hulpjes") << QByteArray("Hulpjes") << int(Niets) << false;
        QTest::newRow("Hulpjes dubbelklik") << QByteArray("Hulpjes") << int(Niets) << true;
        QTest::newRow("OK van het infopaneel") << QByteArray("OKKnop") << int(InfoPaneel) << false;
    }
    void alleenLinksGeeftKnoppenDeFocus() {
        QFETCH(QByteArray, knop);
        QFETCH(int, voorbereiding);
        QFETCH(bool, dubbel);
        for (Qt::MouseButton muisknop : {Qt::RightButton, Qt::MiddleButton}) {
            Venster v;
            Zet302Min5(v);
            QVERIFY(v.Start());
            if (voorbereiding == InfoPaneel) {
                v.Klik("Image1");
            } else if (voorbereiding == Minuten) {
                // Minutes committed show START; the new exercise takes the
                // focus back to the answer row.
                QTest::mouseClick(v.W("TimerMinuten"), Qt::LeftButton);
                v.Typ("5");
                v.Toets(Qt::Key_Return);
            }
            QWidget* w = v.W(knop.constData());
            QVERIFY(w->isVisible());
            const auto* vinkje = qobject_cast<QCheckBox*>(w);
            const int kolom = v.FocusKolom();
            // The focus has to be in a box at this point; otherwise the comparison after the press
            // could match with the focus elsewhere both times.
            QVERIFY(kolom > 0);
            // The events go to the window's handle, so Qt itself finds the control under the point
            // and applies its focus rules on the way.
            if (dubbel)
                QTest::mouseDClick(v.form->windowHandle(), muisknop, {}, v.Midden(knop.constData()));
            else
                QTest::mouseClick(v.form->windowHandle(), muisknop, {}, v.Midden(knop.constData()));
            QCOMPARE(v.FocusKolom(), kolom);
            if (vinkje != nullptr)
                QVERIFY(!vinkje->isChecked());
            v.Typ("9");
            QCOMPARE(v.Vak(kolom)->text(), QString("9"));
            QTest::mousePress(v.form->windowHandle(), Qt::LeftButton, {}, v.Midden(knop.constData()));
            // Asked between press and release, since the release completes the click and a click
            // may send the focus on, as the next exercise does to box 11.
            QCOMPARE(v.Focus(), w);
            QTest::mouseRelease(v.form->windowHandle(), Qt::LeftButton, {}, v.Midden(knop.constData()));
        }
    }

    // CONTROLEER checks with whatever button goes down on it, also when the
    // press comes as the platform delivers it.
    void controleerMetElkeKnopAlsDoorHetPlatform() {
        for (Qt::MouseButton muisknop : {Qt::RightButton, Qt::MiddleButton}) {
            Venster v;
            Zet302Min5(v);
            QVERIFY(v.Start());
            v.Typ("792");
            const QPoint midden = v.Midden("Kontroleer");
            QTest::mousePress(v.form->windowHandle(), muisknop, {}, midden);
            for (int n : {9, 10, 11})
                QCOMPARE(v.Achtergrond(n), Groen);
            QVERIFY(v.form->HuidigAntwoordGoed());
            QTest::mouseRelease(v.form->windowHandle(), muisknop, {}, midden);
            QCOMPARE(v.Achtergrond(11), Wit);
        }
    }

    // The middle button pastes X11's primary selection nowhere in the row and
    // takes no focus into an empty box.
    void middenknopPlaktNietsInEenVak() {
        QVERIFY(!SelectieOntbreektOpX11());
        Venster v;
        Zet302Min5(v);
        QVERIFY(v.Start());
        QGuiApplication::clipboard()->setText(QStringLiteral("4"), QClipboard::Selection);
        // Box 10 is empty without the focus, box 11 empty with it. Neither may take the text, and
        // box 10 may not draw the focus to itself.
        for (int n : {10, 11}) {
            QTest::mouseClick(v.form->windowHandle(), Qt::MiddleButton, {},
                              v.Midden(qPrintable(v.Vak(n)->objectName())));
            QVERIFY(v.Vak(n)->text().isEmpty());
            QCOMPARE(v.FocusKolom(), 11);
        }
        v.Typ("7");
        QCOMPARE(v.Vak(11)->text(), QString("7"));
        QCOMPARE(v.FocusKolom(), 10);
    }
};

// Supplies main, which runs the private slots in turn and takes the rows of a test from the slot
// with the same name and _data. The moc file is included below because the Q_OBJECT class stands
// in a source file.
QTEST_MAIN(TstAntwoordRij)
#include "tst_antwoordrij.moc"
