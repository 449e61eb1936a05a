// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Enter held in the answer row shows the verdict until it comes up. An X
// server repeats a held key as a release and a new press, which Qt tells
// from a real release only when both have already arrived; under load it
// misses some. Asking the server to leave out those releases lets Qt see
// every repeat for what it is. Does nothing on other platforms.
void HerkenToetsherhaling();
