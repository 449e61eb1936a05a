// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hinttijd.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

bool HintTijd::eventFilter(QObject* bron, QEvent* e) {
    if (e->type() != QEvent::ToolTip)
        return false;
    auto* widget = qobject_cast<QWidget*>(bron);
    if (widget == nullptr || widget->toolTip().isEmpty())
        return false;
    const auto* hulp = static_cast<QHelpEvent*>(e);
    QToolTip::showText(hulp->globalPos(), widget->toolTip(), widget, QRect(), 5000);
    return true;
}
