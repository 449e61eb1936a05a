// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/invoerfilter.h"

#include <QEvent>
#include <QWidget>

Invoerfilter::Invoerfilter(QObject* ouder, Functie functie) : QObject(ouder), functie_(std::move(functie)) {}

void Invoerfilter::Bewaak(QObject* bron) {
    if (bron != nullptr)
        bron->installEventFilter(this);
}

namespace {

bool IsInvoer(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool Invoerfilter::eventFilter(QObject* bron, QEvent* e) {
    const auto* widget = qobject_cast<const QWidget*>(bron);
    if (!(widget != nullptr && !widget->isEnabled() && IsInvoer(e)))
        functie_(bron, e);
    return false;
}
