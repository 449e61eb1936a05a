// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/voorleesregels.h"

#include "entry/antwoordregels.h"

namespace tallomat {

namespace {

// Builds the Dutch sentences a screen reader speaks about an exercise. OefeningUitleg names both
// numbers whole, with the padding taken off by Getal; KolomUitleg reads one position of the padded
// texts through Teken, so that minuend and subtrahend stay aligned. Positions count from 1 and n
// must be at least 1; one beyond the end of a text reads as "leeg", like a space.
QString Teken(const std::string& opgevuld, int n) {
    const char teken = static_cast<std::size_t>(n) <= opgevuld.size() ? opgevuld[static_cast<std::size_t>(n - 1)] : ' ';
    switch (teken) {
    case ' ':
        return QStringLiteral("leeg");
    case ',':
        return QStringLiteral("komma");
    default:
        return QString(QLatin1Char(teken));
    }
}

QString Getal(const std::string& opgevuld) {
    const std::string_view tekst = ZonderOpvulling(opgevuld);
    return QString::fromLatin1(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

}  // namespace

QString OefeningUitleg(const Oefening& o) {
    return QStringLiteral("Nieuwe oefening: %1 min %2.").arg(Getal(o.AftrektalTekst), Getal(o.AftrekkerTekst));
}

QString KolomUitleg(const Oefening& o, int n, bool hulpjes) {
    QString uitleg =
        QStringLiteral("Aftrektal %1, aftrekker %2").arg(Teken(o.AftrektalTekst, n), Teken(o.AftrekkerTekst, n));
    if (hulpjes) {
        // The helper is worked out for this column alone, and the sentence leaves it out when
        // PlaatsHulpjes reports it as not visible.
        const HulpjesStand stand = PlaatsHulpjes(o, n);
        if (stand.hulpjeZichtbaar)
            uitleg += QStringLiteral(", hulpje ") + stand.hulpjeTekst;
    }
    return uitleg + u'.';
}

}  // namespace tallomat
