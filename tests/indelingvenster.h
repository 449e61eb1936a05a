// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window as the form file describes it, built from the Ui class alone,
// without the window's behaviour.

#include <QWidget>

#include "app/beschrijving.h"
// The form class comes through the window's header, which the window library
// generates it for; only Ui::TForm1 is used here, not the window class.
#include "app/tform1.h"

struct Venster {
    QWidget w;
    Ui::TForm1 ui;
    Venster() {
        ui.setupUi(&w);
        PasBeschrijvingToe(&w);
    }
    QWidget* zoek(const QString& naam) {
        if (naam == w.objectName())
            return &w;
        auto* gevonden = w.findChild<QWidget*>(naam);
        if (!gevonden)
            qFatal("geen control %s", qPrintable(naam));
        return gevonden;
    }
};
