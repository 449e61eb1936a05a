// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/klokregels.h"

#include <QTime>

namespace tallomat {

QDateTime EindVanSessie(const QDateTime& start, int minuten) {
    return start.addSecs(60 * static_cast<qint64>(minuten));
}

bool IsTijdOp(const QDateTime& nu, const QDateTime& eind) { return nu >= eind.addMSecs(1); }

namespace {
bool IsVoorTijdzone(QChar c) { return c == u' ' || c == u',' || c == u'(' || c == u'['; }
bool IsNaTijdzone(QChar c) { return c == u')' || c == u']'; }
}  // namespace

QString ZonderTijdzone(const QString& formaat) {
    QString uit;
    uit.reserve(formaat.size());
    bool inAanhaling = false;
    qsizetype i = 0;
    while (i < formaat.size()) {
        const QChar c = formaat[i];
        if (c == u'\'') {
            // '' inside or outside quotes is a literal quote; a lone one
            // opens or closes quoted text.
            if (i + 1 < formaat.size() && formaat[i + 1] == u'\'') {
                uit += u"''";
                i += 2;
                continue;
            }
            inAanhaling = !inAanhaling;
            uit += c;
            ++i;
            continue;
        }
        if (inAanhaling || c != u't') {
            uit += c;
            ++i;
            continue;
        }
        while (i < formaat.size() && formaat[i] == u't')
            ++i;
        const bool vooraan = [&] {
            for (QChar v : uit)
                if (!IsVoorTijdzone(v))
                    return false;
            return true;
        }();
        while (!uit.isEmpty() && IsVoorTijdzone(uit.back()))
            uit.chop(1);
        while (i < formaat.size() && IsNaTijdzone(formaat[i]))
            ++i;
        if (vooraan)
            while (i < formaat.size() && formaat[i] == u' ')
                ++i;
    }
    return uit.trimmed();
}

QString KlokTekst(qint64 resterendeMs, const QLocale& taal) {
    const qint64 seconden = resterendeMs > 0 ? resterendeMs / 1000 : 0;
    const QTime tijd = QTime::fromMSecsSinceStartOfDay(static_cast<int>((seconden % 86400) * 1000));
    return taal.toString(tijd, ZonderTijdzone(taal.timeFormat(QLocale::LongFormat)));
}

}  // namespace tallomat
