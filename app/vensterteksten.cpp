// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vensterteksten.h"

namespace tallomat {

namespace {

// The window's own texts space with ASCII white space only.
bool IsWit(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Bijgesneden(std::string_view tekst) {
    while (!tekst.empty() && IsWit(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && IsWit(tekst.back()))
        tekst.remove_suffix(1);
    return tekst;
}

std::string ZonderDubbelepunt(std::string_view tekst) {
    tekst = Bijgesneden(tekst);
    while (tekst.ends_with(':'))
        tekst = Bijgesneden(tekst.substr(0, tekst.size() - 1));
    return std::string(tekst);
}

std::string MetPunt(std::string_view tekst) {
    std::string uit(Bijgesneden(tekst));
    if (!uit.empty() && !uit.ends_with('.'))
        uit += '.';
    return uit;
}

}  // namespace

// Every run of white space, the carriage returns between lines included,
// becomes one blank.
std::string HulpUitgesproken(std::string_view hulptekst) {
    std::string tekst;
    for (const char c : Bijgesneden(hulptekst)) {
        if (!IsWit(c))
            tekst += c;
        else if (!tekst.ends_with(' '))
            tekst += ' ';
    }
    return tekst.empty() ? "Hier is geen uitleg bij." : tekst;
}

std::string InfoUitgesproken(const InfoTeksten& info) {
    return "Informatie. " + MetPunt(info.product) + ' ' + ZonderDubbelepunt(info.maker) + ' ' +
           std::string(Bijgesneden(info.naam)) + ", " + MetPunt(info.adres) + ' ' + MetPunt(info.beschrijving) +
           " Enter of Escape sluit.";
}

}  // namespace tallomat
