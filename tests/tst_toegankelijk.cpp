// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the window: the names and descriptions of the
// controls, the verdict of a check in words, and Qt's own texts in Dutch.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QRegularExpression>
#include <memory>

#include "tests/venstertest.h"

namespace {

QAccessibleInterface* Interface(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (i == nullptr)
        qFatal("no accessible interface for %s", qPrintable(w->objectName()));
    return i;
}
QString Naam(QWidget* w) { return Interface(w)->text(QAccessible::Name); }
QString Beschrijving(QWidget* w) { return Interface(w)->text(QAccessible::Description); }

// The name changes announced for each object since the last look.
QList<QObject*> Aangekondigd;
void Luister(QAccessibleEvent* e) {
    if (e->type() == QAccessible::NameChanged || e->type() == QAccessible::DescriptionChanged)
        Aangekondigd << e->object();
}

}  // namespace

class TstToegankelijk : public QObject {
    Q_OBJECT

private slots:
    // As a screen reader does when it connects: without it Qt passes no
    // change on, not even to an installed handler.
    void initTestCase() {
        QAccessible::installUpdateHandler(&Luister);
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() { Aangekondigd.clear(); }

    void namen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("beschrijving");
        const QString niets;
        // Fields are named after the labels in front of them.
        QTest::newRow("MaximumAftrektal") << "Maximum aftrektal" << "Het maximum toegelaten aftrektal.";
        QTest::newRow("MaximumAftrekker") << "Maximum aftrekker" << "De maximum toegelaten aftrekker.";
        QTest::newRow("TimerMinuten") << "Timer (minuten)"
                                      << "Indien de timer gebruikt moet worden, moet hier het aantal minuten "
                                         "ingevuld worden.";
        QTest::newRow("CijfersNaDeKomma") << "Cijfers na de komma"
                                          << "Het hoogst aantal toegelaten cijfers na de komma.";
        QTest::newRow("Wis1") << "Verschil wissen" << "Wissen van het veld \"Verschil\".";
        QTest::newRow("Image1") << "Info over het programma" << "Info over het Programma.";
        QTest::newRow("Image4") << "Stoppen" << "Stop het programma.";
        QTest::newRow("Help") << "Uitleg" << "Context-gevoelig help-menu.";
        QTest::newRow("Tot11") << "Verschil, kolom 11" << "In te vullen verschil.";
        QTest::newRow("Tot10") << "Verschil, kolom 10" << "In te vullen som.";
        QTest::newRow("Tot1") << "Verschil, kolom 1" << "In te vullen som.";
        // Buttons, check boxes and labels are read by their captions.
        QTest::newRow("Kontroleer") << "CONTROLEER" << "Controleer uw oefening op fouten.";
        QTest::newRow("VolgendeOefening") << "VOLGENDE OEFENING" << "Klik hier voor de volgende oefening in de reeks.";
        QTest::newRow("Eenvoudig") << "Eenvoudig :" << "Indien aangevinkt, worden eenvoudige oefeningen aangemaakt.";
        QTest::newRow("Hulpjes") << "Hulpjes :" << "Rekenhulpjes in/uit schakelen.";
        QTest::newRow("Startknop") << "START" << niets;
        QTest::newRow("OKKnop1") << "RESET" << niets;
        QTest::newRow("OKKnop") << "OK" << niets;  // a glyph without a caption
        QTest::newRow("Label1") << "Max. Aftrektal :" << "Het maximum toegelaten aftrektal.";
        QTest::newRow("Label4") << "Timer (minuten) :"
                                << "Indien de timer gebruikt moet worden, moet hier het aantal minuten "
                                   "ingevuld worden.";
        QTest::newRow("lblTotaal") << "Verschil :" << niets;
    }
    void namen() {
        QFETCH(QString, naam);
        QFETCH(QString, beschrijving);
        Venster v;
        QVERIFY(v.Start());
        QWidget* w = v.W(QTest::currentDataTag());
        QCOMPARE(Naam(w), naam);
        QCOMPARE(Beschrijving(w), beschrijving);
    }

    // Labels are read by their captions: a name of their own would hide a
    // caption that changes.
    void labelsZonderEigenNaam() {
        Venster v;
        for (QLabel* l : v.form->findChildren<QLabel*>())
            if (l->pixmap().isNull())
                QVERIFY2(l->accessibleName().isEmpty(), qPrintable(l->objectName()));
    }

    // Every control that takes the focus or a click has a name, and no two
    // answer boxes share one.
    void elkeBedieningHeeftEenNaam() {
        Venster v;
        QVERIFY(v.Start());
        QSet<QString> vakNamen;
        for (int n = 1; n <= 11; ++n)
            vakNamen << Naam(v.Vak(n));
        QCOMPARE(vakNamen.size(), 11);
        for (QWidget* w : v.form->findChildren<QWidget*>()) {
            const bool bedienbaar = w->focusPolicy() != Qt::NoFocus || w->cursor().shape() == Qt::PointingHandCursor;
            if (w->objectName().startsWith(QLatin1String("qt_")) || !bedienbaar)
                continue;
            QVERIFY2(!Naam(w).trimmed().isEmpty(), qPrintable(w->objectName()));
        }
    }

    // While CONTROLEER is held the focused box says the verdict; the release
    // takes it back. Each change is announced.
    void oordeelInWoorden_data() {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("oordeel");
        QTest::newRow("goed") << "792" << "Goed";  // 802 - 10 = 792, typed right to left
        QTest::newRow("fout") << "793" << "Fout";
    }
    void oordeelInWoorden() {
        QFETCH(QString, antwoord);
        QFETCH(QString, oordeel);
        Venster v;
        v.Instellingen("1000", "10");
        v.toeval.Voeg({802, 9});
        QVERIFY(v.Start());
        QCOMPARE(v.Tekst("AftrektalDisplay"), QString("802"));
        QCOMPARE(v.Tekst("AftrekkerDisplay"), QString("10"));
        std::reverse(antwoord.begin(), antwoord.end());
        v.Typ(antwoord.left(2));  // the focus stays in column 9, the last one written to
        QCOMPARE(v.FocusKolom(), 9);
        Aangekondigd.clear();

        v.Controleer();
        QCOMPARE(v.FocusKolom(), 9);
        QCOMPARE(Naam(v.Vak(9)), QStringLiteral("Verschil, kolom 9: Fout"));  // the 9 is not written yet
        v.LaatLos();
        v.Typ(antwoord.right(1));
        Aangekondigd.clear();

        v.Controleer();
        const QString focus = Naam(v.Focus());
        QVERIFY2(focus.endsWith(": " + oordeel), qPrintable(focus));
        QVERIFY(Aangekondigd.contains(v.Focus()));
        QCOMPARE(Beschrijving(v.Focus()), v.Focus()->toolTip());

        Aangekondigd.clear();
        v.LaatLos();
        QCOMPARE(v.Achtergrond(v.FocusKolom()), Wit);
        QCOMPARE(Naam(v.Focus()), QStringLiteral("Verschil, kolom %1").arg(v.FocusKolom()));
        QVERIFY(Aangekondigd.contains(v.Focus()));
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(Naam(v.Vak(n)), QStringLiteral("Verschil, kolom %1").arg(n));
    }

    // What Qt draws itself is Dutch too, whatever the system's language: the
    // menu a right click opens on an answer box or on the help pane.
    void qtsEigenTekstenNederlands_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("antwoordvak") << "Tot11"
                                     << QStringList{"&Ongedaan maken\tCtrl+Z", "Opnie&uw\tCtrl+Y", "Kni&ppen\tCtrl+X",
                                                    "&Kopiëren\tCtrl+C", "P&lakken\tCtrl+V", "Verwijderen",
                                                    "Alles selecteren\tCtrl+A"};
        QTest::newRow("hulpvenster") << "Help" << QStringList{"&Kopiëren\tCtrl+C", "Alles selecteren\tCtrl+A"};
    }
    void qtsEigenTekstenNederlands() {
        QFETCH(QString, control);
        QFETCH(QStringList, menu);
        Venster v;
        QVERIFY(v.Start());
        QWidget* w = v.W(control.toLatin1().constData());
        if (auto* vlak = qobject_cast<QTextEdit*>(w)) {
            vlak->setPlainText(QStringLiteral("Uitleg"));
            w = vlak->viewport();
        }
        QStringList gezien;
        QTimer kijker;
        kijker.callOnTimeout([&] {
            if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : open->actions())
                    if (!a->isSeparator())
                        gezien << a->text();
                open->close();
            }
        });
        kijker.start(10);
        QTest::mouseClick(v.form->windowHandle(), Qt::RightButton, {}, w->mapTo(v.form.get(), QPoint(5, 5)));
        QTRY_VERIFY(!gezien.isEmpty());
        QCOMPARE(gezien, menu);
    }
};

QTEST_MAIN(TstToegankelijk)
#include "tst_toegankelijk.moc"
