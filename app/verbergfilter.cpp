// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/verbergfilter.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

bool FocusBijVerbergen::eventFilter(QObject* bron, QEvent* e) {
    if (e->type() != QEvent::Hide)
        return false;
    auto* verborgen = qobject_cast<QWidget*>(bron);
    QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for the widget itself, hence the separate comparison; a hidden
    // container takes the focus from a control inside it too.
    if (verborgen != nullptr && focus != nullptr && (focus == verborgen || verborgen->isAncestorOf(focus)))
        focus->clearFocus();
    return false;
}
