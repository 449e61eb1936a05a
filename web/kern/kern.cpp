// SPDX-License-Identifier: GPL-3.0-or-later
// The page's door to the engine: a plain C interface over one exercise and
// its series, so that the page's script passes only numbers and the
// addresses of short texts, and needs no generated glue.

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/controle.h"
#include "engine/oefening.h"
#include "engine/trekking.h"
#include "entry/antwoordregels.h"
#include "web/kern/staat.h"

namespace {

tallomat::Oefening oefening;
tallomat::KlokToeval toeval;
tallomat::AntwoordRij rij;
bool antwoordGoed = false;  // the verdict of the last check; false at start
int32_t punten = 0;
int32_t maxPunten = 1;
int32_t reeksteller = 1;

// The page writes short texts here before a call that reads them.
char invoer[kern::AantalInvoervelden][kern::InvoerGrootte];
std::string uitvoer;

}  // namespace

namespace kern {

const tallomat::Oefening& Oefening() { return oefening; }
const tallomat::AntwoordRij& Rij() { return rij; }
bool AntwoordGoed() { return antwoordGoed; }

std::string Lees(int veld) {
    if (veld < 0 || veld >= AantalInvoervelden)
        return {};
    return std::string(invoer[veld], strnlen(invoer[veld], InvoerGrootte - 1));
}

const char* Uitvoer(std::string tekst) {
    uitvoer = std::move(tekst);
    return uitvoer.c_str();
}

}  // namespace kern

using kern::Lees;

KERN_EXPORT char* tallomat_invoer(int veld) {
    return (veld >= 0 && veld < kern::AantalInvoervelden) ? invoer[veld] : nullptr;
}
KERN_EXPORT int tallomat_invoer_grootte() { return kern::InvoerGrootte; }

// The settings texts stand in invoer 0..2 (maximum minuend, maximum
// subtrahend, decimals); the simple mode is the argument.
KERN_EXPORT void tallomat_nieuwe_oefening(int eenvoudig) {
    const auto instellingen = tallomat::InstellingenUitTeksten(Lees(0), Lees(1), Lees(2), eenvoudig != 0);
    tallomat::TrekOefening(oefening, instellingen, toeval);
    rij = {};
}

KERN_EXPORT const char* tallomat_aftrektal() {
    return kern::Uitvoer(std::string(tallomat::ZonderOpvulling(oefening.AftrektalTekst)));
}

KERN_EXPORT const char* tallomat_aftrekker() {
    return kern::Uitvoer(std::string(tallomat::ZonderOpvulling(oefening.AftrekkerTekst)));
}

KERN_EXPORT int tallomat_vak_zichtbaar(int kolom) {
    if (kolom < 1 || kolom > tallomat::AantalKolommen)
        return 0;
    return tallomat::IsVakZichtbaar(oefening, kolom) ? 1 : 0;
}

// The text of box n stands in invoer 3.
KERN_EXPORT void tallomat_zet_vak(int kolom, int zichtbaar) {
    if (kolom < 1 || kolom > tallomat::AantalKolommen)
        return;
    rij[kolom] = {zichtbaar != 0, Lees(3)};
}

KERN_EXPORT int tallomat_controleer() {
    antwoordGoed = tallomat::IsAntwoordGoed(rij, oefening.VerschilWaarde);
    return antwoordGoed ? 1 : 0;
}

KERN_EXPORT void tallomat_nieuwe_reeks() {
    reeksteller = 1;
    punten = 0;
    maxPunten = 1;
}

// The point of the last check is committed; the page then draws the next.
KERN_EXPORT void tallomat_volgende() {
    if (antwoordGoed)
        ++punten;
    ++reeksteller;
    ++maxPunten;
}

KERN_EXPORT int tallomat_punten() { return punten; }
KERN_EXPORT int tallomat_max_punten() { return maxPunten; }
KERN_EXPORT int tallomat_reeksteller() { return reeksteller; }

// The box that gets the focus after box n changed to the text in invoer 3.
KERN_EXPORT int tallomat_kolom_na_wijziging(int kolom) {
    if (kolom < 1 || kolom > tallomat::AantalKolommen)
        return kolom;
    tallomat::Zichtbaarheid zichtbaar;
    for (int k = 1; k <= tallomat::AantalKolommen; ++k)
        zichtbaar[k] = rij[k].zichtbaar;
    return tallomat::KolomNaWijziging(kolom, tallomat::IsOngeldigTeken(Lees(3)), zichtbaar);
}
