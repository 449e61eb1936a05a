// SPDX-License-Identifier: GPL-3.0-or-later
// The one pattern of every settings field, the minutes field included:
// entering saves the text, a click empties it, a key may commit it, leaving
// validates it. The window routes the four fields' events through here.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/tform1.h"

namespace {

// Switching to another application, a context menu or a message box takes
// the focus away for a moment: that is not the user entering or leaving.
bool IsVensterwissel(const QEvent* e) {
    const Qt::FocusReason reden = static_cast<const QFocusEvent*>(e)->reason();
    return reden == Qt::ActiveWindowFocusReason || reden == Qt::PopupFocusReason;
}

}  // namespace

bool TForm1::VeldGebeurtenis(QObject* bron, QEvent* e) {
    struct Handlers {
        QLineEdit* veld;
        void (TForm1::*binnen)();
        void (TForm1::*klik)();
        void (TForm1::*toets)(QChar);
        void (TForm1::*verlaten)();
    };
    const Handlers velden[] = {
        {ui.MaximumAftrektal, &TForm1::MaximumAftrektalEnter, &TForm1::MaximumAftrektalClick,
         &TForm1::MaximumAftrektalKeyPress, &TForm1::MaximumAftrektalExit},
        {ui.MaximumAftrekker, &TForm1::MaximumAftrekkerEnter, &TForm1::MaximumAftrekkerClick,
         &TForm1::MaximumAftrekkerKeyPress, &TForm1::MaximumAftrekkerExit},
        {ui.CijfersNaDeKomma, &TForm1::CijfersNaDeKommaEnter, &TForm1::CijfersNaDeKommaClick,
         &TForm1::CijfersNaDeKommaKeyPress, &TForm1::CijfersNaDeKommaExit},
        {ui.TimerMinuten, &TForm1::TimerMinutenEnter, &TForm1::TimerMinutenClick,
         &TForm1::TimerMinutenKeyPress, &TForm1::TimerMinutenExit},
    };
    for (const Handlers& h : velden) {
        if (bron != h.veld)
            continue;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (!IsVensterwissel(e)) {
                binnenVeld_ = h.veld;
                (this->*h.binnen)();
            }
            break;
        case QEvent::FocusOut:
            // Qt makes a clicked field the focus widget before the old field
            // hears that it lost the focus; when the old field's leave steps
            // then move the focus on, the clicked field is told it lost a
            // focus it never had. It was not entered, so it is not left.
            if (!IsVensterwissel(e) && binnenVeld_ == h.veld) {
                binnenVeld_ = nullptr;
                (this->*h.verlaten)();
            }
            break;
        case QEvent::MouseButtonPress: {
            // Qt has given the field the focus by now; but when the field
            // being left drew a new exercise, its leave steps took the focus
            // on to the answer row before this field heard of it. The press
            // is still the way in: enter the field now, so that its entry
            // saves the text that stood there before its click empties it.
            if (binnenVeld_ != h.veld) {
                GeefFocus(h.veld);
                if (binnenVeld_ != h.veld) {  // it had the focus but was never told
                    binnenVeld_ = h.veld;
                    (this->*h.binnen)();
                }
            }
            const auto* muis = static_cast<const QMouseEvent*>(e);
            ingedruktVeld_ = muis->button() == Qt::LeftButton ? h.veld : nullptr;
            break;
        }
        case QEvent::MouseButtonRelease: {
            // A click is a press and a release on the field. The second press
            // of a double-click comes as a double-click, not as a press, so
            // the release after it makes no second click.
            const auto* muis = static_cast<const QMouseEvent*>(e);
            const bool klik = ingedruktVeld_ == h.veld && muis->button() == Qt::LeftButton &&
                              h.veld->rect().contains(muis->position().toPoint());
            ingedruktVeld_ = nullptr;
            if (klik)
                (this->*h.klik)();
            break;
        }
        case QEvent::KeyPress: {
            const auto* toets = static_cast<const QKeyEvent*>(e);
            if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter)
                (this->*h.toets)(QChar(u'\r'));
            else if (!toets->text().isEmpty())
                (this->*h.toets)(toets->text().front());
            break;
        }
        default:
            break;
        }
        // The field still gets every event: the click places the caret, the
        // key is typed.
        return false;
    }
    return false;
}
