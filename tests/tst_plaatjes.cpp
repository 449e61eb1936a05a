// The pictures as the window reads them: the icon without Qt's plugin, the
// stop picture at the size it is shown, the two-state glyph.
#include <QIcon>
#include <QImageReader>
#include <QTemporaryFile>
#include <QTest>

#include "resources/glyph.h"
#include "resources/icoon.h"

namespace {
const QString Bron = QStringLiteral(TALLOMAT_BRON "/resources/plaatjes/");

// Premultiplied, as a pixmap holds it: straight alpha would not survive the round trip.
QImage Argb(const QImage& beeld) { return beeld.convertToFormat(QImage::Format_ARGB32_Premultiplied); }
}  // namespace

class TstPlaatjes : public QObject {
    Q_OBJECT

private slots:
    // Every 32-bit image, pixel for pixel as Qt's own icon reader gives it.
    void icoonZoalsQtsLezer() {
        const QIcon icoon = tallomat::LeesIcoon(Bron + "tallomat.ico");
        QList<int> maten;
        for (const QSize& maat : icoon.availableSizes())
            maten << maat.width() * 1000 + maat.height();
        std::sort(maten.begin(), maten.end());
        QCOMPARE(maten, (QList<int>{16016, 32032, 48048}));
        // Qt's reader also gives the 256-colour images, as 32-bit with a mask
        // for alpha; each of ours must equal one of the images it gives.
        QImageReader lezer(Bron + "tallomat.ico", "ico");
        QList<QImage> vanQt;
        do
            vanQt << Argb(lezer.read());
        while (lezer.jumpToNextImage());
        QCOMPARE(vanQt.size(), 6);
        int vergeleken = 0;
        for (const QSize& maat : icoon.availableSizes())
            vergeleken += vanQt.contains(Argb(icoon.pixmap(maat).toImage()));
        QCOMPARE(vergeleken, 3);
    }

    void geenIcoonGeeftNiets_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("leeg") << QByteArray();
        QTest::newRow("bmp") << QByteArray("BM\0\0\0\0", 6);
        QByteArray kop("\0\0\1\0\1\0", 6);
        QTest::newRow("afgebroken") << kop;
        QByteArray ingang = kop + QByteArray("\x20\x20\0\0\1\0\x20\0\xff\xff\0\0\x16\0\0\0", 16);
        QTest::newRow("ingang buiten het bestand") << ingang;
        QTest::newRow("reuzenbeeld") << ingang + QByteArray("\x28\0\0\0\0\0\1\0\0\0\2\0\1\0\x20\0", 16);
    }
    void geenIcoonGeeftNiets() {
        QFETCH(QByteArray, inhoud);
        QTemporaryFile bestand;
        QVERIFY(bestand.open());
        bestand.write(inhoud);
        bestand.close();
        QVERIFY(tallomat::LeesIcoon(bestand.fileName()).isNull());
    }

    // The shown stop picture is the big one scaled smoothly, as a scaled
    // picture label would draw it: regenerating one without the other shows.
    void stopZoalsGetoond() {
        const QImage groot(Bron + "stop.bmp");
        const QImage getoond(Bron + "stop_getoond.bmp");
        QCOMPARE(groot.size(), QSize(707, 398));
        QCOMPARE(getoond.size(), QSize(57, 25));
        const QImage verwacht = groot.convertToFormat(QImage::Format_RGB32)
                                    .scaled(57, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(getoond.convertToFormat(QImage::Format_RGB32), verwacht);
    }

    void glyphMetDoorzichtigeSleutel() {
        const QIcon glyph = tallomat::GlyphIcoon(QImage(Bron + "ok.bmp"));
        const QImage normaal = Argb(glyph.pixmap(QSize(18, 18), QIcon::Normal).toImage());
        const QImage uit = Argb(glyph.pixmap(QSize(18, 18), QIcon::Disabled).toImage());
        QCOMPARE(normaal.size(), QSize(18, 18));
        QCOMPARE(qAlpha(normaal.pixel(0, 17)), 0);
        QCOMPARE(qAlpha(uit.pixel(0, 17)), 0);
        QVERIFY(normaal != uit);
        int groen = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                groen += qAlpha(normaal.pixel(x, y)) == 255 && qGreen(normaal.pixel(x, y)) > 2 * qRed(normaal.pixel(x, y));
        QVERIFY(groen > 10);
    }
};

QTEST_MAIN(TstPlaatjes)
#include "tst_plaatjes.moc"
