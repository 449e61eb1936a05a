// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toetsherhaling.h"

// Windows repeats a held key as presses alone, which Qt marks as repeats:
// there is nothing to ask for.
void HerkenToetsherhaling() {}
