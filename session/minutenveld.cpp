// SPDX-License-Identifier: GPL-3.0-or-later
// The minutes field of the timed session: click, entry, Enter and leave.

#include "app/tform1.h"
#include "getallen.h"

namespace {

QString Bijgesneden(const QString& tekst) {
    return QString::fromStdString(tallomat::Bijgesneden(tekst.toStdString()));
}

}  // namespace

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
