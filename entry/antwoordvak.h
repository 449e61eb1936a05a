// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// One box of the answer row. It behaves like a written column on paper:
// entering it from the keyboard or from the program selects its character so
// the next one typed replaces it, a mouse click places the caret instead.
// The selection stays in sight when the box loses the focus.
class AntwoordVak : public QLineEdit {
    Q_OBJECT
public:
    explicit AntwoordVak(QWidget* parent = nullptr);

    // The background; `oordeel` says it shows the verdict of a check. The
    // focus goes back to a box after a check and selects its character: while
    // the verdict shows, the selection takes its colour, so that it cannot
    // hide the verdict.
    void ZetAchtergrond(const QColor& kleur, bool oordeel);
    void ZetTekstKleur(const QColor& kleur);

signals:
    // The focus came into the box by a move within the window (not by the
    // window becoming active again).
    void binnengekomen();
    // A key went down in the box; the key acts in this box after the signal.
    void toetsNeer(int toets);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ZetKleuren(const QColor& achtergrond, const QColor& tekst);
    bool oordeel_ = false;
};
