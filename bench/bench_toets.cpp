// SPDX-License-Identifier: GPL-3.0-or-later
// What one keystroke and one check cost, with every rule that runs on them:
// the change rule, the focus move, the entry behaviour and the borrow helpers.
// Run: bench_toets -median 9
#include <QCheckBox>

#include "tests/venstertest.h"

class BenchToets : public QObject {
    Q_OBJECT

    // 123456,7891 - 98765,4329: eleven shown boxes, borrows in most columns.
    static void Zet(Venster& v) {
        v.Instellingen("999999", "999999", "4");
        v.toeval.Voeg({123456, 0, 3, 7, 8, 9, 1, 98764, 4, 3, 2, 9});
    }

private slots:
    void cijferMetHulpjes() {
        Venster v;
        Zet(v);
        QVERIFY(v.Start());
        QTest::mouseClick(v.W("Hulpjes"), Qt::LeftButton);
        QVERIFY(v.W<QCheckBox>("Hulpjes")->isChecked());
        QCOMPARE(v.ZichtbareKolommen().size(), 11);
        v.Typ("0");  // box 11 now holds a character; the focus stands in box 10
        // Right selects box 11's character, the digit replaces it and moves left.
        QBENCHMARK {
            v.Toets(Qt::Key_Right);
            v.Typ("5");
        }
        QCOMPARE(v.FocusKolom(), 10);
    }

    // The Right arrow alone, to take out of the figure above.
    void pijlRechtsMetHulpjes() {
        Venster v;
        Zet(v);
        QVERIFY(v.Start());
        QTest::mouseClick(v.W("Hulpjes"), Qt::LeftButton);
        QBENCHMARK { v.Toets(Qt::Key_Right); }
    }

    void controleIndrukkenEnLoslaten() {
        Venster v;
        Zet(v);
        QVERIFY(v.Start());
        v.Typ("5");
        QBENCHMARK {
            v.Controleer();
            v.LaatLos();
        }
    }
};

QTEST_MAIN(BenchToets)
#include "bench_toets.moc"
