// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vensterteksten.h"

namespace tallomat {

namespace {

QString ZonderDubbelepunt(QString tekst) {
    tekst = tekst.trimmed();
    // Trimming after each cut exposes a colon that stood behind a blank: "van : :" becomes "van :"
    // and then "van".
    while (tekst.endsWith(u':'))
        tekst = tekst.chopped(1).trimmed();
    return tekst;
}

QString MetPunt(QString tekst) {
    tekst = tekst.trimmed();
    // An empty text stays empty, so no lone full stop is read out.
    if (!tekst.isEmpty() && !tekst.endsWith(u'.'))
        tekst += u'.';
    return tekst;
}

}  // namespace

QString HulpUitgesproken(const QString& hulptekst) {
    QString tekst = hulptekst;
    tekst.replace(u'\r', u' ');
    tekst = tekst.simplified();
    return tekst.isEmpty() ? QStringLiteral("Hier is geen uitleg bij.") : tekst;
}

QString InfoUitgesproken(const InfoTeksten& info) {
    // One arg() call fills all places in a single pass, so a "%1" inside a text is not taken for a
    // place.
    return QStringLiteral("Informatie. %1 %2 %3, %4 %5 Enter of Escape sluit.")
        .arg(MetPunt(info.product), ZonderDubbelepunt(info.maker), info.naam.trimmed(), MetPunt(info.adres),
             MetPunt(info.beschrijving));
}

}  // namespace tallomat
