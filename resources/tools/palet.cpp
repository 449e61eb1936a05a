// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/tools/palet.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace tallomat::plaatjes {
namespace {

using Kleur = std::array<double, 3>;

// One distinct colour together with how many pixels have it. Working on these counts instead of on
// pixels keeps the clustering cost tied to the number of distinct colours.
struct Telling {
    Kleur kleur;
    double gewicht;
};

Kleur AlsKleur(QRgb rgb) { return {double(qRed(rgb)), double(qGreen(rgb)), double(qBlue(rgb))}; }

// Adding 0.5 before the cast rounds to the nearest whole number, so a mean of 127.5 becomes 128
// where a bare cast would give 127.
QRgb AlsRgb(const Kleur& k) {
    auto kanaal = [](double v) { return std::clamp(int(v + 0.5), 0, 255); };
    return qRgb(kanaal(k[0]), kanaal(k[1]), kanaal(k[2]));
}

// The eye tells greens apart best and blues worst; weighting the channels
// keeps skin tones and the red of the stop sign from drifting.
double Afstand(const Kleur& a, const Kleur& b) {
    const double dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
    // Left as a squared distance, since callers only compare or add up the results. A difference
    // of 10 costs 400 in green but 200 in red.
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// Weighted by pixel count: a red value of 10 with weight 3 and one of 50 with weight 1 average to
// 20. The total weight must be above zero, so the list may not be empty.
Kleur Gemiddelde(const std::vector<Telling>& tellingen) {
    Kleur som{0, 0, 0};
    double gewicht = 0;
    for (const auto& t : tellingen) {
        for (int k = 0; k < 3; ++k)
            som[k] += t.kleur[k] * t.gewicht;
        gewicht += t.gewicht;
    }
    for (auto& s : som)
        s /= gewicht;
    return som;
}

// The total error, not the mean, so a large area with a modest spread can outrank a few stray
// pixels that lie far apart.
double Spreiding(const std::vector<Telling>& doos) {
    const Kleur midden = Gemiddelde(doos);
    double som = 0;
    for (const auto& t : doos)
        som += t.gewicht * Afstand(t.kleur, midden);
    return som;
}

// Splits the box with the largest weighted spread at the weighted median of
// its widest channel until there are `aantal` boxes or nothing splits.
std::vector<Kleur> MedianCut(std::vector<Telling> kleuren, int aantal) {
    std::vector<std::vector<Telling>> dozen{std::move(kleuren)};
    while (int(dozen.size()) < aantal) {
        int beste = -1;
        double grootste = 0;
        for (int i = 0; i < int(dozen.size()); ++i) {
            // A box with a single colour has nothing to divide. Once all boxes are like that,
            // `beste` stays -1 and the loop ends early.
            if (dozen[i].size() < 2)
                continue;
            const double s = Spreiding(dozen[i]);
            if (s > grootste)
                grootste = s, beste = i;
        }
        if (beste < 0)
            break;
        auto& doos = dozen[beste];
        int as = 0;
        // Starting below zero makes channel 0 the first candidate; the strict comparison further
        // on lets the earlier channel win a tie.
        double breedste = -1;
        for (int k = 0; k < 3; ++k) {
            const auto [lo, hi] = std::minmax_element(
                doos.begin(), doos.end(), [k](const Telling& a, const Telling& b) { return a.kleur[k] < b.kleur[k]; });
            if (hi->kleur[k] - lo->kleur[k] > breedste)
                breedste = hi->kleur[k] - lo->kleur[k], as = k;
        }
        std::sort(doos.begin(), doos.end(),
                  [as](const Telling& a, const Telling& b) { return a.kleur[as] < b.kleur[as]; });
        double totaal = 0;
        for (const auto& t : doos)
            totaal += t.gewicht;
        double opgeteld = 0;
        std::size_t snede = 0;
        while (snede < doos.size() && opgeteld < totaal / 2)
            opgeteld += doos[snede++].gewicht;
        // Both halves must keep at least one colour, or Gemiddelde would divide by zero. With
        // weights 1, 1 and 5 the loop passes half of 7 only at the last colour and leaves `snede`
        // at 3; the clamp brings it back to 2.
        snede = std::clamp<std::size_t>(snede, 1, doos.size() - 1);
        std::vector<Telling> tweede(doos.begin() + std::ptrdiff_t(snede), doos.end());
        doos.resize(snede);
        // This comes last because growing `dozen` can move its elements, after which the reference
        // `doos` is no longer valid.
        dozen.push_back(std::move(tweede));
    }
    std::vector<Kleur> middens;
    for (const auto& doos : dozen)
        middens.push_back(Gemiddelde(doos));
    return middens;
}

// On equal distance the lowest index wins, which favours the fixed colours because they come
// first. `middens` may not be empty.
int Dichtstbij(const Kleur& kleur, const std::vector<Kleur>& middens) {
    int beste = 0;
    for (int i = 1; i < int(middens.size()); ++i)
        if (Afstand(kleur, middens[i]) < Afstand(kleur, middens[beste]))
            beste = i;
    return beste;
}

// Lloyd rounds in which the fixed colours (the first `aantalVast` centres) stay put.
void Verfijn(const std::vector<Telling>& kleuren, std::vector<Kleur>& middens, int aantalVast) {
    for (int ronde = 0; ronde < 16; ++ronde) {
        std::vector<Telling> som(middens.size(), Telling{{0, 0, 0}, 0});
        const Telling* slechtste = nullptr;
        double grootsteFout = 0;
        for (const auto& t : kleuren) {
            // Fixed centres compete for colours too. What they attract no longer pulls on the free
            // centres, which can then settle on the remaining shades.
            const int i = Dichtstbij(t.kleur, middens);
            for (int k = 0; k < 3; ++k)
                som[i].kleur[k] += t.kleur[k] * t.gewicht;
            som[i].gewicht += t.gewicht;
            const double fout = t.gewicht * Afstand(t.kleur, middens[i]);
            if (fout > grootsteFout)
                grootsteFout = fout, slechtste = &t;
        }
        // Centres move only after all colours have been assigned, so one round measures against
        // one unchanged set. The sums of the fixed centres are simply not used.
        for (std::size_t i = std::size_t(aantalVast); i < middens.size(); ++i) {
            if (som[i].gewicht > 0) {
                for (int k = 0; k < 3; ++k)
                    middens[i][k] = som[i].kleur[k] / som[i].gewicht;
            } else if (slechtste) {
                middens[i] = slechtste->kleur;  // an unused entry goes where it helps most
                // Cleared so that a second unused centre in the same round does not land on the
                // same colour.
                slechtste = nullptr;
            }
        }
    }
}

}  // namespace

QImage MetPalet(const QImage& tekening, int aantal, const QList<QRgb>& vast, IndexNul indexNul) {
    const bool doorzichtig = indexNul == IndexNul::Doorzichtig;
    // With 16 colours, 3 of them fixed, and a transparent entry, 12 remain to be chosen. Zero is
    // allowed: pixels then go to the nearest fixed colour.
    const int aantalVrij = aantal - int(vast.size()) - (doorzichtig ? 1 : 0);
    if (aantal < 2 || aantal > 256 || aantalVrij < 0)
        throw std::invalid_argument("palette does not fit");

    // This format has 32 bits per pixel and straight alpha, so the scan lines below can be read as
    // QRgb and the colours are not darkened by their alpha.
    const QImage bron = tekening.convertToFormat(QImage::Format_ARGB32);
    auto zichtbaar = [&](QRgb p) { return !doorzichtig || qAlpha(p) >= 128; };

    std::unordered_map<QRgb, double> histogram;
    for (int y = 0; y < bron.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(bron.constScanLine(y));
        for (int x = 0; x < bron.width(); ++x)
            if (zichtbaar(rij[x]))
                histogram[qRgb(qRed(rij[x]), qGreen(rij[x]), qBlue(rij[x]))] += 1;
    }
    std::vector<Telling> alle, nietVast;
    for (const auto& [rgb, n] : histogram) {
        alle.push_back({AlsKleur(rgb), n});
        // The comparison includes alpha. Histogram keys are built with qRgb and thus have alpha
        // 255, so an entry in `vast` matches only if it is opaque.
        if (!vast.contains(rgb))
            nietVast.push_back({AlsKleur(rgb), n});
    }
    // Hash order must not leak into the result: the files are committed.
    auto opKleur = [](const Telling& a, const Telling& b) { return a.kleur < b.kleur; };
    std::sort(alle.begin(), alle.end(), opKleur);
    std::sort(nietVast.begin(), nietVast.end(), opKleur);

    std::vector<Kleur> middens;
    for (QRgb v : vast)
        middens.push_back(AlsKleur(v));
    // When all remaining colours fit they are taken over exactly, without any averaging.
    if (int(nietVast.size()) <= aantalVrij) {
        for (const auto& t : nietVast)
            middens.push_back(t.kleur);
    } else if (aantalVrij > 0) {
        for (const auto& m : MedianCut(nietVast, aantalVrij))
            middens.push_back(m);
        // The split looked at the non-fixed colours alone, but the refinement gets all of them, so
        // that shades near a fixed colour can go to it.
        Verfijn(alle, middens, int(vast.size()));
    }

    QList<QRgb> palet;
    if (doorzichtig)
        palet.append(qRgba(0, 0, 0, 0));
    for (const auto& m : middens)
        palet.append(AlsRgb(m));
    // Padding happens only when each visible colour already has its own entry. Black in the
    // drawing then keeps its earlier index, because Dichtstbij prefers the lowest.
    while (palet.size() < aantal)
        palet.append(qRgb(0, 0, 0));

    std::vector<Kleur> keuze;  // the opaque entries a pixel may take
    const int eerste = doorzichtig ? 1 : 0;
    // Built from the rounded palette rather than from `middens`, so that nearness is judged by the
    // colours the file will hold.
    for (int i = eerste; i < aantal; ++i)
        keuze.push_back(AlsKleur(palet[i]));

    QImage uit(bron.size(), QImage::Format_Indexed8);
    uit.setColorTable(palet);
    uit.setDotsPerMeterX(bron.dotsPerMeterX());
    uit.setDotsPerMeterY(bron.dotsPerMeterY());
    // Remembers the index per colour, so the search through the palette runs once for each
    // distinct colour. The index fits in a uchar because `aantal` is at most 256.
    std::unordered_map<QRgb, uchar> gekozen;
    for (int y = 0; y < bron.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(bron.constScanLine(y));
        uchar* out = uit.scanLine(y);
        for (int x = 0; x < bron.width(); ++x) {
            if (!zichtbaar(in[x])) {
                out[x] = 0;
                continue;
            }
            const QRgb rgb = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
            auto it = gekozen.find(rgb);
            if (it == gekozen.end())
                it = gekozen.emplace(rgb, uchar(eerste + Dichtstbij(AlsKleur(rgb), keuze))).first;
            out[x] = it->second;
        }
    }
    return uit;
}

}  // namespace tallomat::plaatjes
