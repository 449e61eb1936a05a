// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page's binding files share: the exercise on screen, the answer row
// as last handed over, the verdict, and the texts that pass between the
// page's script and the core.

#include <string>

#include "engine/controle.h"
#include "engine/oefening.h"

// A function the page's script calls by name.
#define KERN_EXPORT extern "C" __attribute__((used, visibility("default")))

namespace kern {

inline constexpr int AantalInvoervelden = 8;
inline constexpr int InvoerGrootte = 64;  // bytes, with the closing zero

const tallomat::Oefening& Oefening();
const tallomat::AntwoordRij& Rij();
bool AntwoordGoed();  // of the last check

// The text the script wrote into input field `veld` (UTF-8).
std::string Lees(int veld);

// Keeps `tekst` until the next call and hands the script its address.
const char* Uitvoer(std::string tekst);

}  // namespace kern
