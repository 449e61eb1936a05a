// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Keeps every tooltip up for five seconds: Qt's own time grows with the
// length of the text.
class HintTijd : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* bron, QEvent* e) override;
};
