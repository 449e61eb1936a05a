// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Hiding the control that has the focus leaves the focus with the window,
// not with the next control in the chain as Qt does: that would run the next
// control's entry behaviour out of turn.
class FocusBijVerbergen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* bron, QEvent* e) override;
};
