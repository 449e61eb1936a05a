#include <QApplication>

#include "app/hinttijd.h"
#include "app/tform1.h"

int main(int, char**) {
    // The program takes no command line: not even Qt's own options.
    int argc = 1;
    char naam[] = "tallomat";
    char* argv[] = {naam, nullptr};
    QApplication toepassing(argc, argv);

    HintTijd hintTijd;
    toepassing.installEventFilter(&hintTijd);

    TForm1 Form1;
    Form1.setObjectName(QStringLiteral("Form1"));
    Form1.show();
    return toepassing.exec();
}
