// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tallomat {

// The percentage shown on the results panel: points of completed exercises,
// rounded to ten-thousandths (ties to even), then cut to one decimal.
// 2 of 3 -> "66,6", 1 of 2 -> "50", 1 of 8 -> "12,5"; nothing completed -> "0".
std::string PercentageTekst(int32_t punten, int32_t voltooid);

}  // namespace tallomat
