// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the session clock, as values: when a session ends, when the
// time is up and how the remaining time reads. No window needed.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tallomat {

// The end of a session of whole minutes, added exactly.
QDateTime EindVanSessie(const QDateTime& start, int minuten);

// The time is up once `nu` lies at least one millisecond past `eind`; at the
// end itself the clock still runs (and reads zero).
bool IsTijdOp(const QDateTime& nu, const QDateTime& eind);

// A time format without its time-zone field ("t") and the separator that ties
// it to the rest: "HH:mm:ss t" -> "HH:mm:ss", "H:mm:ss (t)" -> "H:mm:ss",
// "t HH:mm:ss" -> "HH:mm:ss". Quoted text is left alone.
QString ZonderTijdzone(const QString& formaat);

// The remaining time as the clock shows it: a time of day in the locale's
// long time format without a time zone, in whole seconds (the fraction is cut
// off, not rounded). A negative rest reads as zero.
QString KlokTekst(qint64 resterendeMs, const QLocale& taal);

}  // namespace tallomat
