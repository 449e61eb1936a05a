// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/antwoordregels.h"

#include <Qt>

namespace tallomat {

// Decides from plain values how a typed character is judged, which box gets the focus next and
// where the borrow helpers stand. The focus rules take the box number and the shown boxes and
// return a column, with box 11 as the fallback. The helpers read the cell tables as they are after
// borrowing.
bool IsOngeldigTeken(const QString& tekst) {
    if (tekst.size() != 1)
        return true;
    const QChar c = tekst.front();
    return !(c == u',' || c == u'.' || (c >= u'0' && c <= u'9'));
}

int KolomNaWijziging(int n, bool ongeldig, const Zichtbaarheid& zichtbaar) {
    if (!ongeldig && n > 1 && zichtbaar[n - 1])
        return n - 1;
    return n;
}

int EersteZichtbareKolom(const Zichtbaarheid& zichtbaar) {
    for (int k = 1; k <= 10; ++k)
        if (zichtbaar[k])
            return k;
    return 11;
}

Richting RichtingVanToets(int qtToets) {
    switch (qtToets) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        return Richting::Links;
    case Qt::Key_Right:
        return Richting::Rechts;
    default:
        return Richting::Geen;
    }
}

int KolomNaToets(int n, Richting richting, const Zichtbaarheid& zichtbaar) {
    switch (richting) {
    case Richting::Links:
        return (n > 1 && zichtbaar[n - 1]) ? n - 1 : 11;
    case Richting::Rechts:
        return n < 11 ? n + 1 : EersteZichtbareKolom(zichtbaar);
    case Richting::Geen:
        break;
    }
    return n;
}

bool IsAfwijkend(const QString& tekst, char verwacht) { return tekst != QString(QChar::fromLatin1(verwacht)); }

HulpjesStand PlaatsHulpjes(const Oefening& o, int n) {
    HulpjesStand s;
    s.hulpjeKolom = n;
    const int h = o.HulpCijfers[n];
    if (h < 0)
        return s;
    s.hulpjeZichtbaar = true;
    s.hulpjeTekst = QString::number(h);
    if (n < 2)
        return s;
    // Index n - 2 is column n - 1; the size check keeps an unfilled text from being read.
    const bool linksBezet = o.AftrektalTekst.size() == AantalKolommen && o.AftrektalTekst[n - 2] != ' ';
    // A working value of 9 is a 0 that borrowed on, as in column 10 of 302 - 5.
    const bool leent = o.AftrektalCijfers[n] < o.AftrekkerCijfers[n] || h == 9;
    if (linksBezet && leent) {
        s.pijlZichtbaar = true;
        // In 5,3 - 2,7 the arrow for box 11 skips the comma to column 9.
        s.pijlKolom = (n >= 3 && o.HulpCijfers[n - 1] == CelKomma) ? n - 2 : n - 1;
    }
    return s;
}

}  // namespace tallomat
