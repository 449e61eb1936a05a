// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lettertypen.h"

// Windows comes with none of the built-in families, so there is nothing to
// leave out.
void SluitSysteemkopieenUit(std::initializer_list<const char*>) {}
