// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/sessieteksten.h"

namespace tallomat {

namespace {

constexpr qint64 Minuut = 60'000;
constexpr qint64 LaatsteSeconden = 10'000;

QString Aantal(qint64 n, const char* een, const char* meer) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? een : meer));
}

}  // namespace

QString SessieBegint(int minuten) {
    return QStringLiteral("Oefening op tijd: %1.").arg(Aantal(minuten, "minuut", "minuten"));
}

QString NogTeGaan(qint64 resterendeMs) {
    const qint64 seconden = resterendeMs > 0 ? resterendeMs / 1000 : 0;
    const qint64 minuten = seconden / 60;
    const qint64 rest = seconden % 60;
    QString tekst;
    if (minuten > 0)
        tekst = Aantal(minuten, "minuut", "minuten");
    if (minuten > 0 && rest > 0)
        tekst += QStringLiteral(" en ");
    if (minuten == 0 || rest > 0)
        tekst += Aantal(rest, "seconde", "seconden");
    return QStringLiteral("Nog %1.").arg(tekst);
}

QString GeenSessie() { return QStringLiteral("Er loopt geen oefening op tijd."); }

std::optional<QString> TijdsMelding(qint64 vorigeMs, qint64 nuMs) {
    if (nuMs >= vorigeMs)
        return std::nullopt;
    // The lowest boundary passed is the one to say: a tick late under load
    // may pass two.
    if (nuMs <= LaatsteSeconden && vorigeMs > LaatsteSeconden)
        return NogTeGaan(LaatsteSeconden);
    const qint64 minuut = (nuMs + Minuut - 1) / Minuut;  // the lowest whole minute at or above nu
    if (minuut >= 1 && minuut * Minuut < vorigeMs)
        return NogTeGaan(minuut * Minuut);
    return std::nullopt;
}

QString TijdOm(bool laatsteGoed, const QString& punten, const QString& voltooid, const QString& percentage) {
    return QStringLiteral("Tijd om. Laatste oefening: %1. Puntentotaal: %2 op %3, %4 procent.")
        .arg(laatsteGoed ? QStringLiteral("Goed") : QStringLiteral("Fout"), punten, voltooid, percentage);
}

}  // namespace tallomat
