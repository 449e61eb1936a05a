#include "entry/antwoordvak.h"

#include <QFocusEvent>
#include <QKeyEvent>

AntwoordVak::AntwoordVak(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(1);
    setFrame(false);
    // The glyph is as wide as the box; the line edit's own margins would
    // scroll it half out of sight.
    setTextMargins(-2, 0, -2, 0);
}

void AntwoordVak::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    switch (e->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        break;
    default:
        selectAll();
    }
    if (e->reason() != Qt::ActiveWindowFocusReason)
        emit binnengekomen();
}

void AntwoordVak::keyPressEvent(QKeyEvent* e) {
    // Moving the focus away clears the selection; Backspace must still erase
    // the selected character, so put the selection back before the key acts.
    const int start = selectionStart();
    const int lengte = static_cast<int>(selectedText().size());
    emit toetsNeer(e->key());
    if (start >= 0 && !hasSelectedText())
        setSelection(start, lengte);
    QLineEdit::keyPressEvent(e);
}
