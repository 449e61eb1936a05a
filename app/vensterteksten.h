// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of the help pane and the information panel:
// rules of texts only.

#include <QString>

namespace tallomat {

// A help text as one spoken line: its carriage returns become blanks, an
// empty first line goes. A control without help text says so.
QString HulpUitgesproken(const QString& hulptekst);

// The information panel, read in the order a sighted pupil reads it.
struct InfoTeksten {
    QString product;  // "Tallomat v.1.1"
    QString maker;    // "Een product van :" and the name
    QString naam;
    QString adres;
    QString beschrijving;
};
// "Informatie. Tallomat v.1.1. Een product van Brenvoort, <adres>. <beschrijving> Enter of Escape sluit."
QString InfoUitgesproken(const InfoTeksten& info);

}  // namespace tallomat
