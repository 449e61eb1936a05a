// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the built-in fonts the only ones the program knows, so that the
// window and Qt's own texts (tooltips, menus, messages) look the same on
// every machine. Call before the first built-in font is registered.
// Linux: lettertypen_linux.cpp; Windows: lettertypen_windows.cpp.
void AlleenIngebouwdeLettertypen();
