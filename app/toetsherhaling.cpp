// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toetsherhaling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool IsDrukToets(int toets) { return toets == Qt::Key_Return || toets == Qt::Key_Enter || toets == Qt::Key_Space; }

}  // namespace

Toetsherhaling::Toetsherhaling(QObject* ouder) : QObject(ouder) {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState staat) {
        if (staat != Qt::ApplicationActive)
            ingedrukt_.clear();
    });
}

bool Toetsherhaling::eventFilter(QObject* bron, QEvent* e) {
    if ((e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) || !bron->isWidgetType())
        return false;
    const auto* toets = static_cast<const QKeyEvent*>(e);
    if (!IsDrukToets(toets->key()))
        return false;
    if (e->type() == QEvent::KeyRelease) {
        if (!toets->isAutoRepeat())
            ingedrukt_.remove(toets->key());
        return false;
    }
    // A key goes to the control with the focus, then on to its parents: it
    // is counted once, at the first.
    const auto* w = static_cast<const QWidget*>(bron);
    if (w != w->window()->focusWidget())
        return false;
    if (toets->isAutoRepeat() || ingedrukt_.contains(toets->key()))
        return true;
    ingedrukt_.insert(toets->key());
    return false;
}
