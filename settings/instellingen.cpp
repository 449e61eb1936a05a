// SPDX-License-Identifier: GPL-3.0-or-later
// Settings fields: the two limits, the digits after the comma and simple
// mode. Each field saves its text on entry and on every click, is emptied by
// the click, commits on Enter and validates again when it is left.
#include <QMessageBox>

#include "app/tform1.h"
#include "getallen.h"
#include "settings/instellingenregels.h"

using namespace tallomat;

namespace {

std::string Tekst(const QLineEdit* veld) { return veld->text().toStdString(); }
std::string Tekst(const QString& tekst) { return tekst.toStdString(); }
QString Q(const std::string& tekst) { return QString::fromStdString(tekst); }

}  // namespace

void TForm1::VerbindInstellingen() {
    connect(ui.Eenvoudig, &QCheckBox::clicked, this, &TForm1::EenvoudigClick);
}

std::optional<int> TForm1::LeesGeheelOfMeld(const QString& tekst) {
    if (const auto getal = LeesGeheelGetal(tekst.toStdString()))
        return *getal;
    const QString melding = tekst.isEmpty()
        ? QStringLiteral("Een leeg vak is geen geldig geheel getal.")
        : QStringLiteral("\"%1\" is geen geldig geheel getal.").arg(tekst);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tallomat"), melding, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);  // whatever was typed is shown as typed
    box.exec();
    // Without a window manager nothing hands the activation back; the focus
    // events this brings come as a window switch and run no field behaviour.
    if (!isActiveWindow())
        activateWindow();
    return std::nullopt;
}

template <class Afloop>
void TForm1::VoerUit(QLineEdit* veld, const Afloop& afloop) {
    veld->setText(Q(afloop.veld));
    if (afloop.aftrekker)
        ui.MaximumAftrekker->setText(Q(*afloop.aftrekker));
    if (afloop.onleesbaar) {
        // The rule stopped at a text that does not read; reading it here
        // reports it, and the rest of the handling is skipped.
        if (!LeesGeheelOfMeld(Q(*afloop.onleesbaar)))
            return;
    }
    if (afloop.nieuweOefening) {
        // Moves the focus to the answer row, so the field's leave behaviour
        // runs in here, before the new series.
        NieuweOefening();
        NieuweReeks();
    }
}

// Maximum minuend.

void TForm1::MaximumAftrektalEnter() {
    BewaardAftrektal = ui.MaximumAftrektal->text();
    ui.VolgendeOefening->hide();
}

void TForm1::MaximumAftrektalClick() {
    BewaardAftrektal = ui.MaximumAftrektal->text();
    ui.MaximumAftrektal->clear();
    GeefFocus(ui.MaximumAftrektal);
}

void TForm1::MaximumAftrektalKeyPress(QChar teken) {
    if (teken == u'\r')
        VoerUit(ui.MaximumAftrektal, AftrektalVastleggen(Tekst(ui.MaximumAftrektal), Tekst(BewaardAftrektal)));
}

void TForm1::MaximumAftrektalExit() {
    VoerUit(ui.MaximumAftrektal, AftrektalVerlaten(Tekst(ui.MaximumAftrektal), Tekst(BewaardAftrektal),
                                                   Tekst(ui.MaximumAftrekker)));
}

// Maximum subtrahend.

void TForm1::MaximumAftrekkerEnter() {
    BewaardAftrekker = ui.MaximumAftrekker->text();
    ui.VolgendeOefening->hide();
}

void TForm1::MaximumAftrekkerClick() {
    BewaardAftrekker = ui.MaximumAftrekker->text();
    ui.MaximumAftrekker->clear();
    GeefFocus(ui.MaximumAftrekker);
}

void TForm1::MaximumAftrekkerKeyPress(QChar teken) {
    if (teken == u'\r')
        VoerUit(ui.MaximumAftrekker, AftrekkerVastleggen(Tekst(ui.MaximumAftrekker), Tekst(BewaardAftrekker),
                                                         Tekst(ui.MaximumAftrektal)));
}

void TForm1::MaximumAftrekkerExit() {
    VoerUit(ui.MaximumAftrekker, AftrekkerVerlaten(Tekst(ui.MaximumAftrekker), Tekst(BewaardAftrekker),
                                                   Tekst(ui.MaximumAftrektal)));
}

// Digits after the comma. Its fallback shares the minuend field's saved
// text: only one field has the focus at a time, and each entry refreshes it.

void TForm1::CijfersNaDeKommaEnter() {
    BewaardAftrektal = ui.CijfersNaDeKomma->text();
    ui.VolgendeOefening->hide();
}

void TForm1::CijfersNaDeKommaClick() {
    BewaardAftrektal = ui.CijfersNaDeKomma->text();
    ui.CijfersNaDeKomma->clear();
    GeefFocus(ui.CijfersNaDeKomma);
}

void TForm1::CijfersNaDeKommaKeyPress(QChar teken) {
    if (teken == u'\r')
        VoerUit(ui.CijfersNaDeKomma, DecimalenVastleggen(Tekst(ui.CijfersNaDeKomma), Tekst(BewaardAftrektal)));
}

void TForm1::CijfersNaDeKommaExit() {
    VoerUit(ui.CijfersNaDeKomma, DecimalenVerlaten(Tekst(ui.CijfersNaDeKomma), Tekst(BewaardAftrektal)));
}

// Simple mode has no decimals, so their field goes out of sight; its text
// stays and is in force again when simple mode ends.
void TForm1::EenvoudigClick() {
    const bool eenvoudig = ui.Eenvoudig->isChecked();
    ui.CijfersNaDeKomma->setVisible(!eenvoudig);
    ui.Label2->setVisible(!eenvoudig);
    NieuweOefening();
    NieuweReeks();
}
