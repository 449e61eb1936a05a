// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/kern/regelgat.h"

bool ZichtbaarVak(const tallomat::Oefening& oefening, int kolom) {
    if (kolom == tallomat::AantalKolommen)
        return true;
    return oefening.AftrektalCijfers[kolom] != tallomat::CelLeeg || oefening.VerschilTekens[kolom] == ',';
}

int KolomNaWijziging(int, const std::string&, const tallomat::Zichtbaarheid&) { return -1; }
