// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

// One concern of the window's event handling as a filter of its own: it
// hands the events of the objects it watches to one function and lets every
// event through. A disabled control takes no input, though Qt still shows
// its mouse and key events to filters: those are not handed on.
class Invoerfilter : public QObject {
public:
    using Functie = std::function<void(QObject* bron, QEvent* e)>;
    Invoerfilter(QObject* ouder, Functie functie);

    // A control the form lacks is skipped.
    void Bewaak(QObject* bron);

protected:
    bool eventFilter(QObject* bron, QEvent* e) override;

private:
    Functie functie_;
};
