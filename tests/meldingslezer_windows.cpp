// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows message box says, as Windows holds it: waits up to a minute
// for a shown box (a dialog of class #32770) with the title given, prints
// the texts of its labels and buttons, one a line, in UTF-8, and leaves it
// open for the test to answer as a user would. Exit 1 when none showed.
// Usage: meldingslezer TITLE
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* tekst) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, tekst, -1, nullptr, 0, nullptr, nullptr);
    std::string uit(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, tekst, -1, uit.data(), n, nullptr, nullptr);
    uit.resize(uit.size() - 1);
    return uit;
}

BOOL CALLBACK DrukTekst(HWND kind, LPARAM) {
    wchar_t tekst[2048];
    if (IsWindowVisible(kind) && GetWindowTextW(kind, tekst, 2048) > 0)
        std::printf("%s\n", Utf8(tekst).c_str());
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: meldingslezer TITLE\n", stderr);
        return 2;
    }
    for (int i = 0; i < 600; ++i) {
        const HWND venster = FindWindowW(L"#32770", argv[1]);
        if (venster != nullptr && IsWindowVisible(venster)) {
            EnumChildWindows(venster, DrukTekst, 0);
            return 0;
        }
        Sleep(100);
    }
    std::fprintf(stderr, "no message box \"%s\" showed\n", Utf8(argv[1]).c_str());
    return 1;
}
