// Starts the program exactly as its entry does and ends at the first painted
// frame of the window, which carries the first exercise.
#include <QApplication>
#include <QTimer>

#include "app/hinttijd.h"
#include "app/tform1.h"

namespace {
class EersteBeeld : public QObject {
protected:
    bool eventFilter(QObject* bron, QEvent* e) override {
        // Quit once the paint has been flushed to the screen.
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(bron, e);
    }
};
}  // namespace

int main(int, char**) {
    int argc = 1;
    char naam[] = "tallomat";
    char* argv[] = {naam, nullptr};
    QApplication toepassing(argc, argv);

    HintTijd hintTijd;
    toepassing.installEventFilter(&hintTijd);

    TForm1 Form1;
    Form1.setObjectName(QStringLiteral("Form1"));
    EersteBeeld eerste;
    Form1.installEventFilter(&eerste);
    Form1.show();
    const int code = toepassing.exec();
    return code == 0 && Form1.findChild<QWidget*>("AftrektalDisplay") ? 0 : 1;
}
