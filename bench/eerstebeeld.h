// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// Ends the application once the watched window's first paint has been
// flushed to the screen.
class EersteBeeld : public QObject {
protected:
    bool eventFilter(QObject* bron, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(bron, e);
    }
};
