// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>

// A held Enter or Space is one press, wherever the focus goes while it is
// held. Qt marks a repeat where the platform does (Windows, Wayland) and on
// X11 by pairing a release with the press that comes at the same moment;
// under load it misses pairs, and a screen reader's bridge, which keeps each
// key until the reader has seen it, hands the missed ones to whatever has the
// focus by then: after F6 the clear button, which emptied the row. So on X11
// the server sends no release while a key is held (`AlleenDrukkenBijHerhaling`)
// and this filter on the application tells the repeats itself: a press of a
// key that is down is its repeat, and no control sees it. What another
// application took the release of is forgotten when this one loses the focus.
class Toetsherhaling : public QObject {
public:
    explicit Toetsherhaling(QObject* ouder);

    // A press that one of the window's shortcuts took: no control sees it,
    // but its repeats are still to come.
    void Ingedrukt(int toets) { ingedrukt_.insert(toets); }
    bool IsIngedrukt(int toets) const { return ingedrukt_.contains(toets); }

protected:
    bool eventFilter(QObject* bron, QEvent* e) override;

private:
    QSet<int> ingedrukt_;
};

// Asks the X server to repeat a held key as presses alone, without the
// release before each. Does nothing on other platforms.
void AlleenDrukkenBijHerhaling();
