#include "app/beschrijving.h"

#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QLabel>
#include <QProxyStyle>
#include <QWidget>
#include <QtGlobal>

#include "app/paneel.h"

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

// A disabled container takes no input but keeps its look: its controls draw
// their disabled state in the colours of their enabled one.
void ZelfdeAlsUitgeschakeld(QWidget* w) {
    QPalette p = w->palette();
    for (int rol = 0; rol < QPalette::NColorRoles; ++rol) {
        const auto r = static_cast<QPalette::ColorRole>(rol);
        p.setBrush(QPalette::Disabled, r, p.brush(QPalette::Active, r));
    }
    w->setPalette(p);
}

// The form gives bounds relative to the client area of the parent; Qt places
// a child from its parent's outer corner.
void NaarKlantgebied(Paneel* paneel) {
    const QPoint oorsprong = paneel->contentsRect().topLeft();
    for (QWidget* kind : paneel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kind->move(kind->pos() + oorsprong);
}

// Draws a picture as it is in every state of its label.
class OngedimdePlaatjes final : public QProxyStyle {
public:
    QPixmap generatedIconPixmap(QIcon::Mode modus, const QPixmap& plaatje, const QStyleOption* optie) const override {
        return modus == QIcon::Disabled ? plaatje : QProxyStyle::generatedIconPixmap(modus, plaatje, optie);
    }
};

}  // namespace

void HoudPlaatjesOngedimd(QWidget* venster, std::initializer_list<QLabel*> plaatjes) {
    auto* stijl = new OngedimdePlaatjes;
    stijl->setParent(venster);  // outlives the labels created before it
    for (QLabel* plaatje : plaatjes)
        plaatje->setStyle(stijl);
}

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

    for (QWidget* w : alle) {
        ZetPixelgrootte(w);
        ZelfdeAlsUitgeschakeld(w);
        if (auto* paneel = qobject_cast<Paneel*>(w))
            NaarKlantgebied(paneel);
    }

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
