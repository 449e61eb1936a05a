#include "app/beschrijving.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>

void RegistreerLettertypen() {
    static const bool geregistreerd = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationMono-Bold.ttf"));
        if (id < 0)
            qWarning("Tallomat: het ingebouwde lettertype kon niet geladen worden");
        return id >= 0;
    }();
    Q_UNUSED(geregistreerd);
}

void PasGrootteAan(QLabel* label) {
    const QRect oud = label->geometry();
    label->adjustSize();
    const bool rechtsVast = label->property("autoGrootte").toString() == QLatin1String("rechts");
    label->move(rechtsVast ? oud.x() + oud.width() - label->width() : oud.x(), oud.y());
}

namespace {

// Labels out of sight at start (on the information and results panels) fit
// their text when they are first shown: measuring a text loads its font face,
// and faces the first frame does not draw only slow the start down.
class MaatBijTonen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* bron, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            bron->removeEventFilter(this);
            PasGrootteAan(static_cast<QLabel*>(bron));
        }
        return false;
    }
};

}  // namespace

void PasBeschrijvingToe(QWidget* venster) {
    RegistreerLettertypen();

    // Parents before children (findChildren walks depth-first, pre-order), so
    // a container is hidden before its children are looked at.
    QList<QWidget*> alle{venster};
    alle += venster->findChildren<QWidget*>();

    MaatBijTonen* uitstel = nullptr;
    for (QWidget* w : alle) {
        if (w->property("verborgen").toBool())
            w->hide();
        if (auto* label = qobject_cast<QLabel*>(w); label && label->property("autoGrootte").isValid()) {
            if (label->isVisibleTo(venster)) {
                PasGrootteAan(label);
            } else {
                if (!uitstel)
                    uitstel = new MaatBijTonen(venster);
                label->installEventFilter(uitstel);
            }
        }
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_NoMousePropagation);
        if (auto* vlak = qobject_cast<QAbstractScrollArea*>(w); vlak && vlak->testAttribute(Qt::WA_SetCursor))
            vlak->viewport()->setCursor(vlak->cursor());
    }
}
