// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trekking.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/getallen.h"

namespace tallomat {

namespace {

constexpr int64_t Eenheid = 10000;  // one whole in ten-thousandths

uint64_t SplitMix64(uint64_t& toestand) {
    uint64_t z = (toestand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int64_t TienTotDe(int32_t n) {
    int64_t macht = 1;
    for (int32_t i = 0; i < n; ++i)
        macht *= 10;
    return macht;
}

void VoegGetalToe(std::string& tekst, uint32_t getal) {
    char buffer[16];
    const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, getal);
    (void)fout;  // 16 characters hold every uint32_t
    tekst.append(buffer, eind);
}

struct Getallen {
    std::string aftrektal;
    std::string aftrekker;
    int64_t aftrektalWaarde = 0;
    int64_t aftrekkerWaarde = 0;
};

// Normal mode: the minuend may get decimals and the subtraction may borrow.
Getallen TrekNormaal(Oefening& o, int32_t maxAftrektal, int32_t maxAftrekker, int32_t maxDecimalen,
                     Toevalsbron& toeval) {
    Getallen g;

    // With a maximum of 1 or 2 there is nothing below the maximum to draw, so
    // the maximum itself is the whole part.
    uint32_t a = static_cast<uint32_t>(maxAftrektal);
    if (maxAftrektal >= 3) {
        do {
            a = toeval.Onder(static_cast<uint32_t>(maxAftrektal));
        } while (a < 2);
    }
    VoegGetalToe(g.aftrektal, a);
    g.aftrektalWaarde = static_cast<int64_t>(a) * Eenheid;

    // A whole part of 1 takes no decimals: 1,0 would leave no subtrahend whose
    // last decimal differs and that is not larger, and the redraw would never end.
    int32_t laatsteDecimaal = -1;
    if (maxDecimalen >= 1 && a >= 2 && toeval.Onder(10) < 7) {
        o.AantalDecimalen = 1 + static_cast<int32_t>(toeval.Onder(static_cast<uint32_t>(maxDecimalen)));
        o.MetKomma = true;
        g.aftrektal += ',';
        int64_t breuk = 0;
        for (int32_t i = 0; i < o.AantalDecimalen; ++i) {
            laatsteDecimaal = static_cast<int32_t>(toeval.Onder(10));
            g.aftrektal += static_cast<char>('0' + laatsteDecimaal);
            breuk = breuk * 10 + laatsteDecimaal;
        }
        g.aftrektalWaarde += breuk * TienTotDe(GrootsteMaxDecimalen - o.AantalDecimalen);
    }

    const int64_t limiet = std::min(static_cast<int64_t>(maxAftrekker) * Eenheid, g.aftrektalWaarde);
    const auto m = static_cast<uint32_t>(limiet / Eenheid);  // at least 1, as a >= 1

    for (;;) {
        const uint32_t b = 1 + toeval.Onder(m);
        g.aftrekker.clear();
        VoegGetalToe(g.aftrekker, b);
        g.aftrekkerWaarde = static_cast<int64_t>(b) * Eenheid;
        if (!o.MetKomma)
            break;

        int32_t decimalen[GrootsteMaxDecimalen] = {};
        const int32_t n = o.AantalDecimalen;
        for (int32_t i = 0; i < n; ++i)
            decimalen[i] = static_cast<int32_t>(toeval.Onder(10));
        // Differing last decimals keep every decimal in the difference.
        while (decimalen[n - 1] == laatsteDecimaal)
            decimalen[n - 1] = static_cast<int32_t>(toeval.Onder(10));

        g.aftrekker += ',';
        int64_t breuk = 0;
        for (int32_t i = 0; i < n; ++i) {
            g.aftrekker += static_cast<char>('0' + decimalen[i]);
            breuk = breuk * 10 + decimalen[i];
        }
        g.aftrekkerWaarde += breuk * TienTotDe(GrootsteMaxDecimalen - n);
        // Only b == a can overshoot; b < a always passes, so this ends.
        if (g.aftrekkerWaarde <= g.aftrektalWaarde)
            break;
    }
    return g;
}

// True when no digit of the subtrahend exceeds the minuend digit in its column.
bool ZonderLenen(uint32_t aftrektal, uint32_t aftrekker) {
    for (; aftrekker != 0; aftrektal /= 10, aftrekker /= 10) {
        if (aftrekker % 10 > aftrektal % 10)
            return false;
    }
    return true;
}

// Simple mode: whole numbers, no column borrows. A subtrahend of 0 always
// passes, so the redraw ends.
Getallen TrekEenvoudig(int32_t maxAftrektal, int32_t maxAftrekker, Toevalsbron& toeval) {
    uint32_t a = 0;
    uint32_t b = 0;
    for (;;) {
        a = 1 + toeval.Onder(static_cast<uint32_t>(maxAftrektal));
        b = toeval.Onder(static_cast<uint32_t>(maxAftrekker));
        if (b < a && ZonderLenen(a, b))
            break;
    }
    Getallen g;
    VoegGetalToe(g.aftrektal, a);
    VoegGetalToe(g.aftrekker, b);
    g.aftrektalWaarde = static_cast<int64_t>(a) * Eenheid;
    g.aftrekkerWaarde = static_cast<int64_t>(b) * Eenheid;
    return g;
}

void VulTabellen(Oefening& o) {
    for (int k = 1; k <= AantalKolommen; ++k) {
        const char aftrektalTeken = o.AftrektalTekst[static_cast<std::size_t>(k - 1)];
        o.VerschilTekens[k] = o.VerschilTekst[static_cast<std::size_t>(k - 1)];
        o.Leningen[k] = 0;
        o.HulpCijfers[k] = aftrektalTeken == ',' ? CelKomma : CelLeeg;
        o.AftrektalCijfers[k] = CelCode(aftrektalTeken);
        o.AftrekkerCijfers[k] = CelCode(o.AftrekkerTekst[static_cast<std::size_t>(k - 1)]);
    }
}

void Leen(Oefening& o) {
    for (int k = AantalKolommen; k >= 1; --k) {
        const uint8_t rechtsLeende = k == AantalKolommen ? 0 : o.Leningen[k + 1];
        if (o.HulpCijfers[k] == CelKomma) {
            o.Leningen[k] = rechtsLeende;  // the borrow passes over the comma
            continue;
        }
        int32_t& cijfer = o.AftrektalCijfers[k];
        if (rechtsLeende == 1) {
            if (cijfer == 0) {
                cijfer = 9;
                o.Leningen[k] = 1;
            } else {
                --cijfer;
            }
            o.HulpCijfers[k] = cijfer;
        }
        if (cijfer < o.AftrekkerCijfers[k]) {
            o.HulpCijfers[k] = cijfer + 10;
            o.Leningen[k] = 1;
        }
    }
}

}  // namespace

KlokToeval::KlokToeval() { Zaai(); }

void KlokToeval::Zaai() {
    const auto tikken = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    ++teller_;
    ZaaiMet(static_cast<uint64_t>(tikken) ^ std::rotl(teller_ * 0x9E3779B97F4A7C15ULL, 32));
}

void KlokToeval::ZaaiMet(uint64_t zaad) {
    for (uint64_t& woord : s_)
        woord = SplitMix64(zaad);
}

uint64_t KlokToeval::Volgende() {
    const uint64_t uitkomst = std::rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = std::rotl(s_[3], 45);
    return uitkomst;
}

uint32_t KlokToeval::Onder(uint32_t n) {
    assert(n >= 1);
    // Lemire's multiply-and-reject on the high 32 bits, which are the best
    // bits of xoshiro256**.
    uint64_t product = (Volgende() >> 32) * n;
    auto laag = static_cast<uint32_t>(product);
    if (laag < n) {
        const uint32_t drempel = (0U - n) % n;
        while (laag < drempel) {
            product = (Volgende() >> 32) * n;
            laag = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

Instellingen InstellingenUitTeksten(std::string_view maxAftrektal, std::string_view maxAftrekker,
                                    std::string_view cijfersNaDeKomma, bool eenvoudig) {
    const auto lees = [](std::string_view tekst, int32_t laagste, int32_t hoogste, int32_t begin) {
        if (!IsAanvaard(tekst))
            return begin;
        const auto waarde = LeesGeheelGetal(tekst);
        if (!waarde || *waarde < laagste || *waarde > hoogste)
            return begin;
        return *waarde;
    };
    const Instellingen begin;
    Instellingen i;
    i.MaxAftrektal = lees(maxAftrektal, 1, GrootsteMaxAftrektal, begin.MaxAftrektal);
    i.MaxAftrekker = lees(maxAftrekker, 1, GrootsteMaxAftrektal, begin.MaxAftrekker);
    i.MaxDecimalen = lees(cijfersNaDeKomma, 0, GrootsteMaxDecimalen, begin.MaxDecimalen);
    i.MaxAftrekker = std::min(i.MaxAftrekker, i.MaxAftrektal);
    i.Eenvoudig = eenvoudig;
    return i;
}

void TrekOefening(Oefening& oefening, int32_t maxAftrektal, int32_t maxAftrekker, int32_t maxDecimalen, bool eenvoudig,
                  Toevalsbron& toeval) {
    // Out-of-range settings are a caller's mistake; held within range here so
    // that no draw asks for a number below 0 and no text outgrows the grid.
    maxAftrektal = std::clamp(maxAftrektal, 1, GrootsteMaxAftrektal);
    maxAftrekker = std::clamp(maxAftrekker, 1, maxAftrektal);
    maxDecimalen = std::clamp(maxDecimalen, 0, GrootsteMaxDecimalen);

    Oefening& o = oefening;
    o.VerschilWaarde = 0;
    o.MetKomma = false;
    toeval.Zaai();
    o.MaxDecimalen = maxDecimalen;

    Getallen g = eenvoudig ? TrekEenvoudig(maxAftrektal, maxAftrekker, toeval)
                           : TrekNormaal(o, maxAftrektal, maxAftrekker, maxDecimalen, toeval);
    o.AftrektalWaarde = g.aftrektalWaarde;
    o.AftrekkerWaarde = g.aftrekkerWaarde;
    o.VerschilWaarde = o.AftrektalWaarde - o.AftrekkerWaarde;

    o.AftrektalTekst = Opgevuld(g.aftrektal);
    o.AftrekkerTekst = Opgevuld(g.aftrekker);
    o.VerschilTekst = Opgevuld(GetalTekst(o.VerschilWaarde));

    VulTabellen(o);
    Leen(o);
}

}  // namespace tallomat
