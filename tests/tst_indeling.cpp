// The window's fixed description as it comes out of the form file: where every
// control stands, what it says and looks like, and how the controls lie on
// and follow each other. Built from the Ui class alone, without the window's
// behaviour.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "app/beschrijving.h"
// The form class comes through the window's header, which the window library
// generates it for; only Ui::TForm1 is used here, not the window class.
#include "app/tform1.h"

namespace {

struct Venster {
    QWidget w;
    Ui::TForm1 ui;
    Venster() {
        ui.setupUi(&w);
        PasBeschrijvingToe(&w);
    }
    QWidget* zoek(const QString& naam) {
        if (naam == w.objectName())
            return &w;
        auto* gevonden = w.findChild<QWidget*>(naam);
        if (!gevonden)
            qFatal("geen control %s", qPrintable(naam));
        return gevonden;
    }
};

enum Vlag { Geen = 0, Verborgen = 1, AutoLinks = 2, AutoRechts = 4 };

struct Plaats {
    const char* naam;
    const char* klasse;
    const char* ouder;
    int x, y, b, h;
    int vlaggen;
};

// clang-format off
const Plaats Plaatsen[] = {
    {"Label36", "QLabel", "Form1", 152, 124, 100, 16, AutoLinks},
    {"Reeksteller", "QLabel", "Form1", 256, 120, 12, 24, AutoLinks},
    {"Image4", "QLabel", "Form1", 26, 119, 57, 25, Geen},
    {"KlokVenster", "QLabel", "Form1", 416, 121, 87, 24, Verborgen},
    {"Panel1", "Paneel", "Form1", 24, 168, 649, 321, Geen},
    {"Instellingen", "QGroupBox", "Form1", 24, 9, 878, 89, Geen},
    {"VolgendeOefening", "QPushButton", "Form1", 83, 505, 262, 24, Geen},
    {"Kontroleer", "QPushButton", "Form1", 434, 504, 136, 23, Geen},
    {"Panel2", "Paneel", "Form1", 694, 169, 210, 320, Geen},
    {"Help", "QTextEdit", "Form1", 25, 544, 878, 137, Geen},
    {"Startknop", "QPushButton", "Form1", 431, 122, 62, 22, Verborgen},
    {"OKKnop1", "QPushButton", "Form1", 353, 122, 62, 23, Verborgen},
    {"Panel3", "Paneel", "Form1", 25, 170, 880, 461, Verborgen},
    {"Info", "Paneel", "Form1", 314, 25, 585, 202, Verborgen},
    {"Label1", "QLabel", "Instellingen", 26, 17, 102, 16, AutoLinks},
    {"lblMaxGetal", "QLabel", "Instellingen", 21, 40, 107, 16, AutoLinks},
    {"Image1", "QLabel", "Instellingen", 829, 24, 35, 33, Geen},
    {"Label4", "QLabel", "Instellingen", 12, 64, 116, 16, AutoLinks},
    {"MaximumAftrektal", "QLineEdit", "Instellingen", 136, 16, 57, 17, Geen},
    {"MaximumAftrekker", "QLineEdit", "Instellingen", 135, 40, 58, 17, Geen},
    {"groep2", "Paneel", "Instellingen", 211, 8, 270, 80, Geen},
    {"TimerMinuten", "QLineEdit", "Instellingen", 135, 64, 58, 17, Geen},
    {"Label2", "QLabel", "groep2", 17, 58, 208, 16, AutoLinks},
    {"Eenvoudig", "QCheckBox", "groep2", 139, 9, 106, 17, Geen},
    {"CijfersNaDeKomma", "QLineEdit", "groep2", 231, 56, 16, 18, Geen},
    {"Hulpjes", "QCheckBox", "groep2", 161, 32, 84, 18, Geen},
    {"lblTotaal", "QLabel", "Panel1", 113, 194, 121, 41, Geen},
    {"Label11", "QLabel", "Panel1", 214, 131, 34, 52, AutoLinks},
    {"Hulpje", "QLabel", "Panel1", 473, 61, 24, 23, Verborgen},
    {"Wis1", "QToolButton", "Panel1", 550, 193, 41, 39, Geen},
    {"AftrektalDisplay", "QLabel", "Panel1", 252, 80, 269, 40, Geen},
    {"AftrekkerDisplay", "QLabel", "Panel1", 252, 136, 269, 40, Geen},
    {"HulpjePijL", "QLabel", "Panel1", 497, 58, 24, 23, Verborgen},
    {"Panel4", "Paneel", "Panel1", 218, 179, 310, 5, Geen},
    {"Label6", "QLabel", "Panel2", 54, 73, 105, 37, Geen},
    {"Label8", "QLabel", "Panel2", 55, 211, 105, 37, Geen},
    {"Label14", "QLabel", "Panel2", 86, 147, 38, 29, AutoLinks},
    {"Label40", "QLabel", "Panel2", 46, 274, 122, 16, AutoLinks},
    {"Label41", "QLabel", "Panel2", 44, 28, 125, 16, AutoLinks},
    {"Label47", "QLabel", "Panel3", 378, 108, 116, 24, Geen},
    {"Label48", "QLabel", "Panel3", 262, 180, 122, 37, AutoRechts},
    {"Label49", "QLabel", "Panel3", 488, 178, 122, 37, AutoLinks},
    {"Label50", "QLabel", "Panel3", 422, 188, 30, 24, AutoLinks},
    {"Label51", "QLabel", "Panel3", 356, 273, 98, 41, Geen},
    {"Label52", "QLabel", "Panel3", 464, 272, 30, 37, AutoLinks},
    {"Label42", "QLabel", "Info", 58, 13, 103, 16, AutoLinks},
    {"Label43", "QLabel", "Info", 176, 8, 141, 24, AutoLinks},
    {"Label45", "QLabel", "Info", 16, 99, 473, 40, Geen},
    {"Label46", "QLabel", "Info", 161, 31, 162, 16, AutoLinks},
    {"Image2", "QLabel", "Info", 537, 6, 33, 36, Geen},
    {"Label44", "QLabel", "Info", 216, 75, 197, 20, AutoLinks},
    {"OKKnop", "QPushButton", "Info", 278, 158, 36, 25, Geen},
};
// clang-format on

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

// The columns in which two renderings of the same size differ.
std::pair<int, int> Verschil(const QImage& a, const QImage& b) {
    int links = a.width(), rechts = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    return {links, rechts};
}

QImage Teken(QLabel* label, const QString& tekst) {
    label->setText(tekst);
    return label->grab().toImage();
}

}  // namespace

class TstIndeling : public QObject {
    Q_OBJECT
    std::unique_ptr<Venster> v;  // fresh for every test function and data row

private slots:
    void init() { v = std::make_unique<Venster>(); }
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
    void aanwijzer_data();
    void aanwijzer();
    void invoervelden();
    void tabvolgorde();
    void focusZonderTab();
    void labelsPassenHunTekst();
    void groeiendeLabelsHoudenHunRand();
    void stapelregel();
    void stapeling_data();
    void stapeling();
    void kolommen_data();
    void kolommen();
    void muisBewegingBlijftBijControl();
};

void TstIndeling::plaats_data() {
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QString>("ouder");
    QTest::addColumn<QRect>("rechthoek");
    QTest::addColumn<int>("vlaggen");
    for (const Plaats& p : Plaatsen)
        QTest::newRow(p.naam) << p.klasse << p.ouder << QRect(p.x, p.y, p.b, p.h) << p.vlaggen;
    for (int n = 1; n <= 11; ++n)
        QTest::addRow("Tot%d", n) << "AntwoordVak" << "Panel1" << QRect(233 + 24 * n, 193, 24, 39) << int(Geen);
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
    const QRect g = w->geometry();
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
        {"Form1", "Tallomat v.1.1 (QRD)"}, {"Label36", "Oefening nr. : :"}, {"Reeksteller", "1"},
        {"KlokVenster", ""}, {"Instellingen", "Instellingen"}, {"VolgendeOefening", "VOLGENDE OEFENING"},
        {"Kontroleer", "CONTROLEER"}, {"Help", ""}, {"Startknop", "START"}, {"OKKnop1", "RESET"},
        {"Label1", "Max. Aftrektal :"}, {"lblMaxGetal", "Max. Aftrekker :"}, {"Label4", "Timer (minuten) :"},
        {"MaximumAftrektal", "100"}, {"MaximumAftrekker", "10"}, {"TimerMinuten", "0"},
        {"Label2", "Cijfers na de komma (max.=4):"}, {"Eenvoudig", "Eenvoudig :"}, {"CijfersNaDeKomma", "0"},
        {"Hulpjes", "Hulpjes :"}, {"lblTotaal", "Verschil :"}, {"Label11", "-"}, {"Hulpje", "00"},
        {"Wis1", "*"}, {"AftrektalDisplay", "00000000000"}, {"AftrekkerDisplay", "00000000000"},
        {"HulpjePijL", QStringLiteral("\u00bb")}, {"Tot1", ""}, {"Tot11", ""}, {"Label14", "OP"},
        {"Label40", "Maximum punten"}, {"Label41", "Behaalde punten"}, {"Label47", "Puntentotaal"},
        {"Label50", "OP"}, {"Label52", "%"}, {"Label42", "Een product van :"}, {"Label43", "Brenvoort"},
        {"Label45", "Flexibel programma voor het oefenen in rekenkundig aftrekken van twee getallen onder elkaar. "},
        {"Label44", "Tallomat v.1.1"}, {"OKKnop", ""},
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
        {"Form1", 13, verdana, "b"}, {"Label36", 13, sans, "b"}, {"Reeksteller", 19, sans, "b"},
        {"KlokVenster", 19, sans, "b"}, {"Panel1", 16, sans, "bi"}, {"Instellingen", 13, sans, "b"},
        {"VolgendeOefening", 16, sans, "b"}, {"Kontroleer", 16, sans, "b"}, {"Panel2", 13, verdana, "b"},
        {"Help", 13, verdana, "b"}, {"Startknop", 13, sans, "b"}, {"OKKnop1", 13, sans, "bi"},
        {"Panel3", 13, verdana, "b"}, {"Info", 16, sans, ""}, {"Label1", 13, sans, "b"},
        {"MaximumAftrektal", 13, sans, "b"}, {"TimerMinuten", 13, sans, "b"}, {"Label2", 13, sans, "b"},
        {"Eenvoudig", 13, sans, "b"}, {"CijfersNaDeKomma", 13, sans, "b"}, {"lblTotaal", 27, sans, "bi"},
        {"Label11", 53, mono, "b"}, {"Hulpje", 20, mono, "b"}, {"Wis1", 33, sans, "bi"},
        {"AftrektalDisplay", 40, mono, "b"}, {"AftrekkerDisplay", 40, mono, "b"}, {"HulpjePijL", 20, mono, "b"},
        {"Tot1", 40, mono, "b"}, {"Tot11", 40, mono, "b"}, {"Label6", 32, sans, "b"}, {"Label8", 32, sans, "b"},
        {"Label14", 24, sans, "b"}, {"Label40", 13, sans, "bi"}, {"Label41", 13, sans, "bi"},
        {"Label47", 19, sans, "b"}, {"Label48", 32, sans, "b"}, {"Label50", 19, sans, "b"},
        {"Label51", 32, sans, "b"}, {"Label52", 32, sans, "b"}, {"Label42", 13, sans, ""},
        {"Label43", 19, sans, "bi"}, {"Label45", 16, sans, ""}, {"Label46", 13, sans, "bi"},
        {"Label44", 16, sans, "bu"}, {"OKKnop", 16, sans, "b"},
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
        {"Form1", P::Window, {128, 128, 128}}, {"Label36", P::WindowText, Qt::black},
        {"Reeksteller", P::Window, {255, 255, 0}}, {"Reeksteller", P::WindowText, Qt::black},
        {"KlokVenster", P::Window, Qt::black}, {"KlokVenster", P::WindowText, {255, 0, 0}},
        {"Panel1", P::Window, {212, 208, 200}}, {"lblTotaal", P::Window, {212, 208, 200}},
        {"Instellingen", P::Window, {0, 128, 128}}, {"Instellingen", P::WindowText, Qt::white},
        {"Label1", P::WindowText, Qt::white}, {"Eenvoudig", P::WindowText, Qt::white},
        {"MaximumAftrektal", P::Base, Qt::white}, {"MaximumAftrektal", P::Text, Qt::black},
        {"groep2", P::Window, {0, 128, 128}}, {"VolgendeOefening", P::ButtonText, {128, 0, 0}},
        {"Kontroleer", P::ButtonText, {128, 0, 128}}, {"Wis1", P::ButtonText, {128, 0, 128}},
        {"Startknop", P::ButtonText, {0, 128, 0}}, {"OKKnop", P::ButtonText, {0, 128, 0}},
        {"Panel2", P::Window, {128, 128, 128}}, {"Help", P::Base, {128, 128, 128}}, {"Help", P::Text, Qt::black},
        {"Panel3", P::Window, {58, 110, 165}}, {"Label47", P::Window, {58, 110, 165}},
        {"Label47", P::WindowText, Qt::white}, {"Info", P::Window, {0, 0, 255}}, {"Info", P::WindowText, {255, 255, 0}},
        {"Label45", P::WindowText, {255, 255, 0}}, {"Label46", P::WindowText, Qt::white},
        {"Hulpje", P::WindowText, {0, 0, 255}}, {"HulpjePijL", P::WindowText, {255, 0, 0}},
        {"Tot11", P::Base, Qt::white}, {"Tot11", P::Text, Qt::black}, {"Tot4", P::Base, Qt::white},
        {"Label6", P::WindowText, {255, 255, 0}}, {"Label8", P::WindowText, {0, 0, 255}},
        {"Label40", P::WindowText, {0, 0, 128}}, {"Label51", P::WindowText, {0, 255, 0}},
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
        {"Reeksteller", {0, 0}, {255, 255, 0}}, {"KlokVenster", {1, 1}, zwart},
        {"Label1", {-1, -1}, {0, 128, 128}}, {"Eenvoudig", {0, 0}, {0, 128, 128}},
        {"Label47", {0, 0}, {58, 110, 165}}, {"Tot11", {1, 1}, wit}, {"Help", {0, 0}, zwart},
        {"Help", {5, 5}, grijs}, {"Panel1", {0, 0}, zwart}, {"Panel1", {3, 100}, wit},
        {"Panel1", {-4, 100}, grijs}, {"Panel1", {10, 100}, {212, 208, 200}},
        {"Panel3", {1, 100}, wit}, {"Panel3", {4, 100}, {58, 110, 165}}, {"Panel3", {7, 100}, grijs},
        {"Panel3", {-8, 100}, wit}, {"Panel3", {-2, 100}, grijs}, {"Panel4", {100, 0}, wit},
        {"Panel4", {100, 2}, zwart}, {"Panel4", {100, -1}, grijs}, {"Info", {0, 0}, zwart},
        {"Info", {2, 100}, wit}, {"Info", {6, 100}, {0, 0, 255}},
    };
    for (const auto& [naam, punt, kleur] : rijen)
        QTest::addRow("%s(%d,%d)", naam, punt.x(), punt.y()) << punt << kleur;
}

void TstIndeling::geschilderd() {
    QFETCH(QPoint, punt);
    QFETCH(QColor, kleur);
    QWidget* w = v->zoek(QString(QTest::currentDataTag()).section('(', 0, 0));
    const QImage beeld = w->grab().toImage();
    const QPoint p(punt.x() < 0 ? beeld.width() + punt.x() : punt.x(), punt.y() < 0 ? beeld.height() + punt.y() : punt.y());
    QCOMPARE(beeld.pixelColor(p), kleur);
}

void TstIndeling::aanwijzer_data() {
    QTest::addColumn<int>("vorm");
    const QList<std::pair<const char*, Qt::CursorShape>> rijen = {
        {"Form1", Qt::ForbiddenCursor}, {"Label36", Qt::ForbiddenCursor}, {"Image4", Qt::ArrowCursor},
        {"KlokVenster", Qt::ForbiddenCursor}, {"Panel1", Qt::ForbiddenCursor}, {"lblTotaal", Qt::ForbiddenCursor},
        {"Instellingen", Qt::ForbiddenCursor}, {"groep2", Qt::ForbiddenCursor}, {"Panel2", Qt::ForbiddenCursor},
        {"Panel3", Qt::ForbiddenCursor}, {"Help", Qt::ForbiddenCursor}, {"Startknop", Qt::ForbiddenCursor},
        {"VolgendeOefening", Qt::PointingHandCursor}, {"Kontroleer", Qt::PointingHandCursor},
        {"Image1", Qt::PointingHandCursor}, {"MaximumAftrektal", Qt::PointingHandCursor},
        {"MaximumAftrekker", Qt::PointingHandCursor}, {"TimerMinuten", Qt::PointingHandCursor},
        {"CijfersNaDeKomma", Qt::PointingHandCursor}, {"Eenvoudig", Qt::PointingHandCursor},
        {"Hulpjes", Qt::PointingHandCursor}, {"Wis1", Qt::PointingHandCursor}, {"Tot1", Qt::PointingHandCursor},
        {"Tot11", Qt::PointingHandCursor}, {"OKKnop", Qt::PointingHandCursor},
    };
    for (const auto& [naam, vorm] : rijen)
        QTest::newRow(naam) << int(vorm);
}

void TstIndeling::aanwijzer() {
    QFETCH(int, vorm);
    QWidget* w = v->zoek(QTest::currentDataTag());
    QCOMPARE(int(w->cursor().shape()), vorm);
    if (auto* vlak = qobject_cast<QAbstractScrollArea*>(w))
        QCOMPARE(int(vlak->viewport()->cursor().shape()), vorm);
}

void TstIndeling::invoervelden() {
    const QList<std::pair<QLineEdit*, int>> velden = {
        {v->ui.MaximumAftrektal, 6}, {v->ui.MaximumAftrekker, 6}, {v->ui.TimerMinuten, 3}, {v->ui.CijfersNaDeKomma, 1}};
    for (const auto& [veld, lengte] : velden) {
        QCOMPARE(veld->maxLength(), lengte);
        QVERIFY(veld->hasFrame());
    }
    for (QLineEdit* vak : v->w.findChildren<QLineEdit*>(QRegularExpression("^Tot\\d+$"))) {
        QCOMPARE(vak->maxLength(), 1);
        QVERIFY(!vak->hasFrame());
    }
    for (QCheckBox* vakje : {v->ui.Eenvoudig, v->ui.Hulpjes}) {
        QVERIFY(!vakje->isChecked());
        QCOMPARE(vakje->layoutDirection(), Qt::RightToLeft);
    }
    QVERIFY(v->ui.Help->isReadOnly());
    QCOMPARE(v->ui.Help->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(v->ui.Help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(v->ui.Help->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(v->ui.Image4->hasScaledContents());
    QVERIFY(!v->ui.Image1->hasScaledContents());
    QVERIFY(!v->ui.Image2->hasScaledContents());
}

// The only tab stops are the answer boxes, from right to left.
void TstIndeling::tabvolgorde() {
    QStringList volgorde;
    QWidget* w = v->ui.Tot11;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            volgorde << w->objectName();
        w = w->nextInFocusChain();
    } while (w != v->ui.Tot11);
    QStringList verwacht;
    for (int n = 11; n >= 1; --n)
        verwacht << QStringLiteral("Tot%1").arg(n);
    QCOMPARE(volgorde, verwacht);
}

// Settings fields, check boxes and buttons take the focus by mouse only; the
// clear button and the help pane never.
void TstIndeling::focusZonderTab() {
    const auto& u = v->ui;
    for (QWidget* w : std::initializer_list<QWidget*>{u.MaximumAftrektal, u.MaximumAftrekker, u.TimerMinuten,
                                                      u.CijfersNaDeKomma, u.Eenvoudig, u.Hulpjes, u.VolgendeOefening,
                                                      u.Kontroleer, u.Startknop, u.OKKnop1, u.OKKnop})
        QVERIFY2(w->focusPolicy() == Qt::ClickFocus, qPrintable(w->objectName()));
    QCOMPARE(u.Wis1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(u.Help->focusPolicy(), Qt::NoFocus);
}

// Labels that size themselves show their whole text; fixed ones are wide
// enough for what they show at start and for typical run-time texts.
void TstIndeling::labelsPassenHunTekst() {
    const auto& u = v->ui;
    for (QLabel* l : v->w.findChildren<QLabel*>()) {
        if (l->property("autoGrootte").isValid())
            QVERIFY2(l->size() == l->sizeHint(), qPrintable(l->objectName()));
        else
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->objectName()));
    }
    u.KlokVenster->setText("23:59:59");
    u.Label6->setText("9999");
    u.Label8->setText("9999");
    u.Label51->setText("100");
    for (QLabel* l : {u.KlokVenster, u.Label6, u.Label8, u.Label51})
        QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->objectName()));
    QVERIFY(u.Label45->heightForWidth(u.Label45->width()) <= u.Label45->height());
    // The captions end before the fields they name.
    const QList<std::pair<QWidget*, QWidget*>> buren = {
        {u.Label1, u.MaximumAftrektal}, {u.lblMaxGetal, u.MaximumAftrekker}, {u.Label4, u.TimerMinuten},
        {u.Label2, u.CijfersNaDeKomma}, {u.Label36, u.Reeksteller}, {u.Label42, u.Label43}};
    for (const auto& [label, veld] : buren)
        QVERIFY2(label->geometry().right() < veld->x(), qPrintable(label->objectName()));
}

void TstIndeling::groeiendeLabelsHoudenHunRand() {
    const auto& u = v->ui;
    u.Reeksteller->setText("1234");
    PasGrootteAan(u.Reeksteller);
    QCOMPARE(u.Reeksteller->pos(), QPoint(256, 120));
    QCOMPARE(u.Reeksteller->size(), u.Reeksteller->sizeHint());

    for (const char* getal : {"0", "7", "35", "100", "9999"}) {
        u.Label48->setText(getal);
        u.Label49->setText(getal);
        PasGrootteAan(u.Label48);
        PasGrootteAan(u.Label49);
        QCOMPARE(u.Label48->x() + u.Label48->width(), 384);
        QCOMPARE(u.Label48->y(), 180);
        QCOMPARE(u.Label49->pos(), QPoint(488, 178));
        QCOMPARE(u.Label48->size(), u.Label48->sizeHint());
        QCOMPARE(u.Label49->size(), u.Label49->sizeHint());
        QVERIFY(u.Label48->geometry().right() < u.Label50->x());
        QVERIFY(u.Label50->geometry().right() < u.Label49->x());
    }
}

// Within one parent every windowed control lies above every label and picture.
void TstIndeling::stapelregel() {
    QList<QWidget*> ouders = v->w.findChildren<QWidget*>();
    ouders << &v->w;
    for (QWidget* ouder : ouders) {
        bool vensterGezien = false;
        for (QObject* kind : ouder->children()) {
            auto* w = qobject_cast<QWidget*>(kind);
            if (!w || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const bool label = qobject_cast<QLabel*>(w) != nullptr;
            QVERIFY2(!(label && vensterGezien), qPrintable(w->objectName()));
            vensterGezien = vensterGezien || !label;
        }
    }
}

void TstIndeling::stapeling_data() {
    QTest::addColumn<QStringList>("getoond");
    QTest::addColumn<QPoint>("punt");  // in the window
    QTest::addColumn<QString>("bovenste");
    const QStringList resultaten{"Panel3"}, beide{"Panel3", "Info"};
    QTest::newRow("resultaten over oefening") << resultaten << QPoint(300, 300) << "Panel3";
    QTest::newRow("resultaten over antwoordrij") << resultaten << QPoint(500, 380) << "Panel3";
    QTest::newRow("resultaten over punten") << resultaten << QPoint(800, 300) << "Panel3";
    QTest::newRow("resultaten over volgende") << resultaten << QPoint(200, 515) << "Panel3";
    QTest::newRow("resultaten over controleer") << resultaten << QPoint(500, 515) << "Panel3";
    QTest::newRow("resultaten over help") << resultaten << QPoint(100, 600) << "Panel3";
    QTest::newRow("info over resultaten") << beide << QPoint(600, 200) << "Info";
    QTest::newRow("info over instellingen") << beide << QPoint(860, 40) << "Info";
    QTest::newRow("info over groep2") << beide << QPoint(400, 60) << "Info";
    QTest::newRow("start over klok") << QStringList{"Startknop", "KlokVenster"} << QPoint(460, 130) << "Startknop";
}

void TstIndeling::stapeling() {
    QFETCH(QStringList, getoond);
    QFETCH(QPoint, punt);
    QFETCH(QString, bovenste);
    for (const QString& naam : getoond)
        v->zoek(naam)->show();
    QWidget* w = v->w.childAt(punt);
    QVERIFY(w);
    QWidget* boven = v->zoek(bovenste);
    QVERIFY2(w == boven || boven->isAncestorOf(w), qPrintable(w->objectName()));
}

void TstIndeling::kolommen_data() {
    QTest::addColumn<int>("lengte");
    for (const char* naam : {"AftrektalDisplay", "AftrekkerDisplay"})
        for (int n = 1; n <= 11; ++n)
            QTest::addRow("%s/%d", naam, n) << n;
}

// The k-th character from the right of a number stands over the answer box of
// column 12 - k: a "1" put in place of a "0" there changes exactly the pixels
// that the same change changes in a cell starting at that box's left edge.
void TstIndeling::kolommen() {
    QFETCH(int, lengte);
    auto* label = qobject_cast<QLabel*>(v->zoek(QString(QTest::currentDataTag()).section('/', 0, 0)));

    QImage cel0(72, 60, QImage::Format_RGB32), cel1(72, 60, QImage::Format_RGB32);
    for (auto [beeld, teken] : {std::pair{&cel0, "0"}, std::pair{&cel1, "1"}}) {
        beeld->fill(Qt::white);
        QPainter p(beeld);
        p.setFont(label->font());
        p.setPen(Qt::black);
        p.drawText(QPoint(24, QFontMetrics(label->font()).ascent()), teken);
    }
    const auto [inktLinks, inktRechts] = Verschil(cel0, cel1);
    QVERIFY(inktRechts >= inktLinks);

    const QString nullen(lengte, '0');
    const QImage basis = Teken(label, nullen);
    for (int k = 1; k <= lengte; ++k) {
        QString tekst = nullen;
        tekst[lengte - k] = '1';
        const auto [links, rechts] = Verschil(basis, Teken(label, tekst));
        const int vak = v->zoek(QStringLiteral("Tot%1").arg(12 - k))->x();
        QCOMPARE(label->x() + links, vak + inktLinks - 24);
        QCOMPARE(label->x() + rechts, vak + inktRechts - 24);
    }
}

namespace {
struct Bewegingen : QObject {
    QHash<QObject*, int> aantal;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseMove)
            ++aantal[o];
        return false;
    }
};
}  // namespace

// A move over a control reaches that control (labels included) and not its
// container; a container hears it only where no child lies.
void TstIndeling::muisBewegingBlijftBijControl() {
    v->w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v->w));
    const auto& u = v->ui;
    Bewegingen teller;
    for (QWidget* w : std::initializer_list<QWidget*>{&v->w, u.Panel1, u.lblTotaal, u.Instellingen, u.Label1, u.Help})
        w->installEventFilter(&teller);

    QTest::mouseMove(u.lblTotaal, QPoint(10, 10));
    QTest::mouseMove(u.Label1, QPoint(5, 5));
    QTest::mouseMove(u.Help, QPoint(100, 60));
    QCOMPARE(teller.aantal.value(u.lblTotaal), 1);
    QCOMPARE(teller.aantal.value(u.Label1), 1);
    QCOMPARE(teller.aantal.value(u.Panel1), 0);
    QCOMPARE(teller.aantal.value(u.Instellingen), 0);
    QCOMPARE(teller.aantal.value(&v->w), 0);

    QTest::mouseMove(u.Panel1, QPoint(20, 20));
    QTest::mouseMove(u.Instellingen, QPoint(600, 60));
    QTest::mouseMove(&v->w, QPoint(10, 300));
    QCOMPARE(teller.aantal.value(u.Panel1), 1);
    QCOMPARE(teller.aantal.value(u.Instellingen), 1);
    QCOMPARE(teller.aantal.value(&v->w), 1);
}

QTEST_MAIN(TstIndeling)
#include "tst_indeling.moc"
