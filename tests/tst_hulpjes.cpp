// SPDX-License-Identifier: GPL-3.0-or-later
// The borrow helpers: the working value and the arrow follow the focus
// through the answer row, and switching the aids recolours what is typed.
#include "tests/venstertest.h"

namespace {

// x of the left edge of the answer box of a column, where the helper
// labels stand over it.
// Left edge of the answer box of a column, in the exercise panel: the grid
// counts from the panel's client area, inside its one-pixel border.
int KolomX(int kolom) { return 1 + 233 + 24 * kolom; }

struct Som {
    const char* aftrektal;
    const char* aftrekker;
    const char* decimalen;
    std::initializer_list<uint32_t> trekkingen;
};

// 52 - 17 = 35; 302 - 5 = 297; 5,3 - 2,7 = 2,6 with the comma in column 10;
// 57 - 3 = 54 borrows nowhere.
const Som Som52Min17{"100", "20", "0", {52, 16}};
const Som Som302Min5{"1000", "10", "0", {302, 4}};
const Som Som53Min27{"100", "10", "1", {5, 0, 0, 3, 1, 7}};
const Som Som57Min3{"100", "10", "0", {57, 2}};

void Zet(Venster& v, const Som& som) {
    v.Instellingen(som.aftrektal, som.aftrekker, som.decimalen);
    v.toeval.Voeg(som.trekkingen);
}

}  // namespace

class TstHulpjes : public QObject {
    Q_OBJECT

private slots:
    void hulpjesVolgenDeFocus_data() {
        QTest::addColumn<int>("som");
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QString>("hulpje");  // empty: hidden
        QTest::addColumn<int>("pijl");        // column of the arrow, 0: hidden
        QTest::newRow("52-17 in 11") << 0 << 11 << "12" << 10;
        QTest::newRow("52-17 in 10") << 0 << 10 << "4" << 0;
        QTest::newRow("302-5 in 11") << 1 << 11 << "12" << 10;
        QTest::newRow("302-5 in 10") << 1 << 10 << "9" << 9;
        QTest::newRow("302-5 in 9") << 1 << 9 << "2" << 0;
        QTest::newRow("5,3-2,7 in 11 over de komma") << 2 << 11 << "13" << 9;
        QTest::newRow("5,3-2,7 in het kommavak") << 2 << 10 << "" << 0;
        QTest::newRow("5,3-2,7 in 9") << 2 << 9 << "4" << 0;
        QTest::newRow("57-3 leent niet") << 3 << 11 << "" << 0;
    }
    void hulpjesVolgenDeFocus() {
        QFETCH(int, som);
        QFETCH(int, kolom);
        QFETCH(QString, hulpje);
        QFETCH(int, pijl);
        const Som sommen[] = {Som52Min17, Som302Min5, Som53Min27, Som57Min3};
        Venster v;
        Zet(v, sommen[som]);
        QVERIFY(v.Start());
        v.Klik("Hulpjes");
        QCOMPARE(v.FocusKolom(), 11);
        // Pass through the boxes on the way, so that each entry has to clear
        // what the one before left.
        while (v.FocusKolom() != kolom)
            v.Toets(Qt::Key_Left);
        QLabel* h = v.W<QLabel>("Hulpje");
        QLabel* p = v.W<QLabel>("HulpjePijL");
        QCOMPARE(h->x(), KolomX(kolom));
        QCOMPARE(h->isVisible(), !hulpje.isEmpty());
        if (!hulpje.isEmpty())
            QCOMPARE(h->text(), hulpje);
        QCOMPARE(p->isVisible(), pijl != 0);
        if (pijl != 0)
            QCOMPARE(p->x(), KolomX(pijl));
    }

    // The first entry comes from the new exercise itself, and typing moves
    // the helpers with the focus.
    void nieuweOefeningEnTypenPlaatsenDeHulpjes() {
        Venster v;
        // Limits that hold both 52 - 17 and 302 - 5.
        v.Instellingen("1000", "20");
        v.toeval.Voeg({52, 16, 302, 4});
        QVERIFY(v.Start());
        v.Klik("Hulpjes");
        v.Typ("5");
        QCOMPARE(v.FocusKolom(), 10);
        QCOMPARE(v.Tekst("Hulpje"), QString("4"));
        QVERIFY(v.W("HulpjePijL")->isHidden());
        v.Controleer();
        v.LaatLos();
        v.Klik("VolgendeOefening");
        QCOMPARE(v.Tekst("AftrektalDisplay"), QString("302"));
        QCOMPARE(v.FocusKolom(), 11);
        QVERIFY(v.W("Hulpje")->isVisible());
        QCOMPARE(v.Tekst("Hulpje"), QString("12"));
        QCOMPARE(v.W("Hulpje")->x(), KolomX(11));
        QVERIFY(v.W("HulpjePijL")->isVisible());
        QCOMPARE(v.W("HulpjePijL")->x(), KolomX(10));
    }

    void aanzettenKleurtWatErStaatEnUitzettenMaaktAllesZwart() {
        Venster v;
        Zet(v, Som302Min5);  // 297
        QVERIFY(v.Start());
        v.Typ("78");  // 7 right in column 11, 8 wrong in column 10
        QCOMPARE(v.FocusKolom(), 9);
        for (int n = 9; n <= 11; ++n)
            QCOMPARE(v.TekstKleur(n), Zwart);
        QVERIFY(v.W("Hulpje")->isHidden());
        QVERIFY(v.W("HulpjePijL")->isHidden());

        v.Klik("Hulpjes");
        QCOMPARE(v.TekstKleur(11), Zwart);
        QCOMPARE(v.TekstKleur(10), Rood);
        // The focus went back to the box the program last chose, and the
        // helpers stand there at once.
        QCOMPARE(v.FocusKolom(), 9);
        QVERIFY(v.W("Hulpje")->isVisible());
        QCOMPARE(v.Tekst("Hulpje"), QString("2"));
        QCOMPARE(v.W("Hulpje")->x(), KolomX(9));
        QVERIFY(v.W("HulpjePijL")->isHidden());
        // From now on a wrong digit turns red as it is typed.
        v.Typ("3");
        QCOMPARE(v.TekstKleur(9), Rood);

        v.Klik("Hulpjes");
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(v.TekstKleur(n), Zwart);
        QVERIFY(v.W("Hulpje")->isHidden());
        QVERIFY(v.W("HulpjePijL")->isHidden());
        QCOMPARE(v.FocusKolom(), 9);
        // Off, entering other boxes shows nothing and colours nothing.
        v.Toets(Qt::Key_Right);
        v.Toets(Qt::Key_Right);
        QCOMPARE(v.FocusKolom(), 11);
        QVERIFY(v.W("Hulpje")->isHidden());
        QVERIFY(v.W("HulpjePijL")->isHidden());
        v.Typ("1");
        QCOMPARE(v.TekstKleur(11), Zwart);
        // Switching touched only the text colour, never the fill.
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(v.Achtergrond(n), Wit);
    }
};

QTEST_MAIN(TstHulpjes)
#include "tst_hulpjes.moc"
