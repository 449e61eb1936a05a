// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as the window reads them: the portrait from the icon's PNG
// images, the stop picture at the size it is shown, the two-state glyph, each
// at the screen's density.
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QTemporaryFile>
#include <QTest>

#include "app/tform1.h"
#include "resources/glyph.h"
#include "resources/portretbeeld.h"
#include "resources/stopbord.h"

namespace {
const QString Bron = QStringLiteral(TALLOMAT_BRON "/resources/plaatjes/");

// Premultiplied, as a pixmap holds it: straight alpha would not survive the round trip.
QImage Argb(const QImage& beeld) { return beeld.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The icon file's 32-bit image of that size, as Qt's own icon reader gives it.
QImage UitIcoon(int maat) {
    QImageReader lezer(Bron + "tallomat.ico", "ico");
    do {
        const QImage beeld = lezer.read();
        if (beeld.width() == maat && beeld.hasAlphaChannel() && beeld.depth() == 32)
            return beeld;
    } while (lezer.jumpToNextImage());
    return {};
}
}  // namespace

class TstPlaatjes : public QObject {
    Q_OBJECT

private slots:
    // The window reads the icon's PNG images; the ones the icon file holds
    // too are its 32-bit images pixel for pixel.
    void pngZoalsHetIcoon() {
        for (int maat : {16, 32, 48}) {
            const QImage ico = UitIcoon(maat);
            QVERIFY2(!ico.isNull(), qPrintable(QString::number(maat)));
            QCOMPARE(Argb(QImage(QStringLiteral(":/plaatjes/portret/%1x%1.png").arg(maat))), Argb(ico));
        }
    }

    void stopOpElkeSchaal_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("1") << 1.0 << QSize(57, 25);
        QTest::newRow("1.25") << 1.25 << QSize(71, 31);
        QTest::newRow("1.5") << 1.5 << QSize(86, 38);
        QTest::newRow("2") << 2.0 << QSize(114, 50);
        QTest::newRow("3") << 3.0 << QSize(171, 75);  // no copy made: scaled when the window is made
    }
    // The shown stop picture is the big one scaled smoothly to the label's
    // pixels, as a scaled picture label would draw it: the copies made at
    // build time included.
    void stopOpElkeSchaal() {
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        const QImage groot(Bron + "stop.bmp");
        QCOMPARE(groot.size(), QSize(707, 398));
        QCOMPARE(groot.colorCount(), 16);
        QCOMPARE(QImage(":/plaatjes/stop.bmp"), groot);
        const QPixmap plaatje = tallomat::StopPlaatje(QSize(57, 25), ratio);
        QCOMPARE(plaatje.devicePixelRatio(), ratio);
        QCOMPARE(plaatje.size(), pixels);
        QImage verwacht =
            groot.convertToFormat(QImage::Format_RGB32).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        verwacht.setDevicePixelRatio(ratio);
        QCOMPARE(plaatje.toImage().convertToFormat(QImage::Format_RGB32), verwacht);
    }
    // The usual densities find their copy ready, so the start does not
    // decode the big bitmap.
    void stopKlaarVoorGewoneSchermen() {
        for (const char* maat : {"57x25", "71x31", "86x38", "114x50"})
            QVERIFY2(QFile::exists(QStringLiteral(":/plaatjes/stop_%1.bmp").arg(maat)), maat);
    }

    void portretOpElkeSchaal_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QImage>("verwacht");
        const QImage van48 = Argb(UitIcoon(48));
        QTest::newRow("1") << 1.0 << UitIcoon(32);
        QTest::newRow("1.25") << 1.25 << van48.scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QTest::newRow("1.5") << 1.5 << van48;
        QTest::newRow("2") << 2.0 << QImage(Bron + "portret/64x64.png");
        QTest::newRow("3") << 3.0
                           << Argb(QImage(Bron + "portret/128x128.png"))
                                  .scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Drawn from the smallest image that is large enough, never blown up.
    void portretOpElkeSchaal() {
        QFETCH(qreal, ratio);
        QFETCH(QImage, verwacht);
        verwacht.setDevicePixelRatio(ratio);
        const QPixmap portret = tallomat::Portret(32, ratio);
        QCOMPARE(portret.devicePixelRatio(), ratio);
        QCOMPARE(portret.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(Argb(portret.toImage()), Argb(verwacht));
    }

    void vensterIcoonOpElkeSchaal() {
        QCOMPARE(tallomat::VensterIcoon(1.0).availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        const QIcon dicht = tallomat::VensterIcoon(2.0);
        QVERIFY(dicht.availableSizes().contains(QSize(64, 64)));
        QCOMPARE(Argb(dicht.pixmap(QSize(64, 64), 1.0).toImage()), Argb(QImage(Bron + "portret/64x64.png")));
    }

    // The window puts every picture at its own screen's density.
    void vensterOpZijnSchaal() {
        TForm1 venster;
        const qreal ratio = venster.devicePixelRatioF();
        for (const char* naam : {"Image1", "Image2", "Image4"}) {
            const QPixmap p = venster.findChild<QLabel*>(naam)->pixmap();
            QCOMPARE(p.devicePixelRatio(), ratio);
        }
        auto* ok = venster.findChild<QAbstractButton*>("OKKnop");
        const QSize glyph = ok->icon().pixmap(ok->iconSize(), ratio).size();
        QCOMPARE(glyph, (QSizeF(18, 18) * (ratio > 1 ? 2.0 : 1.0)).toSize());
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
                groen +=
                    qAlpha(normaal.pixel(x, y)) == 255 && qGreen(normaal.pixel(x, y)) > 2 * qRed(normaal.pixel(x, y));
        QVERIFY(groen > 10);
    }

    // On a dense screen the glyph is the one drawn at double size, with its
    // key colour transparent too; the ordinary one is unchanged by it.
    void glyphOpDubbeleDichtheid() {
        const QImage strip(Bron + "ok.bmp"), dubbel(Bron + "ok@2x.bmp");
        QCOMPARE(dubbel.size(), strip.size() * 2);
        const QIcon gewoon = tallomat::GlyphIcoon(strip);
        const QIcon glyph = tallomat::GlyphIcoon(strip, dubbel);
        for (auto modus : {QIcon::Normal, QIcon::Disabled}) {
            QCOMPARE(Argb(glyph.pixmap(QSize(18, 18), 1.0, modus).toImage()),
                     Argb(gewoon.pixmap(QSize(18, 18), 1.0, modus).toImage()));
            const QImage groot = Argb(glyph.pixmap(QSize(18, 18), 2.0, modus).toImage());
            QCOMPARE(groot.size(), QSize(36, 36));
            QCOMPARE(qAlpha(groot.pixel(0, 35)), 0);
            const QImage bron = dubbel.copy(modus == QIcon::Normal ? 0 : 36, 0, 36, 36);
            int gelijk = 0, doorzichtig = 0;
            for (int y = 0; y < 36; ++y)
                for (int x = 0; x < 36; ++x) {
                    const QRgb b = bron.pixel(x, y) | 0xff000000;
                    const QRgb verwacht = b == qRgb(128, 128, 0) ? 0 : b;
                    gelijk += groot.pixel(x, y) == verwacht;
                    doorzichtig += verwacht == 0;
                }
            QCOMPARE(gelijk, 36 * 36);
            QVERIFY(doorzichtig > 0 && doorzichtig < 36 * 36 - 50);
        }
    }
};

QTEST_MAIN(TstPlaatjes)
#include "tst_plaatjes.moc"
