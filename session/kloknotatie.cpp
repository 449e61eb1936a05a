// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/kloknotatie.h"

tallomat::Tijdnotatie TijdnotatieVan(const QLocale& taal) {
    const auto dagdeel = [](const QString& tekst) {
        return tallomat::Dagdeel{tekst.toStdString(), tekst.toUpper().toStdString(), tekst.toLower().toStdString()};
    };
    return {taal.timeFormat(QLocale::LongFormat).toStdString(), dagdeel(taal.amText()), dagdeel(taal.pmText()),
            taal.zeroDigit().toStdString()};
}
