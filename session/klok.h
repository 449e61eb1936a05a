// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

// Where the timed session reads the current date-time. The program uses the
// system clock; tests put in a clock of their own and run a long session in
// milliseconds.
class Klok {
public:
    virtual ~Klok() = default;
    virtual QDateTime Nu() const = 0;
};

class SysteemKlok final : public Klok {
public:
    QDateTime Nu() const override { return QDateTime::currentDateTime(); }
};
