// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's three pictures and writes them as the window embeds
// them: plaatjes/tallomat.ico, plaatjes/stop.bmp, plaatjes/ok.bmp and its
// double-size twin plaatjes/ok@2x.bmp under the resources directory, and the
// portrait once more as PNG files at the icon theme's sizes
// (plaatjes/portret/NxN.png), each drawn at its own size. Each file is read
// back and checked before the run counts as done; the output is the same from
// run to run, so it can be committed. The copies of the stop picture at the
// sizes the window shows are made from stop.bmp when the program is built.
//
//   maak_plaatjes <resources directory> [<preview directory>]

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <cstdio>
#include <stdexcept>

#include "resources/tools/ico.h"
#include "resources/tools/palet.h"
#include "resources/tools/tekeningen.h"
#include "resources/tools/voorbeelden.h"

using namespace tallomat::plaatjes;

namespace {

const QString LetterBestand = QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf");

[[noreturn]] void Fout(const QString& tekst) { throw std::runtime_error(tekst.toStdString()); }

QString LaadLetter() {
    const int id = QFontDatabase::addApplicationFont(LetterBestand);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        Fout("cannot load " + LetterBestand + " (package fonts-liberation2)");
    return families.first();
}

// The icon's images, the 32 × 32 one first: it is the window's natural size for
// the portrait and what a plain single-image read of the file returns.
constexpr int IcoonMaten[] = {32, 48, 16};

void MaakIcoon(const QString& pad) {
    QList<QImage> wareKleur, achtBits;
    for (int maat : IcoonMaten) {
        const QImage beeld = TekenPortret(maat);
        wareKleur.append(beeld);
        achtBits.append(MetPalet(beeld, 256, {qRgb(255, 255, 255)}, IndexNul::Doorzichtig));
    }
    QFile bestand(pad);
    const QByteArray inhoud = IcoBestand(wareKleur + achtBits);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size())
        Fout("cannot write " + pad);
}

// The desktop's icon theme and dense screens ask for the portrait at sizes the
// icon file does not hold. Each is drawn at its size, never scaled from
// another, so the large ones keep their detail.
constexpr int ThemaMaten[] = {16, 22, 24, 32, 48, 64, 128, 256};

void MaakThemaIconen(const QDir& plaatjes) {
    const QString map = plaatjes.filePath(QStringLiteral("portret"));
    if (!QDir().mkpath(map))
        Fout("cannot make " + map);
    for (int maat : ThemaMaten) {
        const QString pad = QDir(map).filePath(QStringLiteral("%1x%1.png").arg(maat));
        const QImage beeld = TekenPortret(maat);
        if (!beeld.save(pad, "PNG"))
            Fout("cannot write " + pad);
        const QImage terug(pad);
        if (terug.size() != QSize(maat, maat) || terug.pixelColor(0, 0).alpha() != 0 ||
            terug.pixelColor(maat / 2, maat / 2).alpha() != 255)
            Fout(pad + " reads back wrong");
    }
}

void ControleerIcoon(const QString& pad) {
    QImageReader lezer(pad);
    if (lezer.imageCount() != 6)
        Fout(pad + ": expected 6 images, read " + QString::number(lezer.imageCount()));
    for (int i = 0; i < 6; ++i) {
        const int maat = IcoonMaten[i % 3];
        const int diepte = i < 3 ? 32 : 8;
        if (!lezer.jumpToImage(i))
            Fout(pad + ": cannot reach image " + QString::number(i));
        const QImage beeld = lezer.read();
        if (beeld.size() != QSize(maat, maat))
            Fout(pad + ": image " + QString::number(i) + " has the wrong size");
        const QString gelezen = beeld.text(QStringLiteral("_q_icoOrigDepth"));
        if (!gelezen.isEmpty() && gelezen.toInt() != diepte)
            Fout(pad + ": image " + QString::number(i) + " is " + gelezen + "-bit");
        if (beeld.pixelColor(0, 0).alpha() != 0 || beeld.pixelColor(maat / 2, maat / 2).alpha() != 255)
            Fout(pad + ": image " + QString::number(i) + " has no transparent corners");
    }
}

int BitsPerPixel(const QString& bmp) {
    QFile bestand(bmp);
    const QByteArray kop = bestand.open(QIODevice::ReadOnly) ? bestand.read(30) : QByteArray();
    if (kop.size() < 30 || !kop.startsWith("BM"))
        Fout(bmp + " is not a BMP file");
    return uchar(kop[28]) | uchar(kop[29]) << 8;
}

// Qt's BMP writer picks the depth from the image: 4 bits for an 8-bit image
// of at most 16 colours, 24 bits for a 32-bit one. The check guards that.
void SchrijfBmp(const QImage& beeld, const QString& pad, int bits) {
    if (!beeld.save(pad, "BMP"))
        Fout("cannot write " + pad);
    if (BitsPerPixel(pad) != bits)
        Fout(pad + " was not written in " + QString::number(bits) + " bits");
    if (QImage(pad).convertToFormat(QImage::Format_RGB32) != beeld.convertToFormat(QImage::Format_RGB32))
        Fout(pad + " reads back differently");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumenten = app.arguments();
    if (argumenten.size() < 2 || argumenten.size() > 3) {
        std::fprintf(stderr, "usage: maak_plaatjes <resources directory> [<preview directory>]\n");
        return 2;
    }
    try {
        const QDir plaatjes(QDir(argumenten[1]).filePath(QStringLiteral("plaatjes")));
        if (!QDir().mkpath(plaatjes.path()))
            Fout("cannot make " + plaatjes.path());

        MaakIcoon(plaatjes.filePath("tallomat.ico"));
        ControleerIcoon(plaatjes.filePath("tallomat.ico"));
        MaakThemaIconen(plaatjes);

        const QImage stop = MetPalet(TekenStopbord(LaadLetter()), 16, {StopHoek, StopRood, StopWit}, IndexNul::Gewoon);
        SchrijfBmp(stop, plaatjes.filePath("stop.bmp"), 4);

        const QImage vinkjes = TekenVinkjes();
        if (vinkjes.pixel(0, VinkjeMaat - 1) != VinkjeSleutel)
            Fout("the glyph strip's key pixel is covered");
        SchrijfBmp(vinkjes, plaatjes.filePath("ok.bmp"), 24);
        const QImage vinkjes2 = TekenVinkjes(2);
        if (vinkjes2.pixel(0, 2 * VinkjeMaat - 1) != VinkjeSleutel)
            Fout("the double glyph strip's key pixel is covered");
        SchrijfBmp(vinkjes2, plaatjes.filePath("ok@2x.bmp"), 24);

        if (argumenten.size() == 3)
            SchrijfVoorbeelden(plaatjes.path(), argumenten[2]);
        std::printf("written: %s/{tallomat.ico,portret/*.png,stop.bmp,ok.bmp,ok@2x.bmp}\n",
                    qPrintable(plaatjes.path()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "maak_plaatjes: %s\n", e.what());
        return 1;
    }
    return 0;
}
