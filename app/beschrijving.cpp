#include "app/beschrijving.h"

#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>

namespace {

// Point sizes in the form are meant at 96 dots per inch.
constexpr double PuntNaarPixel = 96.0 / 72.0;

void ZetPixelgrootte(QWidget* w) {
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    QFont lettertype = w->font();
    const double punten = lettertype.pointSizeF();
    if (punten <= 0)
        return;  // already in pixels
    lettertype.setPixelSize(qRound(punten * PuntNaarPixel));
    w->setFont(lettertype);
}

}  // namespace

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

void PasBeschrijvingToe(QWidget* venster) {
    RegistreerLettertypen();

    // Parents before children (findChildren walks depth-first, pre-order), so
    // a child's own font is merged with its parent's final one.
    QList<QWidget*> alle{venster};
    alle += venster->findChildren<QWidget*>();

    for (QWidget* w : alle)
        ZetPixelgrootte(w);

    for (QWidget* w : alle) {
        if (auto* label = qobject_cast<QLabel*>(w); label && label->property("autoGrootte").isValid())
            PasGrootteAan(label);
        if (w->property("verborgen").toBool())
            w->hide();
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_NoMousePropagation);
        if (auto* vlak = qobject_cast<QAbstractScrollArea*>(w); vlak && vlak->testAttribute(Qt::WA_SetCursor))
            vlak->viewport()->setCursor(vlak->cursor());
    }
}
