// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the settings fields do with their text when they are committed with
// the Enter key or left: trimming, the fallbacks and the ranges. Rules of
// texts only, so every path, the unreadable ones included, runs without a
// window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallomat {

inline constexpr int32_t GrootsteMaxAftrektal = 999999;
inline constexpr int32_t GrootsteMaxDecimalen = 4;

// What one commit or leave of a field comes to.
struct Afloop {
    std::string veld;                       // the field's text afterwards
    std::optional<std::string> aftrekker;   // a new text for the subtrahend limit field
    bool nieuweOefening = false;            // draw a new exercise, then start a new series
    // A text that had to be read as a whole number and is none: the handling
    // stops there with the error message, the texts as they stand.
    std::optional<std::string> onleesbaar;
};

// Maximum minuend: `bewaard` is the text the field held when it was entered
// or last clicked, `aftrekker` the text of the subtrahend limit field.
Afloop AftrektalVastleggen(std::string_view tekst, std::string_view bewaard);
Afloop AftrektalVerlaten(std::string_view tekst, std::string_view bewaard, std::string_view aftrekker);

// Maximum subtrahend: `aftrektal` is the text of the minuend limit field.
Afloop AftrekkerVastleggen(std::string_view tekst, std::string_view bewaard, std::string_view aftrektal);
Afloop AftrekkerVerlaten(std::string_view tekst, std::string_view bewaard, std::string_view aftrektal);

// Digits after the comma; its text is never trimmed.
Afloop DecimalenVastleggen(std::string_view tekst, std::string_view bewaard);
Afloop DecimalenVerlaten(std::string_view tekst, std::string_view bewaard);

}  // namespace tallomat
