// SPDX-License-Identifier: GPL-3.0-or-later
// Series and points, a new exercise on screen, the check and the next exercise.

#include "app/beschrijving.h"
#include "app/invoerfilter.h"
#include "app/kleuren.h"
#include "app/tform1.h"
#include "engine/controle.h"
#include "entry/antwoordvak.h"
#include "entry/oordeelstem.h"

void TForm1::ToonPunten() {
    ui.Label6->setText(QString::number(Punten));
    ui.Label8->setText(QString::number(MaxPunten));
}

void TForm1::NieuweReeks() {
    ui.Reeksteller->setText(QStringLiteral("1"));
    PasGrootteAan(ui.Reeksteller);
    Punten = 0;
    MaxPunten = 1;
    ToonPunten();
}

void TForm1::NieuweOefening() {
    ui.Hulpje->hide();
    ui.HulpjePijL->hide();
    const auto instellingen = tallomat::InstellingenUitTeksten(
        ui.MaximumAftrektal->text().toStdString(), ui.MaximumAftrekker->text().toStdString(),
        ui.CijfersNaDeKomma->text().toStdString(), ui.Eenvoudig->isChecked());
    tallomat::TrekOefening(Oefening, instellingen, *toeval_);
    emit OefeningGetrokken();
    ui.AftrektalDisplay->setText(QString::fromLatin1(tallomat::ZonderOpvulling(Oefening.AftrektalTekst)));
    ui.AftrekkerDisplay->setText(QString::fromLatin1(tallomat::ZonderOpvulling(Oefening.AftrekkerTekst)));
    for (int k = 1; k <= 10; ++k)
        Vak(k)->setVisible(Oefening.AftrektalCijfers[k] != tallomat::CelLeeg || Oefening.VerschilTekens[k] == ',');
    WisVerschil();
    ToonPunten();
}

void TForm1::ZetAchtergrond(const QColor& nieuw) {
    for (AntwoordVak* vak : vakken_)
        vak->ZetAchtergrond(nieuw, nieuw != kleur::Wit);
}

void TForm1::ControleerOefening() {
    tallomat::AntwoordRij rij;
    for (int n = 1; n <= tallomat::AantalKolommen; ++n)
        rij[n] = {!Vak(n)->isHidden(), Vak(n)->text().toStdString()};
    AntwoordGoed = tallomat::IsAntwoordGoed(rij, Oefening.VerschilWaarde);
    ZetAchtergrond(AntwoordGoed ? kleur::Groen : kleur::Rood);
    ui.VolgendeOefening->show();
}

// CONTROLEER shows the verdict while the button is held. The second press of
// a double-click comes as a double-click.
void TForm1::VerbindKontroleer() {
    auto* filter = new Invoerfilter(this, [this](QObject*, QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            KontroleerMouseDown();
        else if (e->type() == QEvent::MouseButtonRelease)
            KontroleerMouseUp();
    });
    filter->Bewaak(ui.Kontroleer);
}

void TForm1::KontroleerMouseDown() {
    ControleerOefening();
    ZegOordeel(vakken_, AntwoordGoed);
    FocusActieveKolom();
}

void TForm1::KontroleerMouseUp() {
    ZetAchtergrond(kleur::Wit);
    ZegOordeel(vakken_, std::nullopt);
    FocusActieveKolom();
}

void TForm1::VolgendeOefeningClick() {
    ui.VolgendeOefening->hide();
    ZetAchtergrond(kleur::Wit);
    if (AntwoordGoed) {
        ++Punten;
        ToonPunten();
    }
    ui.Reeksteller->setText(QString::number(ui.Reeksteller->text().toLongLong() + 1));
    PasGrootteAan(ui.Reeksteller);
    ++MaxPunten;
    NieuweOefening();
}
