// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platformkeuze.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

// One desktop, Qt's windows platform, unless the user chose another (a test
// on another platform).
std::optional<Platformkeuze> KiesPlatform() {
    const char* gekozen = std::getenv("QT_QPA_PLATFORM");
    Platformkeuze keuze;
    keuze.schermen.platform = gekozen != nullptr ? gekozen : "";
    if (keuze.schermen.platform.empty())
        keuze.lijst = "windows";
    return keuze;
}

std::string MisluktMelding(const Platformkeuze& keuze, bool ontbreekt) {
    return tallomat::MisluktMelding(keuze.lijst.empty() ? keuze.schermen.platform : keuze.lijst, ontbreekt);
}

// A program started from the Start menu has no console: what it writes to
// standard error is lost, so the box says it. Its title names the program,
// so the lines drop the "tallomat: " they start with on a terminal.
void ZegStartfout(const std::string& melding) {
    std::fputs(melding.c_str(), stderr);
    std::fflush(stderr);
    const std::string voorvoegsel = "tallomat: ";
    std::string tekst;
    for (std::size_t begin = 0; begin < melding.size();) {
        std::size_t einde = melding.find('\n', begin);
        einde = einde == std::string::npos ? melding.size() : einde + 1;
        std::string regel = melding.substr(begin, einde - begin);
        if (regel.starts_with(voorvoegsel))
            regel.erase(0, voorvoegsel.size());
        tekst += regel;
        begin = einde;
    }
    const int lengte = MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), nullptr, 0);
    std::wstring breed(static_cast<std::size_t>(lengte), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), breed.data(), lengte);
    MessageBoxW(nullptr, breed.c_str(), L"Tallomat", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
