#include "app/programma.h"

#include <QApplication>

#include "app/hinttijd.h"
#include "app/tform1.h"

int VoerProgrammaUit(const std::function<void(TForm1&)>& naAanmaken) {
    int argc = 1;
    char naam[] = "tallomat";
    char* argv[] = {naam, nullptr};
    QApplication toepassing(argc, argv);

    HintTijd hintTijd;
    toepassing.installEventFilter(&hintTijd);

    TForm1 Form1;
    Form1.setObjectName(QStringLiteral("Form1"));
    if (naAanmaken)
        naAanmaken(Form1);
    Form1.show();
    return toepassing.exec();
}
