// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program exactly as its entry does and ends at the first painted
// frame of the window, which carries the first exercise.
#include "app/programma.h"
#include "app/tform1.h"
#include "bench/eerstebeeld.h"

int main() {
    EersteBeeld eerste;
    return VoerProgrammaUit([&](TForm1& venster) { venster.installEventFilter(&eerste); });
}
