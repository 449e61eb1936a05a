// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/uitslag.h"

#include <cstdint>

#include "engine/oefening.h"

namespace tallomat {

std::string PercentageTekst(int32_t punten, int32_t voltooid) {
    if (voltooid <= 0)
        return "0";

    // Percent in ten-thousandths: punten / voltooid x 100 x 10000, rounded
    // half to even. Exact in 64 bits for every pair of 32-bit counts.
    const int64_t teller = static_cast<int64_t>(punten) * 1'000'000;
    const int64_t noemer = voltooid;
    int64_t quotient = teller / noemer;
    const int64_t rest = teller % noemer;
    if (rest > 0 && (2 * rest > noemer || (2 * rest == noemer && quotient % 2 != 0)))
        ++quotient;

    std::string tekst = GetalTekst(quotient);
    // One decimal, cut off and not rounded: 66,6667 shows as 66,6. A comma
    // is always followed by a digit, the shortest form ending in no zero.
    const auto komma = tekst.find(',');
    if (komma != std::string::npos)
        tekst.resize(komma + 2);
    return tekst;
}

}  // namespace tallomat
