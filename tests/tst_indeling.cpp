// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed description as it comes out of the form file: where every
// control stands, what it says and what it looks like. Built from the Ui class
// alone, without the window's behaviour.
#include <QAbstractButton>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "tests/indeling_tabellen.h"
#include "tests/venstertest.h"

namespace {

QString Tekst(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* k = qobject_cast<QAbstractButton*>(w))
        return k->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    return w->windowTitle();
}

// Two versions of one family (Liberation 1 and 2) both answer to its name;
// the header table tells from which file a face is really drawn.
QByteArray Kop(const QRawFont& f) {
    return f.fontTable("head");
}

QString IngebouwdBestand(const QFont& f) {
    const QString stijl = f.bold() && f.italic() ? "BoldItalic" : f.bold() ? "Bold" : "Regular";
    QString naam = QFontInfo(f).family().remove(' ');
    if (naam == "DejaVuSans")
        return ":/fonts/DejaVuSans-Bold.ttf";  // the form has no other cut of it
    return ":/fonts/" + naam + "-" + stijl + ".ttf";
}

}  // namespace

class TstIndeling : public QObject {
    Q_OBJECT
    std::unique_ptr<KaleVorm> v;  // fresh for every test function and data row

private slots:
    void init() { v = std::make_unique<KaleVorm>(); }
    void cleanup() { v.reset(); }

    void plaats_data();
    void plaats();
    void alleControlsBeschreven();
    void tekst_data();
    void tekst();
    void tekstballonnen();
    void lettertype_data();
    void lettertype();
    void ingebouwdLettertype();
    void kleur_data();
    void kleur();
    void geschilderd_data();
    void geschilderd();
};

void TstIndeling::plaats_data() {
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QString>("ouder");
    QTest::addColumn<QRect>("rechthoek");
    QTest::addColumn<int>("vlaggen");
    for (const Plaats& p : Plaatsen)
        QTest::newRow(p.naam) << p.klasse << p.ouder << QRect(p.x, p.y, p.b, p.h) << p.vlaggen;
    for (int n = 1; n <= 11; ++n)
        QTest::addRow("Tot%d", n) << "AntwoordVak"
                                  << "Panel1" << QRect(233 + 24 * n, 193, 24, 39) << int(Geen);
}

void TstIndeling::plaats() {
    QFETCH(QString, klasse);
    QFETCH(QString, ouder);
    QFETCH(QRect, rechthoek);
    QFETCH(int, vlaggen);
    QWidget* w = v->zoek(QTest::currentDataTag());
    QCOMPARE(w->metaObject()->className(), klasse);
    QCOMPARE(w->parentWidget()->objectName(), ouder);
    QCOMPARE(w->isHidden(), bool(vlaggen & Verborgen));
    // The bounds count from the parent's client area, which in the panels
    // with a single-line border lies one pixel in from the outer corner.
    const bool metRand = QStringList{"Panel1", "Panel2", "Info"}.contains(ouder);
    const QRect g = w->geometry().translated(metRand ? QPoint(-1, -1) : QPoint());
    if (vlaggen & AutoRechts) {
        QCOMPARE(g.x() + g.width(), rechthoek.x() + rechthoek.width());
        QCOMPARE(g.y(), rechthoek.y());
    } else if (vlaggen & AutoLinks) {
        QCOMPARE(g.topLeft(), rechthoek.topLeft());
    } else {
        QCOMPARE(g, rechthoek);
    }
    QCOMPARE(v->w.geometry(), QRect(0, 0, 922, 696));
}

void TstIndeling::alleControlsBeschreven() {
    QStringList verwacht;
    for (const Plaats& p : Plaatsen)
        verwacht << p.naam;
    for (int n = 1; n <= 11; ++n)
        verwacht << QStringLiteral("Tot%1").arg(n);
    QStringList gevonden;
    for (QWidget* w : v->w.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            gevonden << w->objectName();
    verwacht.sort();
    gevonden.sort();
    QCOMPARE(gevonden, verwacht);
}

void TstIndeling::tekst_data() {
    QTest::addColumn<QString>("tekst");
    const QList<QPair<const char*, QString>> rijen = {
        {"Form1", "Tallomat v.1.1 (QRD)"},
        {"Label36", "Oefening nr. : :"},
        {"Reeksteller", "1"},
        {"KlokVenster", ""},
        {"Instellingen", "Instellingen"},
        {"VolgendeOefening", "VOLGENDE OEFENING"},
        {"Kontroleer", "CONTROLEER"},
        {"Help", ""},
        {"Startknop", "START"},
        {"OKKnop1", "RESET"},
        {"Label1", "Max. Aftrektal :"},
        {"lblMaxGetal", "Max. Aftrekker :"},
        {"Label4", "Timer (minuten) :"},
        {"MaximumAftrektal", "100"},
        {"MaximumAftrekker", "10"},
        {"TimerMinuten", "0"},
        {"Label2", "Cijfers na de komma (max.=4):"},
        {"Eenvoudig", "Eenvoudig :"},
        {"CijfersNaDeKomma", "0"},
        {"Hulpjes", "Hulpjes :"},
        {"lblTotaal", "Verschil :"},
        {"Label11", "-"},
        {"Hulpje", "00"},
        {"Wis1", "*"},
        {"AftrektalDisplay", "00000000000"},
        {"AftrekkerDisplay", "00000000000"},
        {"HulpjePijL", QStringLiteral("\u00bb")},
        {"Tot1", ""},
        {"Tot11", ""},
        {"Label14", "OP"},
        {"Label40", "Maximum punten"},
        {"Label41", "Behaalde punten"},
        {"Label47", "Puntentotaal"},
        {"Label50", "OP"},
        {"Label52", "%"},
        {"Label42", "Een product van :"},
        {"Label43", "Brenvoort"},
        {"Label45", "Flexibel programma voor het oefenen in rekenkundig aftrekken van twee getallen onder elkaar. "},
        {"Label44", "Tallomat v.1.1"},
        {"OKKnop", ""},
    };
    for (const auto& [naam, tekst] : rijen)
        QTest::newRow(naam) << tekst;
}

void TstIndeling::tekst() {
    QFETCH(QString, tekst);
    QCOMPARE(Tekst(v->zoek(QTest::currentDataTag())), tekst);
}

void TstIndeling::tekstballonnen() {
    QHash<QString, QString> verwacht = {
        {"Reeksteller", "Dit is het nummer van de oefening."},
        {"Image4", "Stop het programma."},
        {"Label11", "Min-teken."},
        {"Hulpje", "Echte waarde van het cijfer na lening ."},
        {"Wis1", "Wissen van het veld \"Verschil\"."},
        {"AftrektalDisplay", "Aftrektal"},
        {"AftrekkerDisplay", "Aftrekker"},
        {"HulpjePijL", "Er wordt geleend  aan vorig cijfer."},
        {"Tot11", "In te vullen verschil."},
        {"Label1", "Het maximum toegelaten aftrektal."},
        {"MaximumAftrektal", "Het maximum toegelaten aftrektal."},
        {"lblMaxGetal", "De maximum toegelaten aftrekker."},
        {"MaximumAftrekker", "De maximum toegelaten aftrekker."},
        {"Image1", "Info over het Programma."},
        {"Label4", "Indien de timer gebruikt moet worden, moet hier het aantal minuten ingevuld worden."},
        {"TimerMinuten", "Indien de timer gebruikt moet worden, moet hier het aantal minuten ingevuld worden."},
        {"Label2", "Het hoogst aantal toegelaten cijfers na de komma."},
        {"CijfersNaDeKomma", "Het hoogst aantal toegelaten cijfers na de komma."},
        {"Eenvoudig", "Indien aangevinkt, worden eenvoudige oefeningen aangemaakt."},
        {"Hulpjes", "Rekenhulpjes in/uit schakelen."},
        {"VolgendeOefening", "Klik hier voor de volgende oefening in de reeks."},
        {"Kontroleer", "Controleer uw oefening op fouten."},
        {"Label6", "Aantal behaalde punten in huidige reeks."},
        {"Label8", "Maximum aantal punten in huidige reeks."},
        {"Help", "Context-gevoelig help-menu."},
    };
    for (int n = 1; n <= 10; ++n)
        verwacht.insert(QStringLiteral("Tot%1").arg(n), "In te vullen som.");
    QList<QWidget*> alle = v->w.findChildren<QWidget*>();
    alle << &v->w;
    for (QWidget* w : alle)
        QVERIFY2(w->toolTip() == verwacht.value(w->objectName()), qPrintable(w->objectName() + ": " + w->toolTip()));
}

void TstIndeling::lettertype_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("familie");
    QTest::addColumn<QString>("stijl");  // b = bold, i = italic, u = underlined
    const QString sans = "Liberation Sans", mono = "Liberation Mono", verdana = "DejaVu Sans";
    const QList<std::tuple<const char*, int, QString, QString>> rijen = {
        {"Form1", 13, verdana, "b"},
        {"Label36", 13, sans, "b"},
        {"Reeksteller", 19, sans, "b"},
        {"KlokVenster", 19, sans, "b"},
        {"Panel1", 16, sans, "bi"},
        {"Instellingen", 13, sans, "b"},
        {"VolgendeOefening", 16, sans, "b"},
        {"Kontroleer", 16, sans, "b"},
        {"Panel2", 13, verdana, "b"},
        {"Help", 13, verdana, "b"},
        {"Startknop", 13, sans, "b"},
        {"OKKnop1", 13, sans, "bi"},
        {"Panel3", 13, verdana, "b"},
        {"Info", 16, sans, ""},
        {"Label1", 13, sans, "b"},
        {"MaximumAftrektal", 13, sans, "b"},
        {"TimerMinuten", 13, sans, "b"},
        {"Label2", 13, sans, "b"},
        {"Eenvoudig", 13, sans, "b"},
        {"CijfersNaDeKomma", 13, sans, "b"},
        {"lblTotaal", 27, sans, "bi"},
        {"Label11", 53, mono, "b"},
        {"Hulpje", 20, mono, "b"},
        {"Wis1", 33, sans, "bi"},
        {"AftrektalDisplay", 40, mono, "b"},
        {"AftrekkerDisplay", 40, mono, "b"},
        {"HulpjePijL", 20, mono, "b"},
        {"Tot1", 40, mono, "b"},
        {"Tot11", 40, mono, "b"},
        {"Label6", 32, sans, "b"},
        {"Label8", 32, sans, "b"},
        {"Label14", 24, sans, "b"},
        {"Label40", 13, sans, "bi"},
        {"Label41", 13, sans, "bi"},
        {"Label47", 19, sans, "b"},
        {"Label48", 32, sans, "b"},
        {"Label50", 19, sans, "b"},
        {"Label51", 32, sans, "b"},
        {"Label52", 32, sans, "b"},
        {"Label42", 13, sans, ""},
        {"Label43", 19, sans, "bi"},
        {"Label45", 16, sans, ""},
        {"Label46", 13, sans, "bi"},
        {"Label44", 16, sans, "bu"},
        {"OKKnop", 16, sans, "b"},
    };
    for (const auto& [naam, px, familie, stijl] : rijen)
        QTest::newRow(naam) << px << familie << stijl;
}

void TstIndeling::lettertype() {
    QFETCH(int, pixels);
    QFETCH(QString, familie);
    QFETCH(QString, stijl);
    const QFont f = v->zoek(QTest::currentDataTag())->font();
    QCOMPARE(f.pixelSize(), pixels);
    QCOMPARE(QFontInfo(f).family(), familie);
    QCOMPARE(f.bold(), stijl.contains('b'));
    QCOMPARE(f.italic(), stijl.contains('i'));
    QCOMPARE(f.underline(), stijl.contains('u'));
    // Drawn from the built-in file, whatever else the machine has installed.
    QFile bestand(IngebouwdBestand(f));
    QVERIFY2(bestand.open(QIODevice::ReadOnly), qPrintable(bestand.fileName()));
    QCOMPARE(Kop(QRawFont::fromFont(f)), Kop(QRawFont(bestand.readAll(), pixels)));
}

// The column grid needs a face whose cell is 24 px at 40 px, on any machine.
void TstIndeling::ingebouwdLettertype() {
    QVERIFY(QFile::exists(":/fonts/LiberationMono-Bold.ttf"));
    const QFont f = v->ui.AftrektalDisplay->font();
    QCOMPARE(QFontInfo(f).family(), QString("Liberation Mono"));
    QCOMPARE(QFontMetricsF(f).horizontalAdvance('0'), 24.0);
    QCOMPARE(QFontMetricsF(v->ui.Tot11->font()).horizontalAdvance('7'), 24.0);
}

void TstIndeling::kleur_data() {
    QTest::addColumn<int>("rol");
    QTest::addColumn<QColor>("kleur");
    using P = QPalette;
    const QList<std::tuple<const char*, P::ColorRole, QColor>> rijen = {
        {"Form1", P::Window, {128, 128, 128}},
        {"Label36", P::WindowText, Qt::black},
        {"Reeksteller", P::Window, {255, 255, 0}},
        {"Reeksteller", P::WindowText, Qt::black},
        {"KlokVenster", P::Window, Qt::black},
        {"KlokVenster", P::WindowText, {255, 0, 0}},
        {"Panel1", P::Window, {212, 208, 200}},
        {"lblTotaal", P::Window, {212, 208, 200}},
        {"Instellingen", P::Window, {0, 128, 128}},
        {"Instellingen", P::WindowText, Qt::white},
        {"Label1", P::WindowText, Qt::white},
        {"Eenvoudig", P::WindowText, Qt::white},
        {"MaximumAftrektal", P::Base, Qt::white},
        {"MaximumAftrektal", P::Text, Qt::black},
        {"groep2", P::Window, {0, 128, 128}},
        {"VolgendeOefening", P::ButtonText, {128, 0, 0}},
        {"Kontroleer", P::ButtonText, {128, 0, 128}},
        {"Wis1", P::ButtonText, {128, 0, 128}},
        {"Startknop", P::ButtonText, {0, 128, 0}},
        {"OKKnop", P::ButtonText, {0, 128, 0}},
        {"Panel2", P::Window, {128, 128, 128}},
        {"Help", P::Base, {128, 128, 128}},
        {"Help", P::Text, Qt::black},
        {"Panel3", P::Window, {58, 110, 165}},
        {"Label47", P::Window, {58, 110, 165}},
        {"Label47", P::WindowText, Qt::white},
        {"Info", P::Window, {0, 0, 255}},
        {"Info", P::WindowText, {255, 255, 0}},
        {"Label45", P::WindowText, {255, 255, 0}},
        {"Label46", P::WindowText, Qt::white},
        {"Hulpje", P::WindowText, {0, 0, 255}},
        {"HulpjePijL", P::WindowText, {255, 0, 0}},
        {"Tot11", P::Base, Qt::white},
        {"Tot11", P::Text, Qt::black},
        {"Tot4", P::Base, Qt::white},
        {"Label6", P::WindowText, {255, 255, 0}},
        {"Label8", P::WindowText, {0, 0, 255}},
        {"Label40", P::WindowText, {0, 0, 128}},
        {"Label51", P::WindowText, {0, 255, 0}},
        {"Panel4", P::Window, Qt::black},
    };
    for (const auto& [naam, rol, kleur] : rijen)
        QTest::addRow("%s/%d", naam, int(rol)) << int(rol) << kleur;
}

void TstIndeling::kleur() {
    QFETCH(int, rol);
    QFETCH(QColor, kleur);
    const QString naam = QString(QTest::currentDataTag()).section('/', 0, 0);
    const QPalette p = v->zoek(naam)->palette();
    QCOMPARE(p.color(QPalette::Active, QPalette::ColorRole(rol)), kleur);
    QCOMPARE(p.color(QPalette::Inactive, QPalette::ColorRole(rol)), kleur);
}

// What is painted: opaque labels and check boxes fill their bounds, and the
// panels show their border and bevels (negative coordinates count from the
// right or bottom edge).
void TstIndeling::geschilderd_data() {
    QTest::addColumn<QPoint>("punt");
    QTest::addColumn<QColor>("kleur");
    const QColor wit = Qt::white, grijs(128, 128, 128), zwart = Qt::black;
    const QList<std::tuple<const char*, QPoint, QColor>> rijen = {
        {"Reeksteller", {0, 0}, {255, 255, 0}},
        {"KlokVenster", {1, 1}, zwart},
        {"Label1", {-1, -1}, {0, 128, 128}},
        {"Eenvoudig", {0, 0}, {0, 128, 128}},
        {"Label47", {0, 0}, {58, 110, 165}},
        {"Tot11", {1, 1}, wit},
        {"Help", {0, 0}, zwart},
        {"Help", {5, 5}, grijs},
        {"Panel1", {0, 0}, zwart},
        {"Panel1", {3, 100}, wit},
        {"Panel1", {-4, 100}, grijs},
        {"Panel1", {10, 100}, {212, 208, 200}},
        {"Panel3", {1, 100}, wit},
        {"Panel3", {4, 100}, {58, 110, 165}},
        {"Panel3", {7, 100}, grijs},
        {"Panel3", {-8, 100}, wit},
        {"Panel3", {-2, 100}, grijs},
        {"Panel4", {100, 0}, wit},
        {"Panel4", {100, 2}, zwart},
        {"Panel4", {100, -1}, grijs},
        {"Info", {0, 0}, zwart},
        {"Info", {2, 100}, wit},
        {"Info", {6, 100}, {0, 0, 255}},
    };
    for (const auto& [naam, punt, kleur] : rijen)
        QTest::addRow("%s(%d,%d)", naam, punt.x(), punt.y()) << punt << kleur;
}

void TstIndeling::geschilderd() {
    QFETCH(QPoint, punt);
    QFETCH(QColor, kleur);
    QWidget* w = v->zoek(QString(QTest::currentDataTag()).section('(', 0, 0));
    const QImage beeld = w->grab().toImage();
    const QPoint p(punt.x() < 0 ? beeld.width() + punt.x() : punt.x(),
                   punt.y() < 0 ? beeld.height() + punt.y() : punt.y());
    QCOMPARE(beeld.pixelColor(p), kleur);
}

QTEST_MAIN(TstIndeling)
#include "tst_indeling.moc"
