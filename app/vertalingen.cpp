// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vertalingen.h"

#include <QCoreApplication>
#include <QTranslator>

void LaadQtVertalingen() {
    // Stored uncompressed, so the translator reads the catalogue in place
    // instead of unpacking a copy at every start.
    static QTranslator* const qt = [] {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (t->load(QStringLiteral(":/vertalingen/qtbase_nl.qm")))
            QCoreApplication::installTranslator(t);
        else
            qWarning("Tallomat: Qt's Dutch texts could not be loaded");
        return t;
    }();
    Q_UNUSED(qt);
}
