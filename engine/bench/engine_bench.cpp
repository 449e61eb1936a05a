// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/controle.h"
#include "engine/getallen.h"
#include "engine/trekking.h"

namespace tallomat {
namespace {

// One generation as the window asks for it, clock reseeding included.
void Trek(benchmark::State& state, int32_t maxAftrektal, int32_t maxAftrekker, int32_t maxDecimalen, bool eenvoudig) {
    KlokToeval toeval;
    Oefening oefening;
    for (auto _ : state) {
        TrekOefening(oefening, maxAftrektal, maxAftrekker, maxDecimalen, eenvoudig, toeval);
        benchmark::DoNotOptimize(oefening);
    }
}

void BM_TrekStandaard(benchmark::State& state) { Trek(state, 100, 10, 0, false); }
void BM_TrekEenvoudigGrootst(benchmark::State& state) { Trek(state, 999999, 999999, 0, true); }
void BM_TrekNormaalGrootstVierDecimalen(benchmark::State& state) { Trek(state, 999999, 999999, 4, false); }
// The smallest maximum that still draws: a whole part of 2 takes three draws
// on average and 2 - 2,x overshoots half the time.
void BM_TrekNormaalDrieVierDecimalen(benchmark::State& state) { Trek(state, 3, 3, 4, false); }

BENCHMARK(BM_TrekStandaard);
BENCHMARK(BM_TrekEenvoudigGrootst);
BENCHMARK(BM_TrekNormaalGrootstVierDecimalen);
BENCHMARK(BM_TrekNormaalDrieVierDecimalen);

void BM_IsAntwoordGoed(benchmark::State& state) {
    AntwoordRij rij;
    const char* tekens[] = {"", "", "", "", "8", "7", "6", "5", "4", ",", "8"};
    for (int k = 1; k <= AantalKolommen; ++k)
        rij[k] = {k >= 5, tekens[k - 1]};
    for (auto _ : state)
        benchmark::DoNotOptimize(IsAntwoordGoed(rij, 876542));
}
BENCHMARK(BM_IsAntwoordGoed);

void BM_LeesTienduizendsten(benchmark::State& state) {
    const std::string teksten[] = {"999998,9999", "00000012,5", "  -1,25E+3  ", "0,00015", "1E30", "12a"};
    for (auto _ : state) {
        for (const std::string& t : teksten)
            benchmark::DoNotOptimize(LeesTienduizendsten(t));
    }
}
BENCHMARK(BM_LeesTienduizendsten);

}  // namespace
}  // namespace tallomat
