// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programma.h"

#include <QApplication>

#include "app/hinttijd.h"
#include "app/tform1.h"

int VoerProgrammaUit(const std::function<void(TForm1&)>& naAanmaken) {
    int argc = 1;
    char naam[] = "tallomat";
    char* argv[] = {naam, nullptr};
    // The window's class, for docks that match windows to desktop entries.
    QCoreApplication::setApplicationName(QStringLiteral("Tallomat"));
    QApplication toepassing(argc, argv);
    // Names the installed desktop entry, so a dock shows the window under
    // Tallomat's own icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("be.brenvoort.Tallomat"));

    HintTijd hintTijd;
    toepassing.installEventFilter(&hintTijd);

    TForm1 Form1;
    Form1.setObjectName(QStringLiteral("Form1"));
    if (naAanmaken)
        naAanmaken(Form1);
    Form1.show();
    return toepassing.exec();
}
