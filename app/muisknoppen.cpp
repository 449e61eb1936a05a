// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/muisknoppen.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

MuisKnoppen::MuisKnoppen(QWidget* venster, QList<QWidget*> knoppen)
    : QObject(venster), venster_(venster), knoppen_(std::move(knoppen)) {
    // On the application: the window's own QWindow has no handle yet while
    // the window is being built, and it sees the press before the widget.
    qApp->installEventFilter(this);
}

bool MuisKnoppen::IsVeld(const QWidget* w) const {
    return qobject_cast<const QLineEdit*>(w) != nullptr && venster_->isAncestorOf(w);
}

bool MuisKnoppen::IsKnop(const QWidget* w) const { return knoppen_.contains(w); }

bool MuisKnoppen::eventFilter(QObject* bron, QEvent* e) {
    const QEvent::Type soort = e->type();
    if (soort != QEvent::MouseButtonPress && soort != QEvent::MouseButtonDblClick &&
        soort != QEvent::MouseButtonRelease)
        return false;
    const auto* muis = static_cast<const QMouseEvent*>(e);
    if (muis->button() == Qt::LeftButton)
        return false;
    const bool indrukken = soort != QEvent::MouseButtonRelease;

    // At the window, before Qt picks the widget and gives it the focus.
    if (bron->isWindowType()) {
        if (bron != venster_->windowHandle())
            return false;
        // While another button is held, Qt sends the press to the widget
        // that holds it, not to the one under the pointer: leave that alone.
        if (indrukken && muis->buttons() != muis->button())
            return false;
        QWidget* onder = venster_->childAt(muis->position().toPoint());
        if (onder == nullptr)
            return false;
        if (muis->button() == Qt::MiddleButton && IsVeld(onder))
            return true;
        return indrukken && IsKnop(onder);
    }

    // At the field itself: a middle release that reaches it by another road
    // (the pointer held by it since an earlier press) pastes nothing either.
    return bron->isWidgetType() && muis->button() == Qt::MiddleButton && IsVeld(static_cast<const QWidget*>(bron));
}
