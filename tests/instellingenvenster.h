// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window for the settings-field tests. Besides the widgets it counts the
// exercises drawn and catches every message box. A field is entered with a
// click (the press gives it the focus, the release is the click) and left
// with Enter or with a click into the answer row.

#include "tests/venstertest.h"

struct Instellingenvenster : Venster {
    Meldingen meldingen;

    QLineEdit* Veld(const char* naam) const { return W<QLineEdit>(naam); }
    int Oefeningen() const { return toeval.Zaaiingen(); }
    void Enter() { Toets(Qt::Key_Return); }
    void Leg(const char* veld, const QString& tekst) {
        Klik(veld);
        Typ(tekst);
        Enter();
    }
    // The three settings texts as one, "minuend|subtrahend|decimals".
    QString Grenzen() const {
        return Veld("MaximumAftrektal")->text() + '|' + Veld("MaximumAftrekker")->text() + '|' +
               Veld("CijfersNaDeKomma")->text();
    }
};
