// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing exercises over arbitrary settings in their input ranges, with the
// draws taken from the fuzz input while it lasts.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/fuzz/eis.h"
#include "engine/oefening.h"
#include "engine/tests/invarianten.h"
#include "engine/tests/nepbronnen.h"
#include "engine/trekking.h"

namespace {

using namespace tallomat;
using namespace tallomat::fuzz;

// Plays the fuzz input back as draws; once it runs out, a generator seeded
// from the input takes over, so every input replays the same exercises and a
// loop that only a lucky draw would end still ends. Past its budget of draws
// per generation the generator throws: the generation does not end.
class InvoerBron final : public Toevalsbron {
public:
    InvoerBron(FuzzedDataProvider& invoer, uint64_t zaad) : invoer_(invoer), reserve_(zaad, 1'000'000) {}

    void Zaai() override {
        ++zaaiingen;
        reserve_.Zaai();
    }

    uint32_t Onder(uint32_t n) override {
        Eis(zaaiingen == 1, "a draw below " + std::to_string(n) + " after " + std::to_string(zaaiingen) + " seedings");
        Eis(n >= 1, "a draw below 0");
        if (invoer_.remaining_bytes() == 0)
            return reserve_.Onder(n);
        return invoer_.ConsumeIntegralInRange<uint32_t>(0, n - 1);
    }

    int zaaiingen = 0;

private:
    FuzzedDataProvider& invoer_;
    test::GezaaideBron reserve_;
};

int64_t Geheel(int64_t tienduizendsten) { return tienduizendsten / 10000; }

void ControleerGrenzen(const Oefening& o, const Instellingen& i, const std::string& wat) {
    const int64_t a = Geheel(o.AftrektalWaarde);
    const int64_t b = Geheel(o.AftrekkerWaarde);
    const std::string getallen = wat + ": '" + o.AftrektalTekst + "' - '" + o.AftrekkerTekst + "'";
    if (i.Eenvoudig) {
        Eis(!o.MetKomma, getallen + " has decimals in simple mode");
        Eis(a >= 1 && a <= i.MaxAftrektal, getallen + ": minuend outside 1..max");
        Eis(b >= 0 && b <= i.MaxAftrekker - 1, getallen + ": subtrahend outside 0..max-1");
        Eis(test::IsZonderLenen(o), getallen + ": " + test::IsZonderLenen(o).message());
        return;
    }
    // Below 3 there is no whole part under the maximum; the maximum itself is drawn.
    const int64_t laagste = i.MaxAftrektal >= 3 ? 2 : i.MaxAftrektal;
    const int64_t hoogste = i.MaxAftrektal >= 3 ? i.MaxAftrektal - 1 : i.MaxAftrektal;
    Eis(a >= laagste && a <= hoogste, getallen + ": whole part of the minuend outside its range");
    Eis(b >= 1 && b <= std::min<int64_t>(i.MaxAftrekker, a),
        getallen + ": whole part of the subtrahend outside its range");
    Eis(!o.MetKomma || i.MaxDecimalen >= 1, getallen + ": decimals although none are allowed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider invoer(data, size);
    const uint64_t zaad = invoer.ConsumeIntegral<uint64_t>();
    const int rondes = invoer.ConsumeIntegralInRange(1, 4);

    // One exercise record through several generations, as in the window.
    Oefening o;
    for (int ronde = 1; ronde <= rondes; ++ronde) {
        Instellingen i;
        i.MaxAftrektal = invoer.ConsumeIntegralInRange<int32_t>(1, 999999);
        i.MaxAftrekker = invoer.ConsumeIntegralInRange<int32_t>(1, i.MaxAftrektal);
        i.MaxDecimalen = invoer.ConsumeIntegralInRange<int32_t>(0, 4);
        i.Eenvoudig = invoer.ConsumeBool();
        const std::string wat = "settings " + std::to_string(i.MaxAftrektal) + " / " + std::to_string(i.MaxAftrekker) +
                                " / " + std::to_string(i.MaxDecimalen) + (i.Eenvoudig ? " simple" : "") + ", round " +
                                std::to_string(ronde);

        const int32_t oudeDecimalen = o.AantalDecimalen;
        InvoerBron bron(invoer, zaad + static_cast<uint64_t>(ronde));
        try {
            TrekOefening(o, i, bron);
        } catch (const std::runtime_error& fout) {
            Faal(wat + ": " + fout.what());
        }
        Eis(bron.zaaiingen == 1, wat + ": seeded " + std::to_string(bron.zaaiingen) + " times");
        Eis(o.MaxDecimalen == i.MaxDecimalen, wat + ": MaxDecimalen not stored");
        Eis(o.MetKomma || o.AantalDecimalen == oudeDecimalen, wat + ": AantalDecimalen changed without decimals");
        if (const auto r = test::IsGeldigeOefening(o); !r)
            Faal(wat + ": " + r.message());
        ControleerGrenzen(o, i, wat);
    }
    return 0;
}
