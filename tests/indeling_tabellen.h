// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where every control of the window stands, by name, class and parent; the
// answer boxes follow a rule and are added where the table is read.

enum Vlag { Geen = 0, Verborgen = 1, AutoLinks = 2, AutoRechts = 4 };

struct Plaats {
    const char* naam;
    const char* klasse;
    const char* ouder;
    int x, y, b, h;
    int vlaggen;
};

// clang-format off
inline const Plaats Plaatsen[] = {
    {"Label36", "QLabel", "Form1", 152, 124, 100, 16, AutoLinks},
    {"Reeksteller", "QLabel", "Form1", 256, 120, 12, 24, AutoLinks},
    {"Image4", "QLabel", "Form1", 26, 119, 57, 25, Geen},
    {"KlokVenster", "QLabel", "Form1", 416, 121, 87, 24, Verborgen},
    {"Panel1", "Paneel", "Form1", 24, 168, 649, 321, Geen},
    {"Instellingen", "QGroupBox", "Form1", 24, 9, 878, 89, Geen},
    {"VolgendeOefening", "QPushButton", "Form1", 83, 505, 262, 24, Geen},
    {"Kontroleer", "QPushButton", "Form1", 434, 504, 136, 23, Geen},
    {"Panel2", "Paneel", "Form1", 694, 169, 210, 320, Geen},
    {"Help", "QTextEdit", "Form1", 25, 544, 878, 137, Geen},
    {"Startknop", "QPushButton", "Form1", 431, 122, 62, 22, Verborgen},
    {"OKKnop1", "QPushButton", "Form1", 353, 122, 62, 23, Verborgen},
    {"Panel3", "Paneel", "Form1", 25, 170, 880, 461, Verborgen},
    {"Info", "Paneel", "Form1", 314, 25, 585, 202, Verborgen},
    {"Label1", "QLabel", "Instellingen", 26, 17, 102, 16, AutoLinks},
    {"lblMaxGetal", "QLabel", "Instellingen", 21, 40, 107, 16, AutoLinks},
    {"Image1", "QLabel", "Instellingen", 829, 24, 35, 33, Geen},
    {"Label4", "QLabel", "Instellingen", 12, 64, 116, 16, AutoLinks},
    {"MaximumAftrektal", "QLineEdit", "Instellingen", 136, 16, 57, 17, Geen},
    {"MaximumAftrekker", "QLineEdit", "Instellingen", 135, 40, 58, 17, Geen},
    {"groep2", "Paneel", "Instellingen", 211, 8, 270, 80, Geen},
    {"TimerMinuten", "QLineEdit", "Instellingen", 135, 64, 58, 17, Geen},
    {"Label2", "QLabel", "groep2", 17, 58, 208, 16, AutoLinks},
    {"Eenvoudig", "QCheckBox", "groep2", 139, 9, 106, 17, Geen},
    {"CijfersNaDeKomma", "QLineEdit", "groep2", 231, 56, 16, 18, Geen},
    {"Hulpjes", "QCheckBox", "groep2", 161, 32, 84, 18, Geen},
    {"lblTotaal", "QLabel", "Panel1", 111, 194, 123, 41, Geen},
    {"Label11", "QLabel", "Panel1", 214, 131, 34, 52, AutoLinks},
    {"Hulpje", "QLabel", "Panel1", 473, 61, 24, 23, Verborgen},
    {"Wis1", "QToolButton", "Panel1", 550, 193, 41, 39, Geen},
    {"AftrektalDisplay", "QLabel", "Panel1", 252, 80, 269, 40, Geen},
    {"AftrekkerDisplay", "QLabel", "Panel1", 252, 136, 269, 40, Geen},
    {"HulpjePijL", "QLabel", "Panel1", 497, 58, 24, 23, Verborgen},
    {"Panel4", "Paneel", "Panel1", 218, 179, 310, 5, Geen},
    {"Label6", "QLabel", "Panel2", 54, 73, 105, 37, Geen},
    {"Label8", "QLabel", "Panel2", 55, 211, 105, 37, Geen},
    {"Label14", "QLabel", "Panel2", 86, 147, 38, 29, AutoLinks},
    {"Label40", "QLabel", "Panel2", 46, 274, 122, 16, AutoLinks},
    {"Label41", "QLabel", "Panel2", 44, 28, 125, 16, AutoLinks},
    {"Label47", "QLabel", "Panel3", 377, 108, 118, 24, Geen},
    {"Label48", "QLabel", "Panel3", 262, 180, 122, 37, AutoRechts},
    {"Label49", "QLabel", "Panel3", 488, 178, 122, 37, AutoLinks},
    {"Label50", "QLabel", "Panel3", 422, 188, 30, 24, AutoLinks},
    {"Label51", "QLabel", "Panel3", 356, 273, 98, 41, Geen},
    {"Label52", "QLabel", "Panel3", 464, 272, 30, 37, AutoLinks},
    {"Label42", "QLabel", "Info", 58, 13, 103, 16, AutoLinks},
    {"Label43", "QLabel", "Info", 176, 8, 141, 24, AutoLinks},
    {"Label45", "QLabel", "Info", 16, 99, 473, 40, Geen},
    {"Label46", "QLabel", "Info", 161, 31, 162, 16, AutoLinks},
    {"Image2", "QLabel", "Info", 537, 6, 33, 36, Geen},
    {"Label44", "QLabel", "Info", 216, 75, 197, 20, AutoLinks},
    {"OKKnop", "QPushButton", "Info", 278, 158, 36, 25, Geen},
};
// clang-format on
