// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/instellingsteksten.h"

#include "engine/getallen.h"
#include "engine/trekking.h"

namespace tallomat {

namespace {

QString Opschrift(Instelling veld) {
    switch (veld) {
    case Instelling::Aftrektal:
        return QStringLiteral("Max. Aftrektal");
    case Instelling::Aftrekker:
        return QStringLiteral("Max. Aftrekker");
    case Instelling::Decimalen:
        return QStringLiteral("Cijfers na de komma");
    case Instelling::Minuten:
        break;
    }
    return QStringLiteral("Timer (minuten)");
}

QString Q(std::string_view tekst) { return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())); }

// Why an accepted whole number was not taken; empty when it lies in range.
QString BuitenBereik(Instelling veld, int32_t getal, std::string_view aftrektal) {
    int32_t laagste = 1;
    int32_t hoogste = GrootsteMaxAftrektal;
    switch (veld) {
    case Instelling::Aftrektal:
        break;
    case Instelling::Aftrekker:
        hoogste = LeesGeheelGetal(aftrektal).value_or(GrootsteMaxAftrektal);
        break;
    case Instelling::Decimalen:
        laagste = 0;
        hoogste = GrootsteMaxDecimalen;
        break;
    case Instelling::Minuten:
        return {};
    }
    if (getal >= laagste && getal <= hoogste)
        return {};
    return QStringLiteral("ligt niet tussen %1 en %2").arg(laagste).arg(hoogste);
}

}  // namespace

QString Weigering(Instelling veld, std::string_view getypt, std::string_view bewaard, std::string_view nu,
                  std::string_view aftrektal) {
    const std::string t = Bijgesneden(getypt);
    if (t.empty() || t == nu)
        return {};
    QString reden;
    if (!IsAanvaard(t))
        reden = QStringLiteral("is geen geheel getal");
    else if (const auto getal = LeesGeheelGetal(t))
        reden = BuitenBereik(veld, *getal, aftrektal);
    if (reden.isEmpty())
        return {};
    const QString blijft = nu == bewaard ? QStringLiteral("het blijft") : QStringLiteral("het wordt");
    return QStringLiteral("%1: %2 %3; %4 %5.")
        .arg(Opschrift(veld), Q(t), reden, blijft, nu.empty() ? QStringLiteral("leeg") : Q(nu));
}

QString SchakelaarStand(const QString& opschrift, bool aan) {
    QString naam = opschrift;
    while (naam.endsWith(u':') || naam.endsWith(u' '))
        naam.chop(1);
    return naam + (aan ? QStringLiteral(" aan.") : QStringLiteral(" uit."));
}

}  // namespace tallomat
