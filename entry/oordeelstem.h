// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "engine/oefening.h"

class AntwoordVak;

// A screen reader cannot see green or red: while the row shows the verdict,
// every answer box's accessible name ends in "Goed" or "Fout", so the box
// with the focus is read out with the verdict, and the change is announced.
// Without a verdict the boxes get their plain names back.
void ZegOordeel(const std::array<AntwoordVak*, tallomat::AantalKolommen>& vakken, std::optional<bool> goed);
