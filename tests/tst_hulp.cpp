// SPDX-License-Identifier: GPL-3.0-or-later
// The help pane under the mouse, the information panel and quitting, with
// real mouse moves, clicks and keys.
#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolTip>

#include "tests/venstertest.h"

namespace {

// The help texts line by line, as the program's help lists them.
const QStringList H1{"Hier bepaalt u het maximum aftrektal."};
const QStringList H2{"Hier bepaalt u de maximum aftrekker."};
const QStringList H3{"Hier bepaalt u hoeveel cijfers toegelaten zijn na de komma."};
// A comma starts a new line of the pane; literals without one between them are joined. This list
// thus expects two lines, the second put together from two literals.
const QStringList H4{
    "Indien aangevinkt, worden eenvoudige oefeningen aangemaakt.",
    "In deze modus wordt geen komma gebruikt en zullen de cijfers van de aftrekker steeds gelijk aan, of kleiner "
    "zijn, dan de cijfers van het aftrektal, zodat er niet moet geleend worden."};
const QStringList H5{"Indien aangevinkt, worden de hulpjes zichtbaar.",
                     "Foute invoer zal rood kleuren en de resultaten van het lenen worden getoond,"};
const QStringList H6{
    "Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.",
    "Als deze waarde groter is dan \"0\" zal boven de oefening een startknop verschijnen. Een muisklik op deze "
    "startknop zal de timer starten.",
    "Als de timer afgelopen is, verschijnt een venster met de uitslag van de oefening (aantal gemaakte oefeningen, "
    "aantal juiste oplossingen, percentage juiste oplossingen)",
    "Het programma komt terug in oorspronkelijke staat na het gebruik van de resetknop."};
const QStringList H7{"Globale Informatie betreffende het programma en de ontwerper/programmeur."};
const QStringList H8{"Dit is het nummer van de oefening.",
                     "Er wordt steeds begonnen vanaf \"0\" bij een wijziging in de \"instellingen.\""};
const QStringList H9{"", QString::fromUtf8("Het programma beëindigen.")};
const QStringList H10{"Het min-teken (bewerkingsteken)."};
const QStringList H11{"Dit is de werkelijke waarde van onderstaand cijfer."};
const QStringList H12{"Vul hier de Verschil in van de aftrekking (van rechts naar links)",
                      "Foute input kan steeds gewijzigd/gewist worden."};
const QStringList H13{"Klik hier op om het veld \"Verschil\" volledig te wissen bij foute input."};
const QStringList H14{"Dit is het totaal van de behaalde punten."};
const QStringList H15{"Dit is het Maximum te behalen punten."};
const QStringList H16{"", "Deze knop zal de ingevoerde oplossing controleren op juistheid.",
                      "Foute resultaten kleuren rood en goede resultaten kleuren groen.",
                      "U krijg slechts een punt als het resultaat goed(groen) is."};
const QStringList H17{"", QString::fromUtf8("Een muisklik op deze knop zal de behaalde punten vastleggen en een "
                                            "volgende oefening creëren.")};

}  // namespace

// Follows the help pane while the pointer moves, and tries the information panel and the ways out
// of the program. The pane keeps its last text, so the hover tests first put a known text in it,
// such as that of CONTROLEER, and then make the move that counts: a control with help must replace
// the text, bare ground must clear it, and a control that is disabled or has no help must leave it
// alone.
class TstHulp : public QObject {
    Q_OBJECT

    static QTextEdit* Pane(const Venster& v) { return v.W<QTextEdit>("Help"); }
    // Splitting an empty text would give a list with one empty line. An empty pane is therefore
    // turned into an empty list, so that a comparison can tell no text from a blank line.
    static QStringList Regels(const Venster& v) {
        const QString tekst = Pane(v)->toPlainText();
        return tekst.isEmpty() ? QStringList() : tekst.split(u'\n');
    }

    // A real move of the pointer to a point of `w` (its centre by default).
    static void Beweeg(QWidget* w, QPoint punt = {}) {
        // QPoint(0, 0) counts as null, so it cannot be used to ask for the corner: the move then
        // goes to the centre. A failed check ends only this helper; the calling test is marked as
        // failed and goes on.
        QVERIFY(BeweegMuis(w, punt.isNull() ? w->rect().center() : punt));
    }
    static void Beweeg(const Venster& v, const char* naam, QPoint punt = {}) { Beweeg(v.W(naam), punt); }
    // The bare window: left of the stop picture, where nothing lies.
    static void BeweegOverKaalVenster(const Venster& v) { Beweeg(v.form.get(), QPoint(8, 130)); }

    static void ToonInfo(Venster& v) {
        v.Klik("Image1");
        QVERIFY(v.W("Info")->isVisible());
    }

    // Enter commits the 5 minutes, which makes START appear, so the click on it has to come last.
    // The result goes back as a bool because QVERIFY can only be used in a function that returns
    // nothing; the caller has to check it.
    static bool StartSessie(Venster& v) {
        QTest::mouseClick(v.W("TimerMinuten"), Qt::LeftButton);
        v.Typ("5");
        v.Toets(Qt::Key_Return);
        v.Klik("Startknop");
        return v.form->HuidigeKlokLoopt();
    }

private slots:
    // A control shows its own tooltip, and only where one is listed; each
    // stays up five seconds, however long its text.
    void tooltipVanDeBediening() {
        Venster v;
        QVERIFY(v.Start());
        QWidget* reeksteller = v.W("Reeksteller");
        QHelpEvent hint(QEvent::ToolTip, QPoint(2, 2), reeksteller->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(reeksteller, &hint);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("Dit is het nummer van de oefening."));
        QToolTip::hideText();
        // The first tooltip has to be gone before the next step, or it would be taken for one of
        // Label36.
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent geen(QEvent::ToolTip, QPoint(2, 2), v.W("Label36")->mapToGlobal(QPoint(2, 2)));
        // Qt offers a tooltip event that a widget does not accept to its parents, so this also
        // fails if a panel around Label36 brings a text of its own.
        QApplication::sendEvent(v.W("Label36"), &geen);
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
        int metTooltip = 0;
        for (const QWidget* w : v.form->findChildren<QWidget*>()) {
            if (w->toolTip().isEmpty())
                continue;
            ++metTooltip;
            QVERIFY2(w->toolTipDuration() == 5000, qPrintable(w->objectName()));
        }
        // Without this count the loop would also pass if no control had a tooltip at all.
        QVERIFY(metTooltip > 20);
    }

    void bijStartLeeg() {
        Venster v;
        QVERIFY(v.Start());
        QVERIFY(Pane(v)->toPlainText().isEmpty());
    }

    // A settings field and its label share one text, so both rows name the same list. With the
    // eleven answer boxes the table comes to 32 rows.
    void tekstVanDeBedieningOnderDeMuis_data() {
        QTest::addColumn<QString>("bediening");
        QTest::addColumn<QStringList>("regels");
        const std::pair<const char*, QStringList> rijen[] = {
            {"Label1", H1},
            {"MaximumAftrektal", H1},
            {"lblMaxGetal", H2},
            {"MaximumAftrekker", H2},
            {"Label2", H3},
            {"CijfersNaDeKomma", H3},
            {"Eenvoudig", H4},
            {"Hulpjes", H5},
            {"Label4", H6},
            {"TimerMinuten", H6},
            {"Image1", H7},
            {"Reeksteller", H8},
            {"Image4", H9},
            {"Label11", H10},
            {"Hulpje", H11},
            {"HulpjePijL", H11},
            {"Wis1", H13},
            {"Label6", H14},
            {"Label8", H15},
            {"Kontroleer", H16},
            {"VolgendeOefening", H17},
        };
        for (const auto& [naam, regels] : rijen)
            QTest::newRow(naam) << QString::fromLatin1(naam) << regels;
        for (int n = 1; n <= 11; ++n)
            QTest::addRow("Tot%d", n) << QStringLiteral("Tot%1").arg(n) << H12;
    }
    void tekstVanDeBedieningOnderDeMuis() {
        QFETCH(QString, bediening);
        QFETCH(QStringList, regels);
        Venster v;
        QVERIFY(v.Start());
        QWidget* w = v.W(qPrintable(bediening));
        // The borrow labels and the answer boxes an exercise does not need
        // are hidden; shown, they tell what they are.
        w->show();
        // Another text first, so the pane must be replaced as a whole.
        Beweeg(v, "Kontroleer");
        // CONTROLEER already shows its own text here, so it needs Wis1 to put another one in
        // between.
        if (bediening == "Kontroleer")
            Beweeg(v, "Wis1");
        Beweeg(w);
        QCOMPARE(Regels(v), regels);
        // Each line must be a paragraph of its own: line breaks inside one paragraph would give
        // the same plain text but a single block.
        QCOMPARE(Pane(v)->document()->blockCount(), regels.size());
        // Laid out in the pane's own face, whatever the empty pane used.
        QCOMPARE(Pane(v)->document()->defaultFont(), Pane(v)->font());
    }

    void kaleOndergrondMaaktLeeg_data() {
        QTest::addColumn<QString>("vlak");
        QTest::addColumn<QPoint>("punt");
        QTest::newRow("venster") << "Form1" << QPoint(8, 130);
        QTest::newRow("Panel1") << "Panel1" << QPoint(20, 20);
        QTest::newRow("Panel2") << "Panel2" << QPoint(20, 150);
        QTest::newRow("Instellingen") << "Instellingen" << QPoint(6, 40);
        QTest::newRow("groep2") << "groep2" << QPoint(10, 40);
        // A hidden control is not there: the panel under it answers.
        QTest::newRow("verborgen Hulpje") << "Hulpje" << QPoint(12, 11);
    }
    void kaleOndergrondMaaktLeeg() {
        QFETCH(QString, vlak);
        QFETCH(QPoint, punt);
        Venster v;
        QVERIFY(v.Start());
        QWidget* w = vlak == "Form1" ? v.form.get() : v.W(qPrintable(vlak));
        // Guards the points in the table: if a control comes to lie over one of them in the form,
        // the test stops here instead of measuring that control. A hidden widget is let through
        // for the case of Hulpje.
        QVERIFY(w->childAt(punt) == nullptr || w->isHidden());
        Beweeg(v, "Kontroleer");
        QCOMPARE(Regels(v), H16);
        // For a hidden control the move is made on its parent, with the point shifted into the
        // parent's coordinates: the top left of Hulpje plus (12, 11).
        Beweeg(w->isHidden() ? w->parentWidget() : w, w->isHidden() ? w->geometry().topLeft() + punt : punt);
        QVERIFY(Pane(v)->toPlainText().isEmpty());
    }

    void bedieningZonderHulpLaatDeTekstStaan_data() {
        QTest::addColumn<QString>("bediening");
        for (const char* naam :
             {"Label36", "KlokVenster", "lblTotaal", "AftrektalDisplay", "AftrekkerDisplay", "Panel4", "Label14",
              "Label40", "Label41",     "Help",      "Startknop",        "OKKnop1",          "Panel3", "Label47",
              "Label48", "Label49",     "Label50",   "Label51",          "Label52",          "Info",   "Label42",
              "Label43", "Label44",     "Label45",   "Label46",          "Image2",           "OKKnop"})
            QTest::newRow(naam) << QString::fromLatin1(naam);
    }
    void bedieningZonderHulpLaatDeTekstStaan() {
        QFETCH(QString, bediening);
        Venster v;
        QVERIFY(v.Start());
        QWidget* w = v.W(qPrintable(bediening));
        Beweeg(v, "Kontroleer");
        // The clock, START, RESET and both overlays start hidden; the results
        // panel covers CONTROLEER once shown.
        for (QWidget* ouder = w; ouder != v.form.get(); ouder = ouder->parentWidget())
            ouder->show();
        // Near the corner of the two overlays the pointer meets the panel itself; the centre may
        // be taken by a control lying on it.
        Beweeg(w, bediening == "Panel3" || bediening == "Info" ? QPoint(4, 4) : QPoint());
        QCOMPARE(Regels(v), H16);
    }

    void uitgeschakeldeBedieningLaatDeTekstStaan() {
        Venster v;
        QVERIFY(v.Start());
        // Disabling the group disables its children too. Label4 would otherwise show its own text
        // and the bare part of groep2 would clear the pane; here both must leave H16 standing.
        v.W("Instellingen")->setEnabled(false);
        Beweeg(v, "Kontroleer");
        for (const char* naam : {"MaximumAftrektal", "Label4", "Image1", "Eenvoudig", "groep2", "Instellingen"}) {
            Beweeg(v, naam, naam == QLatin1String("groep2") ? QPoint(10, 40) : QPoint());
            QVERIFY2(Regels(v) == H16, naam);
        }
    }

    void dezelfdeTekstOpnieuwToontHemVanafHetBegin() {
        Venster v;
        QVERIFY(v.Start());
        QTextEdit* pane = Pane(v);
        // Set up before the first move, so that the one change counted is the text of CONTROLEER
        // arriving. The second move within the same button must not change the text again.
        QSignalSpy wijzigingen(pane, &QTextEdit::textChanged);
        Beweeg(v, "Kontroleer");
        Beweeg(v, "Kontroleer", QPoint(5, 5));
        QCOMPARE(wijzigingen.count(), 1);
        // As if set again: a selection made in the pane does not survive the
        // next move over the control.
        QTextCursor cursor = pane->textCursor();
        cursor.setPosition(3);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        pane->setTextCursor(cursor);
        Beweeg(v, "Kontroleer", QPoint(6, 6));
        QVERIFY(!pane->textCursor().hasSelection());
        QCOMPARE(pane->textCursor().position(), 0);
        QCOMPARE(Regels(v), H16);
    }

    // The pane takes the focus by mouse like the other controls without a
    // tab stop, so a click on it leaves a settings field, which is judged.
    void klikOpDeHulpVerlaatHetVeld_data() {
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<bool>("nieuweOefening");
        QTest::newRow("gewijzigd") << "50" << true;
        QTest::newRow("ongewijzigd") << "100" << false;
    }
    void klikOpDeHulpVerlaatHetVeld() {
        QFETCH(QString, invoer);
        QFETCH(bool, nieuweOefening);
        Venster v;
        QVERIFY(v.Start());
        // Moves to exercise 2, because a new series starts at 1 and from exercise 1 the restart
        // could not be seen.
        v.Klik("VolgendeOefening");
        v.KlikOp("MaximumAftrektal");
        v.Typ(invoer);
        v.KlikOp("Help");
        // Shows where the focus ended up: after a changed maximum the 7 lands in box 11 of the new
        // exercise, after an unchanged one it goes to the pane and is lost.
        v.Typ("7");
        QCOMPARE(v.W<QLineEdit>("MaximumAftrektal")->text(), invoer);
        QCOMPARE(v.Tekst("Reeksteller"), QString(nieuweOefening ? "1" : "2"));
        if (nieuweOefening) {
            // Amounts are stored 10000 times as large, so the bound is 500000. The maximum itself
            // is not reached: 49 is the highest whole minuend.
            QVERIFY(v.form->HuidigeOefening().AftrektalWaarde < 50 * 10000);
            QCOMPARE(v.Vak(11)->text(), QString("7"));
        } else {
            QCOMPARE(v.Focus(), Pane(v));
            QCOMPARE(Regels(v), H1);  // the key does not reach the read-only pane
        }
    }

    void infoPaneelOpenEnDichtMetOK() {
        Venster v;
        QVERIFY(v.Start());
        QVERIFY(v.W("Info")->isHidden());
        ToonInfo(v);
        QCOMPARE(v.Tekst("Label46"), QString("www.brenvoort.be"));
        // A second click on the portrait would land on the panel; OK closes.
        v.Klik("OKKnop");
        QVERIFY(v.W("Info")->isHidden());
        // Only the left button opens it.
        v.Klik("Image1", Qt::RightButton);
        QVERIFY(v.W("Info")->isHidden());
    }

    void enterDruktOKZolangHetPaneelOpenIs_data() {
        QTest::addColumn<int>("toets");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterDruktOKZolangHetPaneelOpenIs() {
        QFETCH(int, toets);
        Venster v;
        QVERIFY(v.Start());
        ToonInfo(v);
        // The open panel leaves the focus in the answer row, so the key has to reach OK without
        // that button having the focus.
        QCOMPARE(v.FocusKolom(), 11);
        v.Toets(Qt::Key(toets));
        QVERIFY(v.W("Info")->isHidden());

        // With the focus in a settings field, Enter closes the panel and
        // does not confirm the field.
        QLineEdit* minuten = v.W<QLineEdit>("TimerMinuten");
        QTest::mouseClick(minuten, Qt::LeftButton);
        v.Typ("7");
        ToonInfo(v);
        v.Toets(Qt::Key(toets));
        QVERIFY(v.W("Info")->isHidden());
        QCOMPARE(v.Focus(), minuten);
        QCOMPARE(minuten->text(), QString("7"));
        // START would have appeared if the 7 had been committed, so the hidden button shows that
        // the key went no further than the panel.
        QVERIFY(v.W("Startknop")->isHidden());
        // Closed, Enter reaches the field again.
        v.Toets(Qt::Key(toets));
        QCOMPARE(v.FocusKolom(), 11);
        QVERIFY(v.W("Startknop")->isVisible());
    }

    void enterGaatNaarEenAndereKnopMetDeFocus() {
        Venster v;
        QVERIFY(v.Start());
        ToonInfo(v);
        // Set in code, since a click on the button would already have moved on to exercise 2 and
        // hidden what the key does.
        v.W("VolgendeOefening")->setFocus(Qt::OtherFocusReason);
        v.Toets(Qt::Key_Return);
        QCOMPARE(v.Tekst("Reeksteller"), QString("2"));
        QVERIFY(v.W("Info")->isVisible());
    }

    void stopplaatjeSluitHetVenster() {
        Venster v;
        QVERIFY(v.Start());
        v.Klik("Image4", Qt::RightButton);
        QVERIFY(v.form->isVisible());
        v.Klik("Image4");
        QVERIFY(!v.form->isVisible());
    }

    void stopplaatjeEindigtHetProgrammaOokTijdensEenSessie() {
        Venster v;
        QVERIFY(v.Start());
        QVERIFY(StartSessie(v));
        // The session is running, so the program has to end with the clock still active. The click
        // goes in as a function, which leaves the moment of clicking to the helper.
        QVERIFY(EindigtHetProgramma(v, [&v] { v.Klik("Image4"); }));
    }

    void sluitvakEindigtHetProgrammaOokTijdensEenSessie() {
        Venster v;
        QVERIFY(v.Start());
        QVERIFY(StartSessie(v));
        // Closes through the window's handle, as a request from the window system does, and so by
        // another route than the click on the stop picture.
        QVERIFY(EindigtHetProgramma(v, [&v] { v.form->windowHandle()->close(); }));
    }
};

QTEST_MAIN(TstHulp)
#include "tst_hulp.moc"
