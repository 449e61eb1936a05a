// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of a timed session, for a pupil who cannot see
// the clock or the results panel: rules of texts only.

#include <QString>
#include <optional>

namespace tallomat {

// At START: "Oefening op tijd: 1 minuut." / "Oefening op tijd: 5 minuten."
QString SessieBegint(int minuten);

// The time left in whole seconds, as the clock shows it (the fraction cut
// off): "Nog 42 seconden.", "Nog 3 minuten.", "Nog 1 minuut en 5 seconden."
QString NogTeGaan(qint64 resterendeMs);

// Ctrl+T outside a session.
QString GeenSessie();

// What a tick says when the time left went from `vorigeMs` to `nuMs`: each
// whole minute reached ("Nog 4 minuten."), and the last 10 seconds once
// ("Nog 10 seconden."); nothing otherwise. The session's own length is said
// at START, not again at its first tick.
std::optional<QString> TijdsMelding(qint64 vorigeMs, qint64 nuMs);

// The end of a session: the verdict of the last, uncounted check, then the
// results as the panel shows them:
// "Tijd om. Laatste oefening: Fout. Puntentotaal: 2 op 3, 66,6 procent."
QString TijdOm(bool laatsteGoed, const QString& punten, const QString& voltooid, const QString& percentage);

}  // namespace tallomat
