// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

class QLabel;
class QWidget;

// Makes the embedded fonts known to the application. Safe to call more than
// once; it registers them only the first time.
void RegistreerLettertypen();

// Finishes what the form file cannot say by itself, for `venster` and every
// widget in it:
// - a container with the dynamic property `uitschakelbaar` (it is disabled
//   at times) and everything in it draw their disabled state in the colours
//   of their enabled one, so it keeps its look while it takes no input;
// - the children of a panel stand in its client area, inside its border;
// - widgets with the dynamic property `verborgen` set start hidden;
// - labels with the dynamic property `autoGrootte` fit their text, keeping
//   their left edge ("links") or their right edge ("rechts") in place;
// - every widget tracks the mouse and keeps mouse events to itself, so a
//   container hears a move only where none of its children lies;
// - a scroll area's viewport shows the pointer set on the area;
// - every tooltip stays up five seconds, however long its text (Qt's own
//   time grows with the length).
void PasBeschrijvingToe(QWidget* venster);

// Fits an `autoGrootte` label to its current text, keeping its fixed edge and
// its top. Call after changing the text of such a label.
void PasGrootteAan(QLabel* label);

// Picture labels of `venster` that show their pictures as they are also while
// disabled (Qt greys them). The style that draws them belongs to `venster`.
void HoudPlaatjesOngedimd(QWidget* venster, std::initializer_list<QLabel*> plaatjes);
