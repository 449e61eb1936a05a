// The settings fields driven as a user does: a click into the field, real
// keys, and out again by Enter or a click into the answer row. Besides the
// widgets the tests count the exercises drawn and catch every message box,
// closing it with a real key so that a wrong message cannot hang a test.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "venstertest.h"

namespace {

// Passes every draw on and counts the exercises: each one starts by
// seeding its source once.
class TellendeBron final : public tallomat::Toevalsbron {
public:
    explicit TellendeBron(tallomat::Toevalsbron* onder) : onder(onder) {}
    void Zaai() override {
        ++oefeningen;
        onder->Zaai();
    }
    uint32_t Onder(uint32_t n) override { return onder->Onder(n); }
    tallomat::Toevalsbron* onder;
    int oefeningen = 0;
};

struct Melding {
    QString titel;
    QString tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
};

class Meldingen : public QObject {
public:
    Meldingen() {
        connect(&kijker_, &QTimer::timeout, this, &Meldingen::Kijk);
        kijker_.start(5);
    }
    QList<Melding> gezien;

private:
    void Kijk() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->windowHandle() == nullptr || box->property("gezien").toBool())
            return;
        box->setProperty("gezien", true);
        gezien.append({box->windowTitle(), box->text(), box->icon()});
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    }
    QTimer kijker_;
};

struct Instellingenvenster : Venster {
    TellendeBron teller{&toeval};
    Meldingen meldingen;

    Instellingenvenster() { form->GebruikToeval(&teller); }

    QLineEdit* Veld(const char* naam) const { return W<QLineEdit>(naam); }
    int Oefeningen() const { return teller.oefeningen; }
    // The way into a field: the press gives it the focus, the release is the click.
    void KlikIn(const char* veld) { QTest::mouseClick(W(veld), Qt::LeftButton); }
    // The way out: a click into the rightmost answer box.
    void Verlaat() { QTest::mouseClick(Vak(11), Qt::LeftButton); }
    void Enter() { Toets(Qt::Key_Return); }
    void Leg(const char* veld, const QString& tekst) {
        KlikIn(veld);
        Typ(tekst);
        Enter();
    }
    // A check shows VOLGENDE OEFENING again, which moves on.
    void VolgendeNaControle() {
        Controleer();
        LaatLos();
        Klik("VolgendeOefening");
    }
    // The three settings texts as one, "minuend|subtrahend|decimals".
    QString Grenzen() const {
        return Veld("MaximumAftrektal")->text() + '|' + Veld("MaximumAftrekker")->text() + '|' +
               Veld("CijfersNaDeKomma")->text();
    }
};

// Empty when the exercise on screen lies within these limits and the
// displays show what the model holds; else what is wrong.
QString BuitenGrenzen(const Venster& v, int maxA, int maxS, int maxD, bool eenvoudig) {
    const tallomat::Oefening& o = v.form->HuidigeOefening();
    const qint64 a = o.AftrektalWaarde / 10000;
    const qint64 b = o.AftrekkerWaarde / 10000;
    const QString som = v.Tekst("AftrektalDisplay") + " - " + v.Tekst("AftrekkerDisplay");
    maxS = std::min(maxS, maxA);
    if (v.Tekst("AftrektalDisplay") != QLatin1String(tallomat::ZonderOpvulling(o.AftrektalTekst)) ||
        v.Tekst("AftrekkerDisplay") != QLatin1String(tallomat::ZonderOpvulling(o.AftrekkerTekst)))
        return som + ": display differs from the model";
    if (o.AftrekkerWaarde > o.AftrektalWaarde)
        return som + ": subtrahend above minuend";
    if (eenvoudig) {
        if (a < 1 || a > maxA || b < 0 || b >= maxS)
            return som + ": out of the simple-mode ranges";
        if (o.MetKomma || o.AftrektalWaarde % 10000 != 0 || o.AftrekkerWaarde % 10000 != 0)
            return som + ": decimals in simple mode";
        for (int k = 1; k <= 11; ++k)
            if (o.Leningen[k] != 0)
                return som + ": borrows in simple mode";
        return {};
    }
    if (maxA >= 3 ? (a < 2 || a > maxA - 1) : a != maxA)
        return som + ": minuend out of range";
    if (b < 1 || b > maxS)
        return som + ": subtrahend out of range";
    if (o.MetKomma ? (o.AantalDecimalen < 1 || o.AantalDecimalen > maxD) : o.AftrektalWaarde % 10000 != 0)
        return som + ": too many decimals";
    return {};
}

}  // namespace

class TstInstellingen : public QObject {
    Q_OBJECT

    static constexpr bool Enter = true;
    static constexpr bool Uit = false;  // left by a click into the answer row

    static void Rij(const char* naam, const char* veld, const char* begin, const char* invoer, bool enter,
                    const char* na, int oefeningen) {
        QTest::newRow(naam) << QByteArray(veld) << QString(begin) << QString(invoer) << enter << QString(na)
                            << oefeningen;
    }

private slots:
    // Texts are "minuend|subtrahend|decimals" limits; `oefeningen` counts the
    // exercises drawn: a commit draws once, and the leave that runs inside it
    // draws once more when the text differs from the saved one.
    void veldenVallenTerug_data() {
        QTest::addColumn<QByteArray>("veld");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("na");
        QTest::addColumn<int>("oefeningen");
        const char* A = "MaximumAftrektal";
        const char* S = "MaximumAftrekker";
        const char* D = "CijfersNaDeKomma";
        const char* B = "100|20|0";
        Rij("aftrektal 999999", A, B, "999999", Uit, "999999|20|0", 1);
        Rij("aftrektal 999999 Enter", A, B, "999999", Enter, "999999|20|0", 2);
        Rij("aftrektal 1 neemt de aftrekker mee", A, B, "1", Uit, "1|1|0", 1);
        Rij("aftrektal 0", A, B, "0", Uit, B, 0);
        Rij("aftrektal -5", A, B, "-5", Uit, B, 0);
        Rij("aftrektal 0 Enter", A, B, "0", Enter, B, 1);
        Rij("aftrektal -5 Enter", A, B, "-5", Enter, B, 1);
        Rij("aftrektal leeg wordt 10", A, B, "", Uit, "10|10|0", 1);
        Rij("aftrektal spaties worden 10", A, B, "   ", Uit, "10|10|0", 1);
        Rij("aftrektal leeg Enter", A, B, "", Enter, B, 1);
        Rij("aftrektal 50 tussen spaties", A, B, " 50 ", Uit, "50|20|0", 1);
        Rij("aftrektal 12,5", A, B, "12,5", Uit, B, 0);
        Rij("aftrektal abc", A, B, "abc", Uit, B, 0);
        Rij("aftrektal 1e3", A, B, "1e3", Uit, B, 0);
        Rij("aftrektal abc Enter", A, B, "abc", Enter, B, 1);
        Rij("aftrektal 050 over 50", A, "50|20|0", "050", Uit, "050|20|0", 1);
        Rij("aftrektal 050 over 50 Enter", A, "50|20|0", "050", Enter, "050|20|0", 2);
        Rij("aftrektal ongewijzigd", A, "50|20|0", "50", Uit, "50|20|0", 0);
        Rij("aftrektal ongewijzigd Enter", A, "50|20|0", "50", Enter, "50|20|0", 1);
        Rij("aftrektal onder de aftrekker", A, "100|50|0", "30", Uit, "30|30|0", 1);
        Rij("aftrektal onder de aftrekker Enter", A, "100|50|0", "30", Enter, "30|30|0", 2);
        Rij("aftrektal leeg, lagere aftrekker blijft", A, "100|5|0", "", Uit, "10|5|0", 1);
        Rij("aftrekker 0 neemt het aftrektal", S, B, "0", Uit, "100|100|0", 1);
        Rij("aftrekker 0 Enter", S, B, "0", Enter, "100|100|0", 2);
        Rij("aftrekker -5", S, B, "-5", Uit, "100|100|0", 1);
        Rij("aftrekker gelijk aan het aftrektal", S, B, "100", Uit, "100|100|0", 1);
        Rij("aftrekker boven het aftrektal", S, B, "101", Uit, "100|100|0", 1);
        Rij("aftrekker boven het aftrektal Enter", S, B, "101", Enter, "100|100|0", 2);
        Rij("aftrekker leeg wordt 10", S, B, "", Uit, "100|10|0", 1);
        Rij("aftrekker leeg boven het aftrektal", S, "7|5|0", "", Uit, "7|7|0", 1);
        Rij("aftrekker spaties geven de bewaarde tekst", S, B, "  ", Uit, B, 0);
        Rij("aftrekker leeg Enter", S, B, "", Enter, B, 1);
        Rij("aftrekker 7 tussen spaties", S, B, " 7 ", Uit, "100|7|0", 1);
        Rij("aftrekker 12,5", S, B, "12,5", Uit, B, 0);
        Rij("aftrekker abc Enter", S, B, "abc", Enter, B, 1);
        Rij("aftrekker ongewijzigd", S, B, "20", Uit, B, 0);
        Rij("aftrekker ongewijzigd Enter", S, B, "20", Enter, B, 1);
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
        Rij("cijfers ongewijzigd", D, B, "0", Uit, B, 0);
    }
    void veldenVallenTerug() {
        QFETCH(QByteArray, veld);
        QFETCH(QString, begin);
        QFETCH(QString, invoer);
        QFETCH(bool, enter);
        QFETCH(QString, na);
        QFETCH(int, oefeningen);
        Instellingenvenster v;
        const QStringList b = begin.split('|');
        v.Instellingen(b[0], b[1], b[2]);
        QVERIFY(v.Start());
        v.Klik("VolgendeOefening");  // exercise 2, so that a new series shows
        const int voor = v.Oefeningen();
        v.KlikIn(veld);
        QCOMPARE(v.Veld(veld)->text(), QString());
        v.Typ(invoer);
        QCOMPARE(v.Veld(veld)->text(), invoer);
        if (enter)
            v.Enter();
        else
            v.Verlaat();
        QCOMPARE(v.Grenzen(), na);
        QCOMPARE(v.Oefeningen() - voor, oefeningen);
        const QString reeks = oefeningen > 0 ? "1" : "2";
        QCOMPARE(v.Tekst("Reeksteller"), reeks);
        QCOMPARE(v.Tekst("Label8"), reeks);
        QCOMPARE(v.FocusKolom(), 11);
        QVERIFY(v.W("VolgendeOefening")->isHidden());
        QVERIFY(v.meldingen.gezien.isEmpty());
        const QStringList g = na.split('|');
        const QString fout = BuitenGrenzen(v, g[0].toInt(), g[1].toInt(), g[2].toInt(), false);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    }

    void vastleggenDanVerlatenLaatDeLaatsteOefeningStaan() {
        Instellingenvenster v;
        v.Instellingen("100", "20");
        QVERIFY(v.Start());
        v.Klik("Hulpjes");
        v.Klik("VolgendeOefening");
        v.KlikIn("MaximumAftrektal");
        v.Typ("50");
        // The commit draws 29 - 5, the leave inside it 40 - 7.
        v.toeval.Voeg({29, 4, 40, 6});
        const int voor = v.Oefeningen();
        v.Enter();
        QCOMPARE(v.Oefeningen() - voor, 2);
        QVERIFY(v.toeval.trekkingen.empty());
        QCOMPARE(v.Tekst("AftrektalDisplay"), QString("40"));
        QCOMPARE(v.Tekst("AftrekkerDisplay"), QString("7"));
        QCOMPARE(v.ZichtbareKolommen(), (QList<int>{10, 11}));
        QCOMPARE(v.Tekst("Reeksteller"), QString("1"));
        QCOMPARE(v.Tekst("Label6"), QString("0"));
        QCOMPARE(v.Tekst("Label8"), QString("1"));
        QCOMPARE(v.FocusKolom(), 11);
        QCOMPARE(v.form->HuidigeActieveKolom(), 11);
        // The helpers stand over column 11 of the exercise that stayed.
        QVERIFY(v.W("Hulpje")->isVisible());
        QCOMPARE(v.Tekst("Hulpje"), QString("10"));
        QVERIFY(v.W("HulpjePijL")->isVisible());
        QCOMPARE(v.W("HulpjePijL")->x(), 233 + 24 * 10);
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
        v.KlikIn(veld);
        QVERIFY(volgende->isHidden());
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
        QString fout = BuitenGrenzen(v, 100, 10, 3, true);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));

        v.Klik("VolgendeOefening");
        voor = v.Oefeningen();
        v.Klik("Eenvoudig");
        QVERIFY(!v.W<QCheckBox>("Eenvoudig")->isChecked());
        QVERIFY(v.W("CijfersNaDeKomma")->isVisible());
        QVERIFY(v.W("Label2")->isVisible());
        QCOMPARE(v.Grenzen(), QString("100|10|3"));
        QCOMPARE(v.Oefeningen() - voor, 1);
        QCOMPARE(v.Tekst("Reeksteller"), QString("1"));
        QCOMPARE(v.FocusKolom(), 11);
        QVERIFY(v.W("VolgendeOefening")->isHidden());
        fout = BuitenGrenzen(v, 100, 10, 3, false);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    }

    // A second click into a field saves what stands in it, here half typed
    // or nothing; a commit that falls back to it cannot read it.
    void mislukteLezingMeldtZonderNieuweOefening_data() {
        QTest::addColumn<QByteArray>("veld");
        QTest::addColumn<QString>("half");
        QTest::addColumn<QString>("dan");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("herstel");
        const QString leeg = "Een leeg vak is geen geldig geheel getal.";
        QTest::newRow("aftrektal half getypt")
            << QByteArray("MaximumAftrektal") << "-" << "x" << "\"-\" is geen geldig geheel getal." << "40";
        QTest::newRow("aftrektal leeg") << QByteArray("MaximumAftrektal") << "" << "" << leeg << "40";
        QTest::newRow("aftrekker half getypt")
            << QByteArray("MaximumAftrekker") << "+" << "a" << "\"+\" is geen geldig geheel getal." << "15";
        QTest::newRow("cijfers leeg") << QByteArray("CijfersNaDeKomma") << "" << "" << leeg << "3";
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
        v.KlikIn(veld);
        v.Typ(half);
        v.KlikIn(veld);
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

        // An accepted value clears the state; its leave still runs inside
        // the commit.
        v.Leg(veld, herstel);
        QCOMPARE(v.Veld(veld)->text(), herstel);
        QCOMPARE(v.Oefeningen() - voor, 2);
        QCOMPARE(v.Tekst("Reeksteller"), QString("1"));
        QCOMPARE(v.FocusKolom(), 11);
        QCOMPARE(v.meldingen.gezien.size(), 1);
    }

    void onleesbareGrensBijVerlatenEnBijNieuweOefening() {
        Instellingenvenster v;
        v.Instellingen("100", "20");
        QVERIFY(v.Start());
        // Left with letters, the field takes back the half-typed text its
        // second click saved; leaving reads nothing, so nothing is reported.
        v.KlikIn("MaximumAftrekker");
        v.Typ("-");
        v.KlikIn("MaximumAftrekker");
        v.Typ("x");
        v.Verlaat();
        QCOMPARE(v.Grenzen(), QString("100|-|0"));
        QVERIFY(v.meldingen.gezien.isEmpty());

        // Leaving the minuend field with a change reads the subtrahend limit.
        const int voor = v.Oefeningen();
        v.KlikIn("MaximumAftrektal");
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
            const QString fout = BuitenGrenzen(v, 50, 10, 0, false);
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
        QTest::newRow("aftrektal") << QByteArray("MaximumAftrektal") << "5x" << "100";
        QTest::newRow("aftrekker") << QByteArray("MaximumAftrekker") << "5x" << "10";
        QTest::newRow("cijfers") << QByteArray("CijfersNaDeKomma") << "x" << "0";
    }
    void vensterwisselIsGeenVerlatenOfBinnenkomen() {
        QFETCH(QByteArray, veld);
        QFETCH(QString, getypt);
        QFETCH(QString, bewaard);
        Instellingenvenster v;
        QVERIFY(v.Start());
        v.KlikIn(veld);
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

    // The window's own kind of source, seeded from the clock: every exercise
    // after the change keeps to the new limits, and reaches them.
    void veleOefeningenBinnenDeNieuweGrenzen_data() {
        QTest::addColumn<QStringList>("stappen");
        QTest::addColumn<int>("maxA");
        QTest::addColumn<int>("maxS");
        QTest::addColumn<int>("maxD");
        QTest::addColumn<bool>("eenvoudig");
        QTest::newRow("25, 7 en 3 decimalen")
            << QStringList{"MaximumAftrektal=25", "MaximumAftrekker=7", "CijfersNaDeKomma=3"} << 25 << 7 << 3
            << false;
        QTest::newRow("aftrektal 2") << QStringList{"MaximumAftrektal=2"} << 2 << 2 << 0 << false;
        QTest::newRow("aftrektal 1") << QStringList{"MaximumAftrektal=1"} << 1 << 1 << 0 << false;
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
        tallomat::KlokToeval klok;
        v.teller.onder = &klok;
        QVERIFY(v.Start());
        for (const QString& stap : stappen) {
            if (stap == "Eenvoudig") {
                v.Klik("Eenvoudig");
            } else {
                const QStringList d = stap.split('=');
                v.Leg(d[0].toLatin1().constData(), d[1]);
            }
        }
        QCOMPARE(v.W<QCheckBox>("Eenvoudig")->isChecked(), eenvoudig);
        int grootsteA = 0;
        int meesteDecimalen = 0;
        for (int i = 0; i <= 300; ++i) {
            if (i > 0)
                v.VolgendeNaControle();
            const QString fout = BuitenGrenzen(v, maxA, maxS, maxD, eenvoudig);
            QVERIFY2(fout.isEmpty(), qPrintable(QString("exercise %1: %2").arg(i).arg(fout)));
            const tallomat::Oefening& o = v.form->HuidigeOefening();
            grootsteA = std::max<int>(grootsteA, static_cast<int>(o.AftrektalWaarde / 10000));
            if (o.MetKomma)
                meesteDecimalen = std::max(meesteDecimalen, o.AantalDecimalen);
        }
        if (!eenvoudig) {
            QCOMPARE(grootsteA, maxA >= 3 ? maxA - 1 : maxA);
            QCOMPARE(meesteDecimalen, maxD);
        }
        QVERIFY(v.meldingen.gezien.isEmpty());
    }
};

QTEST_MAIN(TstInstellingen)
#include "tst_instellingen.moc"
