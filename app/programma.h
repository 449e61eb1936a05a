// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class TForm1;

// The program's entry: the application object, the one window (its widgets
// keep a tooltip up for five seconds), the message loop. It takes no command
// line, not even Qt's own options. `naAanmaken` lets a benchmark watch the
// window it starts.
int VoerProgrammaUit(const std::function<void(TForm1&)>& naAanmaken = {});
