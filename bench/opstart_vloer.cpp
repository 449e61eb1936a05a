// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: a window of 922 x 696 with as many plain widgets of
// the same kinds as the real one, no fonts, pictures or behaviour of its own,
// ending at its first painted frame; with the argument --blijf it stays open
// like the real program, for timing from outside.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <cstring>

#include "bench/eerstebeeld.h"

namespace {

template <class T>
void Maak(QWidget* ouder, int aantal, int& y) {
    for (int i = 0; i < aantal; ++i) {
        auto* w = new T(ouder);
        w->setGeometry(10 + (i % 8) * 110, y, 100, 22);
        if (i % 8 == 7)
            y += 26;
    }
    y += 30;
}
}  // namespace

int main(int aantal, char** argumenten) {
    const bool blijf = aantal > 1 && std::strcmp(argumenten[1], "--blijf") == 0;
    int argc = 1;
    char naam[] = "vloer";
    char* argv[] = {naam, nullptr};
    QApplication toepassing(argc, argv);

    QWidget venster;
    venster.setFixedSize(922, 696);
    int y = 10;
    // The same counts and kinds as the real window's description.
    Maak<QWidget>(&venster, 6, y);  // panels
    Maak<QGroupBox>(&venster, 1, y);
    Maak<QLabel>(&venster, 32, y);  // labels and pictures
    Maak<QLineEdit>(&venster, 15, y);
    Maak<QPushButton>(&venster, 5, y);
    Maak<QToolButton>(&venster, 1, y);
    Maak<QCheckBox>(&venster, 2, y);
    Maak<QTextEdit>(&venster, 1, y);

    EersteBeeld eerste;
    if (!blijf)
        venster.installEventFilter(&eerste);
    venster.show();
    return toepassing.exec();
}
