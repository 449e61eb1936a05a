// The minutes field of the timed session: click, entry, Enter and leave.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/tform1.h"
#include "getallen.h"

namespace {

// Switching to another application, a context menu or a message box takes
// the focus away for a moment; only a move within the window enters or
// leaves the field.
bool IsVerplaatsing(const QEvent* e) {
    const Qt::FocusReason reden = static_cast<const QFocusEvent*>(e)->reason();
    return reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason;
}

QString Bijgesneden(const QString& tekst) {
    return QString::fromStdString(tallomat::Bijgesneden(tekst.toStdString()));
}

}  // namespace

bool TForm1::SessieGebeurtenis(QObject* bron, QEvent* e) {
    if (bron != ui.TimerMinuten)
        return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        if (IsVerplaatsing(e)) {
            timerMinutenBinnen_ = true;
            TimerMinutenEnter();
        }
        break;
    case QEvent::FocusOut:
        // A field whose entry was overtaken (another field's leave steps moved
        // the focus on before it arrived here) was never entered and is not
        // left either.
        if (IsVerplaatsing(e) && timerMinutenBinnen_) {
            timerMinutenBinnen_ = false;
            TimerMinutenExit();
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto* muis = static_cast<const QMouseEvent*>(e);
        const bool erin = ui.TimerMinuten->rect().contains(muis->position().toPoint());
        if (muis->button() == Qt::LeftButton && erin && ui.TimerMinuten->isEnabled())
            TimerMinutenClick();
        break;
    }
    case QEvent::KeyPress: {
        const auto* toets = static_cast<const QKeyEvent*>(e);
        if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter)
            TimerMinutenKeyPress(QChar(u'\r'));
        else if (!toets->text().isEmpty())
            TimerMinutenKeyPress(toets->text().front());
        break;
    }
    default:
        break;
    }
    // The field itself still gets every event, the keys included.
    return false;
}

void TForm1::TimerMinutenClick() {
    BewaardTimer = ui.TimerMinuten->text();
    ui.TimerMinuten->clear();
    GeefFocus(ui.TimerMinuten);
}

void TForm1::TimerMinutenEnter() {
    ui.VolgendeOefening->hide();
}

void TForm1::TimerMinutenKeyPress(QChar teken) {
    if (teken != u'\r')
        return;
    ui.TimerMinuten->setText(Bijgesneden(ui.TimerMinuten->text()));
    if (tallomat::IsOngeldigGetal(ui.TimerMinuten->text().toStdString()))
        ui.TimerMinuten->setText(BewaardTimer);
    // The new exercise takes the focus to the answer row, so the leave steps
    // run inside this call and judge the field once more.
    NieuweOefening();
    NieuweReeks();
}

void TForm1::TimerMinutenExit() {
    if (ui.TimerMinuten->text().isEmpty())
        ui.TimerMinuten->setText(QStringLiteral("0"));
    ui.TimerMinuten->setText(Bijgesneden(ui.TimerMinuten->text()));
    if (!tallomat::IsAanvaard(ui.TimerMinuten->text().toStdString())) {
        ui.TimerMinuten->setText(BewaardTimer);
        return;
    }
    NieuweOefening();
    NieuweReeks();
    const auto minuten = tallomat::LeesGeheelGetal(ui.TimerMinuten->text().toStdString());
    ui.Startknop->setVisible(minuten.value_or(0) > 0);
}
