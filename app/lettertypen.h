// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

// Leaves the system's own copies of the built-in families out of the
// application's font list, so that only the built-in files answer to those
// names. Call before the first built-in font is registered.
// Linux: lettertypen_linux.cpp; Windows: lettertypen_windows.cpp.
void SluitSysteemkopieenUit(std::initializer_list<const char*> families);
