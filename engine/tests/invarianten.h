// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "engine/oefening.h"

namespace tallomat::test {

// Every property a freshly drawn exercise must have: well-formed texts in
// the grid, values that match the texts, the decimal rules, and tables whose
// column-by-column subtraction, with the recorded borrows, yields exactly the
// difference text.
::testing::AssertionResult IsGeldigeOefening(const Oefening& o);

// Simple mode on top of that: whole numbers and no borrowing anywhere.
::testing::AssertionResult IsZonderLenen(const Oefening& o);

}  // namespace tallomat::test
