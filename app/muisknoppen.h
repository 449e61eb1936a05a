// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QWidget;

// The mouse as the platform the program was written for knows it, for the
// buttons besides the left one:
// - the middle button pastes nothing (X11's primary selection) into a line
//   edit of the window, nor takes the focus into one: a click is the only
//   way into a field or an answer box;
// - the listed buttons and check boxes take the keyboard focus on a left
//   press only; a right or middle press leaves the focus where it is, so the
//   next digit still lands in the answer row.
// Qt gives the focus on a press before any filter of the pressed widget
// runs, so the presses are taken where the window receives them, before Qt
// hands them to a widget.
class MuisKnoppen : public QObject {
public:
    MuisKnoppen(QWidget* venster, QList<QWidget*> knoppen);

protected:
    bool eventFilter(QObject* bron, QEvent* e) override;

private:
    bool IsVeld(const QWidget* w) const;
    bool IsKnop(const QWidget* w) const;

    QWidget* venster_;
    QList<QWidget*> knoppen_;
};
