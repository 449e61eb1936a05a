// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Keeps the keys from the watched controls for which the function says so:
// neither a press nor a release reaches them. The window's shortcuts have
// had the key before it is delivered, so they still act.
class ToetsenWeg : public QObject {
public:
    using Functie = std::function<bool(const QWidget* w)>;
    ToetsenWeg(QObject* ouder, Functie weg);

protected:
    bool eventFilter(QObject* bron, QEvent* e) override;

private:
    Functie weg_;
};
