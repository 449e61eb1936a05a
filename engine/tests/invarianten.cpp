// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tests/invarianten.h"

#include <string>
#include <string_view>

#include "engine/getallen.h"

namespace tallomat::test {

namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// Checks an exercise in stages, each relying on the one before. The values stage establishes that
// all three texts have 11 characters, so the column stage can index them freely. The comma stage
// establishes that the commas share one column, so the column stage need only look for one in the
// minuend. Expected table entries are worked out again from the texts, and the first failure is
// returned with its message. IsZonderLenen checks only what simple mode adds.
bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

// A number text without padding: no leading zeros, at most four decimals.
bool IsGetalTekst(std::string_view t) {
    // Without a comma, find gives npos, and substr then takes the whole text as the integer part.
    const auto komma = t.find(',');
    const std::string_view geheel = t.substr(0, komma);
    // A single 0 is allowed, so "0" and "0,5" pass, while "07" and ",5" do not.
    if (geheel.empty() || (geheel.size() > 1 && geheel[0] == '0'))
        return false;
    for (char c : geheel) {
        if (!IsCijfer(c))
            return false;
    }
    if (komma == std::string_view::npos)
        return true;
    // "4," fails on its empty fraction. Trailing zeros pass, because an operand may need one to
    // fill the grid, as in 57,30.
    const std::string_view breuk = t.substr(komma + 1);
    if (breuk.empty() || breuk.size() > 4)
        return false;
    for (char c : breuk) {
        if (!IsCijfer(c))
            return false;
    }
    return true;
}

AssertionResult ControleerTekst(const char* naam, const std::string& tekst) {
    if (tekst.size() != AantalKolommen)
        return AssertionFailure() << naam << " '" << tekst << "' is not 11 long";
    if (!IsGetalTekst(ZonderOpvulling(tekst))) {
        return AssertionFailure() << naam << " '" << tekst << "' is not a padded number text";
    }
    return AssertionSuccess();
}

AssertionResult ControleerWaarden(const Oefening& o) {
    for (const auto& [naam, tekst] :
         {std::pair{"AftrektalTekst", &o.AftrektalTekst}, std::pair{"AftrekkerTekst", &o.AftrekkerTekst},
          std::pair{"VerschilTekst", &o.VerschilTekst}}) {
        if (auto r = ControleerTekst(naam, *tekst); !r)
            return r;
    }
    // The outcome field needs no look here: the loop above has already established that these are
    // well-formed numbers of at most 11 characters.
    const GelezenGetal aftrektal = LeesTienduizendsten(ZonderOpvulling(o.AftrektalTekst));
    const GelezenGetal aftrekker = LeesTienduizendsten(ZonderOpvulling(o.AftrekkerTekst));
    if (aftrektal.tienduizendsten != o.AftrektalWaarde || aftrekker.tienduizendsten != o.AftrekkerWaarde) {
        return AssertionFailure() << "values " << o.AftrektalWaarde << ", " << o.AftrekkerWaarde
                                  << " do not match the texts '" << o.AftrektalTekst << "', '" << o.AftrekkerTekst
                                  << "'";
    }
    // This must precede the check of the difference, since GetalTekst takes non-negative values
    // only.
    if (o.AftrekkerWaarde < 0 || o.AftrekkerWaarde > o.AftrektalWaarde) {
        return AssertionFailure() << "subtrahend " << o.AftrekkerWaarde << " outside 0.." << o.AftrektalWaarde;
    }
    if (o.VerschilWaarde != o.AftrektalWaarde - o.AftrekkerWaarde ||
        o.VerschilTekst != Opgevuld(GetalTekst(o.VerschilWaarde))) {
        return AssertionFailure() << "difference " << o.VerschilWaarde << " '" << o.VerschilTekst << "' is wrong";
    }
    return AssertionSuccess();
}

AssertionResult ControleerKomma(const Oefening& o) {
    const std::string* teksten[] = {&o.AftrektalTekst, &o.AftrekkerTekst, &o.VerschilTekst};
    if (!o.MetKomma) {
        for (const std::string* t : teksten) {
            if (t->find(',') != std::string::npos)
                return AssertionFailure() << "comma in '" << *t << "' without MetKomma";
        }
        return AssertionSuccess();
    }
    if (o.AantalDecimalen < 1 || o.AantalDecimalen > o.MaxDecimalen) {
        return AssertionFailure() << "AantalDecimalen " << o.AantalDecimalen << " outside 1.." << o.MaxDecimalen;
    }
    // With two decimals the comma stands in column 9, which is index 8 in the text, as in "
    // 57,30". A text without a comma gives npos and fails the same comparison.
    const int kommaKolom = AantalKolommen - o.AantalDecimalen;
    for (const std::string* t : teksten) {
        if (t->find(',') != static_cast<std::size_t>(kommaKolom - 1)) {
            return AssertionFailure() << "comma of '" << *t << "' not in column " << kommaKolom;
        }
    }
    // Different last decimals keep the difference from ending in 0. With equal ones, 57,35 - 1,25
    // would be 56,10, whose shortest text "56,1" puts the comma one column too far right.
    if (o.AftrektalTekst.back() == o.AftrekkerTekst.back()) {
        return AssertionFailure() << "last decimals of '" << o.AftrektalTekst << "' and '" << o.AftrekkerTekst
                                  << "' are equal";
    }
    return AssertionSuccess();
}

// Column k subtracts digit by digit with the borrows the tables record; the
// digits so obtained must spell the difference text.
AssertionResult ControleerKolommen(const Oefening& o) {
    // Right to left, the way borrows travel. Leningen[k] is 1 when column k borrows from its left
    // neighbour, so `rechts` tells whether this column has to give one up. Column 11 has no right
    // neighbour, and k + 1 would fall outside the table.
    for (int k = AantalKolommen; k >= 1; --k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const char aftrektalTeken = o.AftrektalTekst[i];
        const char aftrekkerTeken = o.AftrekkerTekst[i];
        const char verschilTeken = o.VerschilTekst[i];
        const int rechts = k == AantalKolommen ? 0 : o.Leningen[k + 1];
        auto fout = [&]() {
            return AssertionFailure() << "column " << k << " of '" << o.AftrektalTekst << "' - '" << o.AftrekkerTekst
                                      << "' = '" << o.VerschilTekst << "': ";
        };
        if (o.VerschilTekens[k] != verschilTeken || o.AftrekkerCijfers[k] != CelCode(aftrekkerTeken)) {
            return fout() << "VerschilTekens or AftrekkerCijfers differ from the texts";
        }
        // The subtrahend is no larger than the minuend and has as many decimals, so where the
        // minuend is blank the other two must be blank as well.
        if (aftrektalTeken == ' ') {
            if (aftrekkerTeken != ' ' || verschilTeken != ' ')
                return fout() << "longer than the minuend";
            if (o.AftrektalCijfers[k] != CelLeeg || o.HulpCijfers[k] != CelLeeg || o.Leningen[k] != 0) {
                return fout() << "blank column not blank in the tables";
            }
            if (rechts != 0)
                return fout() << "a borrow reaches a blank column";
            continue;
        }
        // A borrow crosses the comma unchanged. In 5,2 - 1,7 column 11 borrows, comma column 10
        // repeats the 1, and the 5 in column 9 becomes 4.
        if (aftrektalTeken == ',') {
            if (o.AftrektalCijfers[k] != CelKomma || o.HulpCijfers[k] != CelKomma || o.Leningen[k] != rechts) {
                return fout() << "comma column does not pass the borrow on";
            }
            continue;
        }
        const int oorspronkelijk = aftrektalTeken - '0';
        // A 0 that must lend becomes 9 and borrows in its turn. In 1000 - 999 columns 10 and 9
        // become 9 this way, and the 1 in column 8 becomes 0.
        const int naLenen = rechts ? (oorspronkelijk == 0 ? 9 : oorspronkelijk - 1) : oorspronkelijk;
        // A blank in front of the subtrahend counts as 0, and so does one in front of the
        // difference below.
        const int aftrekkerCijfer = IsCijfer(aftrekkerTeken) ? aftrekkerTeken - '0' : 0;
        const bool neemtTien = naLenen < aftrekkerCijfer;
        const int verwacht = IsCijfer(verschilTeken) ? verschilTeken - '0' : 0;
        if (o.AftrektalCijfers[k] != naLenen) {
            return fout() << "AftrektalCijfers " << o.AftrektalCijfers[k] << ", expected " << naLenen;
        }
        // The two reasons to borrow cannot coincide: a 0 turned into 9 is never less than the
        // subtrahend digit. One borrow per column is therefore enough.
        if (o.Leningen[k] != ((neemtTien || (rechts && oorspronkelijk == 0)) ? 1 : 0)) {
            return fout() << "Leningen " << int{o.Leningen[k]};
        }
        // The helper entry is the digit plus ten if the column borrows for itself, the lowered
        // digit if it only lends, and empty if it is untouched.
        const int hulp = neemtTien ? naLenen + 10 : (rechts ? naLenen : CelLeeg);
        if (o.HulpCijfers[k] != hulp)
            return fout() << "HulpCijfers " << o.HulpCijfers[k] << ", expected " << hulp;
        if ((neemtTien ? naLenen + 10 : naLenen) - aftrekkerCijfer != verwacht) {
            return fout() << "the column does not subtract to its difference digit";
        }
    }
    return AssertionSuccess();
}

}  // namespace

AssertionResult IsGeldigeOefening(const Oefening& o) {
    if (auto r = ControleerWaarden(o); !r)
        return r;
    if (auto r = ControleerKomma(o); !r)
        return r;
    return ControleerKolommen(o);
}

AssertionResult IsZonderLenen(const Oefening& o) {
    if (o.MetKomma)
        return AssertionFailure() << "simple exercise with decimals: '" << o.AftrektalTekst << "'";
    for (int k = 1; k <= AantalKolommen; ++k) {
        // In a whole-number exercise an untouched column has an empty helper entry. A comma column
        // would hold CelKomma instead, which is why decimals are turned away first.
        if (o.Leningen[k] != 0 || o.HulpCijfers[k] != CelLeeg) {
            return AssertionFailure() << "'" << o.AftrektalTekst << "' - '" << o.AftrekkerTekst
                                      << "' borrows in column " << k;
        }
    }
    return AssertionSuccess();
}

}  // namespace tallomat::test
