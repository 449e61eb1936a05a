// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page needs from the window's rules, and what is not here yet.

#include <string>

#include "engine/oefening.h"

namespace tallomat {
using Zichtbaarheid = PerKolom<bool>;
}

// Box k is shown when the minuend has a digit or its comma in its column, or
// the difference has its comma there. The desktop window says the same in
// app/reeks.cpp; the engine is where both should read it from.
bool ZichtbaarVak(const tallomat::Oefening& oefening, int kolom);

// GAP: the answer-row rule (a valid character moves the focus one shown box
// to the left) lives in the window's rules, which build with Qt Core today.
// Once they build with the standard library alone, this calls
// tallomat::KolomNaWijziging(n, tallomat::IsOngeldigTeken(tekst), zichtbaar).
// Until then it answers -1: no rule, the focus stays.
int KolomNaWijziging(int kolom, const std::string& tekst, const tallomat::Zichtbaarheid& zichtbaar);
