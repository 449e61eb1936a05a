// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing a new exercise within the four settings.

#include <cstdint>
#include <string_view>

#include "engine/oefening.h"

namespace tallomat {

// A source of uniform whole numbers. Zaai() is called at the start of every
// generation; the program's own source reseeds from the clock there, test
// sources may ignore it.
class Toevalsbron {
public:
    virtual ~Toevalsbron() = default;
    virtual void Zaai() = 0;
    // Uniform whole number from 0 to n - 1, without modulo bias; n >= 1.
    virtual uint32_t Onder(uint32_t n) = 0;
};

// xoshiro256** seeded through splitmix64: small state, so reseeding from the
// clock before every exercise costs next to nothing.
class KlokToeval final : public Toevalsbron {
public:
    KlokToeval();
    void Zaai() override;  // from a high-resolution clock counter
    void ZaaiMet(uint64_t zaad);
    uint32_t Onder(uint32_t n) override;

private:
    uint64_t Volgende();
    uint64_t s_[4]{};
    uint64_t teller_ = 0;  // keeps two seeds within one clock tick apart
};

// The ranges of the limits the settings fields accept.
inline constexpr int32_t GrootsteMaxAftrektal = 999999;
inline constexpr int32_t GrootsteMaxDecimalen = 4;

struct Instellingen {
    int32_t MaxAftrektal = 100;  // 1..GrootsteMaxAftrektal
    int32_t MaxAftrekker = 10;   // 1..MaxAftrektal
    int32_t MaxDecimalen = 0;    // 0..GrootsteMaxDecimalen
    bool Eenvoudig = false;
};

// Reads the settings texts as the window holds them. A text that is not a
// whole number in its range falls back to the field's initial value (100,
// 10, 0); the subtrahend limit is then kept within the minuend limit.
Instellingen InstellingenUitTeksten(std::string_view maxAftrektal, std::string_view maxAftrekker,
                                    std::string_view cijfersNaDeKomma, bool eenvoudig);

// Replaces the whole exercise. The settings must lie in the ranges above;
// values outside them are clamped into range rather than trusted.
void TrekOefening(Oefening& oefening, int32_t maxAftrektal, int32_t maxAftrekker, int32_t maxDecimalen, bool eenvoudig,
                  Toevalsbron& toeval);

inline void TrekOefening(Oefening& oefening, const Instellingen& i, Toevalsbron& toeval) {
    TrekOefening(oefening, i.MaxAftrektal, i.MaxAftrekker, i.MaxDecimalen, i.Eenvoudig, toeval);
}

}  // namespace tallomat
