// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lettertypen.h"

// Windows comes with none of the built-in families, so the built-in files are
// the only ones that answer to their names.
void AlleenIngebouwdeLettertypen() {}
