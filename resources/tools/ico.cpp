// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/tools/ico.h"

#include <stdexcept>

namespace tallomat::plaatjes {
namespace {

// Assembles an icon file in memory by appending bytes in file order, lowest byte first, so the
// order of the Zet calls is the file layout. IcoBestand encodes each image with Dib before it
// writes the directory, because the directory states sizes and offsets of data that comes after
// it. Dib appends header, palette if there is one, colour rows and the mask from ZetMasker.
// Unsuitable images end in std::invalid_argument, without a partial result.
void Zet8(QByteArray& uit, unsigned v) { uit.append(char(v & 0xff)); }
void Zet16(QByteArray& uit, unsigned v) { Zet8(uit, v), Zet8(uit, v >> 8); }
void Zet32(QByteArray& uit, quint32 v) { Zet16(uit, v & 0xffff), Zet16(uit, v >> 16); }

// DIB rows are padded to whole 32-bit words.
int RijLengte(int breedte, int bits) { return (breedte * bits + 31) / 32 * 4; }

bool IsAchtBits(const QImage& beeld) { return beeld.format() == QImage::Format_Indexed8; }

// The AND mask, bottom row first, most significant bit leftmost; 1 = masked.
template <class Gemaskerd>
void ZetMasker(QByteArray& uit, int breedte, int hoogte, Gemaskerd gemaskerd) {
    const int lengte = RijLengte(breedte, 1);
    for (int y = hoogte - 1; y >= 0; --y) {
        // Starting from zeros leaves the padding bits unmasked. A row 48 pixels wide needs 6 bytes
        // and gets 8.
        QByteArray rij(lengte, '\0');
        // Pixel x = 10 lands in byte 1 as 0x80 >> 2, which is 0x20.
        for (int x = 0; x < breedte; ++x)
            if (gemaskerd(x, y))
                rij[x / 8] = char(uchar(rij[x / 8]) | (0x80 >> (x % 8)));
        uit.append(rij);
    }
}

QByteArray Dib(const QImage& beeld) {
    const int w = beeld.width(), h = beeld.height();
    const bool acht = IsAchtBits(beeld);
    const int bits = acht ? 8 : 32;
    // For 16 × 16 in 8 bits this is 256 colour bytes, and the mask adds 4 × 16 = 64.
    const int kleurBytes = RijLengte(w, bits) * h;
    const int maskerBytes = RijLengte(w, 1) * h;

    QByteArray uit;
    Zet32(uit, 40);
    Zet32(uit, quint32(w));
    Zet32(uit, quint32(2 * h));  // colour rows and mask rows together
    Zet16(uit, 1);
    Zet16(uit, unsigned(bits));
    Zet32(uit, 0);  // uncompressed
    Zet32(uit, quint32(kleurBytes + maskerBytes));
    Zet32(uit, 0);
    Zet32(uit, 0);
    Zet32(uit, acht ? 256 : 0);
    Zet32(uit, 0);

    if (acht) {
        const QList<QRgb> palet = beeld.colorTable();
        // The header above already promises 256 entries, and the pixels start right after them;
        // another count would shift every row.
        if (palet.size() != 256)
            throw std::invalid_argument("an 8-bit icon image needs 256 colours");
        // The fourth byte is written as 0, so the palette's alpha reaches the file only through
        // the mask.
        for (QRgb k : palet)
            Zet8(uit, qBlue(k)), Zet8(uit, qGreen(k)), Zet8(uit, qRed(k)), Zet8(uit, 0);
        for (int y = h - 1; y >= 0; --y) {
            // Only the w pixel bytes are taken from the scan line; the padding is filled with
            // zeros, so the output doesn't depend on what QImage has there.
            QByteArray rij(reinterpret_cast<const char*>(beeld.constScanLine(y)), w);
            rij.resize(RijLengte(w, 8), '\0');
            uit.append(rij);
        }
        ZetMasker(uit, w, h, [&](int x, int y) { return qAlpha(palet[beeld.pixelIndex(x, y)]) < 128; });
    } else {
        const QImage argb = beeld.convertToFormat(QImage::Format_ARGB32);  // straight alpha, as icons want
        for (int y = h - 1; y >= 0; --y) {
            const auto* rij = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < w; ++x)
                Zet8(uit, qBlue(rij[x])), Zet8(uit, qGreen(rij[x])), Zet8(uit, qRed(rij[x])), Zet8(uit, qAlpha(rij[x]));
        }
        // Partly transparent pixels stay unmasked, since their alpha is already in the colour
        // rows.
        ZetMasker(uit, w, h, [&](int x, int y) { return qAlpha(argb.pixel(x, y)) == 0; });
    }
    return uit;
}

}  // namespace

QByteArray IcoBestand(const QList<QImage>& beelden) {
    QList<QByteArray> dibs;
    for (const QImage& b : beelden) {
        // The directory has one byte for each side, so 257 would be written as 1.
        if (b.isNull() || b.width() > 256 || b.height() > 256)
            throw std::invalid_argument("icon image size");
        dibs.append(Dib(b));
    }

    QByteArray uit;
    Zet16(uit, 0);
    Zet16(uit, 1);  // icon, not cursor
    Zet16(uit, unsigned(beelden.size()));
    // The first image starts after the 6-byte header and all 16-byte entries: with six images at 6
    // + 96 = 102.
    quint32 plaats = quint32(6 + 16 * beelden.size());
    for (qsizetype i = 0; i < beelden.size(); ++i) {
        const QImage& b = beelden[i];
        Zet8(uit, unsigned(b.width() % 256));  // 0 stands for 256
        Zet8(uit, unsigned(b.height() % 256));
        Zet8(uit, 0);  // palette size: 0 for 256 colours and for true colour
        Zet8(uit, 0);
        Zet16(uit, 1);
        Zet16(uit, IsAchtBits(b) ? 8 : 32);
        Zet32(uit, quint32(dibs[i].size()));
        Zet32(uit, plaats);
        plaats += quint32(dibs[i].size());
    }
    // The data must follow in the order of the entries, because the offsets were added up in that
    // order.
    for (const QByteArray& d : dibs)
        uit.append(d);
    return uit;
}

}  // namespace tallomat::plaatjes
