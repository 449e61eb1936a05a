// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/beschrijving.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QProxyStyle>
#include <QResource>
#include <QWidget>
#include <QtGlobal>

#include "app/lettertypen.h"
#include "app/paneel.h"

namespace {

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
        AlleenIngebouwdeLettertypen();
        // Every font the build put under :/fonts: the grid font and the faces
        // the form names. Read in place: the resources are stored
        // uncompressed and live as long as the program, so no copy of a
        // 300 kB file is made.
        bool alle = true;
        QDirIterator bestanden(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
        while (bestanden.hasNext()) {
            const QResource bron(bestanden.next());
            const int id = bron.isValid() && bron.compressionAlgorithm() == QResource::NoCompression
                               ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                     reinterpret_cast<const char*>(bron.data()), static_cast<qsizetype>(bron.size())))
                               : QFontDatabase::addApplicationFont(bron.fileName());
            if (id < 0)
                qWarning("Tallomat: the built-in font %s could not be loaded", qPrintable(bron.fileName()));
            alle = alle && id >= 0;
        }
        return alle;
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

namespace {

// The form gives its fonts in points at 96 dots per inch, the only unit it
// knows; the window's grid wants them in pixels whatever the screen's
// resolution.
void InPixels(QWidget* w) {
    if (!w->testAttribute(Qt::WA_SetFont) || !(w->font().resolveMask() & QFont::SizeResolved))
        return;
    QFont f = w->font();
    if (f.pointSize() <= 0)
        return;
    // round(points * 96 / 72), exact in integers: points * 4 / 3 is never a tie.
    f.setPixelSize((f.pointSize() * 4 + 1) / 3);
    w->setFont(f);
}

}  // namespace

void PasBeschrijvingToe(QWidget* venster) {
    RegistreerLettertypen();

    // Parents before children (findChildren walks depth-first, pre-order), so
    // a container is hidden before its children are looked at.
    QList<QWidget*> alle{venster};
    alle += venster->findChildren<QWidget*>();

    for (QWidget* w : alle) {
        InPixels(w);
        if (w->property("uitschakelbaar").toBool()) {
            ZelfdeAlsUitgeschakeld(w);
            // A control without a palette of its own takes the container's.
            for (QWidget* kind : w->findChildren<QWidget*>())
                if (kind->testAttribute(Qt::WA_SetPalette))
                    ZelfdeAlsUitgeschakeld(kind);
        }
        if (auto* paneel = qobject_cast<Paneel*>(w))
            NaarKlantgebied(paneel);
    }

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
        w->setToolTipDuration(5000);
        if (auto* vlak = qobject_cast<QAbstractScrollArea*>(w); vlak && vlak->testAttribute(Qt::WA_SetCursor))
            vlak->viewport()->setCursor(vlak->cursor());
    }
}
