// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programma.h"

int main() { return VoerProgrammaUit(); }
