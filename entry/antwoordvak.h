#pragma once

#include <QLineEdit>

// One box of the answer row. It behaves like a written column on paper:
// entering it from the keyboard or from the program selects its character so
// the next one typed replaces it, a mouse click places the caret instead.
// The row's key rule moves the focus before the key acts in this box, so the
// box keeps its selection across that move.
class AntwoordVak : public QLineEdit {
    Q_OBJECT
public:
    explicit AntwoordVak(QWidget* parent = nullptr);

signals:
    // The focus came into the box by a move within the window (not by the
    // window becoming active again).
    void binnengekomen();
    // A key went down in the box; the key acts in this box after the signal.
    void toetsNeer(int toets);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
