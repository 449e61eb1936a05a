// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random sources for tests: one that plays back chosen draws, one that is
// seeded once and ignores the reseeding of every generation. The window
// tests use the first as well.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/trekking.h"

namespace tallomat::test {

// Plays back a list of draws. Asking for more draws than scripted, or a
// scripted draw that does not lie below n, throws: the generation under test
// then drew differently from the worked example. With DaarnaGezaaid, draws
// past the script come from a seeded source instead, so that a window test
// can put chosen exercises on screen and still run on after them.
class ScriptBron final : public Toevalsbron {
public:
    ScriptBron() = default;
    ScriptBron(std::initializer_list<uint32_t> trekkingen) : script_(trekkingen) {}

    void Voeg(std::initializer_list<uint32_t> trekkingen) { script_.insert(script_.end(), trekkingen); }
    void DaarnaGezaaid(uint64_t zaad) {
        rest_.emplace();
        rest_->ZaaiMet(zaad);
    }

    void Zaai() override { volgorde += 'Z'; }

    uint32_t Onder(uint32_t n) override {
        volgorde += 'O';
        gevraagd.push_back(n);
        if (volgende_ >= script_.size() && rest_)
            return rest_->Onder(n);
        if (volgende_ >= script_.size()) {
            throw std::logic_error("draw " + std::to_string(volgende_ + 1) + " below " + std::to_string(n) +
                                   " is past the end of the script");
        }
        const uint32_t w = script_[volgende_++];
        if (w >= n) {
            throw std::logic_error("scripted draw " + std::to_string(w) + " is not below " + std::to_string(n));
        }
        return w;
    }

    bool Opgebruikt() const { return volgende_ == script_.size(); }
    // Every generation seeds its source once: the exercises drawn.
    int Zaaiingen() const { return static_cast<int>(std::count(volgorde.begin(), volgorde.end(), 'Z')); }

    std::vector<uint32_t> gevraagd;  // the n of every draw, in order
    std::string volgorde;            // 'Z' for each Zaai, 'O' for each draw

private:
    std::vector<uint32_t> script_;
    std::size_t volgende_ = 0;
    std::optional<KlokToeval> rest_;
};

// Reproducible draws from KlokToeval. Throws when one generation takes more
// draws than any ending loop plausibly needs, so a loop that cannot end
// fails the test instead of hanging it.
class GezaaideBron final : public Toevalsbron {
public:
    explicit GezaaideBron(uint64_t zaad, uint64_t maxPerTrekking = 100000) : max_(maxPerTrekking) {
        bron_.ZaaiMet(zaad);
    }

    void Zaai() override { deze_ = 0; }

    uint32_t Onder(uint32_t n) override {
        if (++deze_ > max_)
            throw std::runtime_error("generation does not end");
        return bron_.Onder(n);
    }

private:
    KlokToeval bron_;
    uint64_t max_;
    uint64_t deze_ = 0;
};

}  // namespace tallomat::test
