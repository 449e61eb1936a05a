// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window test needs: the real window, shown and active, a source
// of scripted draws, and real key and mouse events routed through the window.

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <memory>

#include "app/tform1.h"
#include "trekking.h"

// Returns the scripted draws first, then draws from a fixed seed, so a test
// can put a chosen exercise on screen and still run on after it.
class ScriptToeval final : public tallomat::Toevalsbron {
public:
    void Zaai() override {}
    uint32_t Onder(uint32_t n) override {
        if (trekkingen.empty())
            return rest_.Onder(n);
        const uint32_t t = trekkingen.front();
        trekkingen.pop_front();
        if (t >= n)
            qFatal("scripted draw %u is not below %u", t, n);
        return t;
    }
    void Voeg(std::initializer_list<uint32_t> t) { trekkingen.insert(trekkingen.end(), t); }
    std::deque<uint32_t> trekkingen;

    ScriptToeval() { rest_.ZaaiMet(20261214); }

private:
    tallomat::KlokToeval rest_;
};

// The offscreen platform says at every show what it cannot do, and Qt Test
// warns about every press a label or a button leaves unaccepted: noise that
// would bury a real warning.
inline void StilOverRuis() {
    static const QtMessageHandler vorige = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& tekst) {
            if (!tekst.contains(QLatin1String("This plugin does not support")) &&
                !tekst.contains(QLatin1String("not accepted by receiving widget")))
                vorige(type, context, tekst);
        });
}

// The middle button's paste needs a platform with X11's primary selection.
// The offscreen platform may have none; on xcb it must be there, or a check
// that nothing was pasted would prove nothing.
inline bool SelectieOntbreektOpX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           !QGuiApplication::clipboard()->supportsSelection();
}

struct Venster {
    ScriptToeval toeval;
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

    Venster() {
        StilOverRuis();
        form->GebruikToeval(&toeval);
    }

    template <class T = QWidget>
    T* W(const char* naam) const {
        T* w = form->findChild<T*>(QString::fromLatin1(naam));
        if (w == nullptr)
            qFatal("no control %s", naam);
        return w;
    }
    QLineEdit* Vak(int n) const { return W<QLineEdit>(QStringLiteral("Tot%1").arg(n).toLatin1().constData()); }
    QString Tekst(const char* naam) const { return W<QLabel>(naam)->text(); }

    // Settings texts as the layout would hold them, before the first exercise.
    void Instellingen(const QString& aftrektal, const QString& aftrekker, const QString& decimalen = "0") {
        W<QLineEdit>("MaximumAftrektal")->setText(aftrektal);
        W<QLineEdit>("MaximumAftrekker")->setText(aftrekker);
        W<QLineEdit>("CijfersNaDeKomma")->setText(decimalen);
    }

    bool Start() {
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }

    void Toets(Qt::Key toets) { QTest::keyClick(form->windowHandle(), toets); }
    void Typ(const QString& tekst) {
        for (QChar c : tekst)
            QTest::keyClick(form->windowHandle(), c.toLatin1());
    }

    QWidget* Focus() const { return form->focusWidget(); }
    int FocusKolom() const {
        for (int n = 1; n <= 11; ++n)
            if (Focus() == Vak(n))
                return n;
        return 0;
    }
    QColor Achtergrond(int n) const { return Vak(n)->palette().color(QPalette::Base); }
    QColor TekstKleur(int n) const { return Vak(n)->palette().color(QPalette::Text); }

    QList<int> ZichtbareKolommen() const {
        QList<int> k;
        for (int n = 1; n <= 11; ++n)
            if (!Vak(n)->isHidden())
                k << n;
        return k;
    }

    void Controleer(Qt::MouseButton knop = Qt::LeftButton) {
        QTest::mousePress(W("Kontroleer"), knop);
    }
    void LaatLos(Qt::MouseButton knop = Qt::LeftButton) {
        QTest::mouseRelease(W("Kontroleer"), knop);
    }
    void Klik(const char* naam, Qt::MouseButton knop = Qt::LeftButton) { QTest::mouseClick(W(naam), knop); }
    // A click routed as the platform delivers it: to whatever lies at that
    // point of the window, enabled or not.
    void KlikOp(const char* naam) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, Midden(naam));
    }
    // Press, release, press, release in quick succession: the platform
    // turns the second press into a double-click.
    void DubbelKlikOp(const char* naam) {
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, Midden(naam));
    }
    QPoint Midden(const char* naam) const {
        QWidget* w = W(naam);
        return w->mapTo(form.get(), w->rect().center());
    }
    // Leaves a settings field the way a pupil does: with a click into the
    // rightmost answer box.
    void Verlaat() { QTest::mouseClick(Vak(11), Qt::LeftButton); }
    // A check shows VOLGENDE OEFENING again, which moves on.
    void VolgendeNaControle() {
        Controleer();
        LaatLos();
        Klik("VolgendeOefening");
    }
};

inline const QColor Wit(255, 255, 255);
inline const QColor Groen(0, 128, 0);
inline const QColor Rood(255, 0, 0);
inline const QColor Zwart(0, 0, 0);
