// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toetsenweg.h"

#include <QEvent>
#include <QWidget>

ToetsenWeg::ToetsenWeg(QObject* ouder, Functie weg) : QObject(ouder), weg_(std::move(weg)) {}

bool ToetsenWeg::eventFilter(QObject* bron, QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    const auto* w = qobject_cast<const QWidget*>(bron);
    return w != nullptr && weg_(w);
}
