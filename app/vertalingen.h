// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the texts Qt draws itself (context menus of edit boxes and the help
// pane, standard buttons) Dutch, whatever the system's language: Qt's own
// Dutch catalogue is built into the program. Safe to call more than once; it
// loads the catalogue only the first time. Needs the application object.
void LaadQtVertalingen();
