// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Longer texts the page's script hands to the session's, help's and route's
// binding (a field's text, the information panel's description), apart
// from the drill's short input fields.

#include <string>

namespace kern {

inline constexpr int AantalLangeVelden = 6;
inline constexpr int LangeGrootte = 1024;  // bytes, with the closing zero

// The text the script wrote into long field `veld` (UTF-8).
std::string LeesLang(int veld);

}  // namespace kern
