// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share (the library tallomat_venstertest): the real
// window, shown and active, with a source of scripted draws and a clock of
// the test's own; real key and mouse events routed through the window; a
// closer for message boxes; the limits an exercise must keep; and the bare
// form without the window's behaviour, for the layout tests.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/tform1.h"
#include "engine/tests/nepbronnen.h"

// The offscreen platform says at every show what it cannot do, and Qt Test
// warns about every press a label or a button leaves unaccepted: noise that
// would bury a real warning.
void StilOverRuis();

// A real move of the pointer to `punt` of `w`: Qt Test moves the system's
// pointer, and the window hears of it as of a move by hand. Some platforms
// (Windows; wine through its X server) report it later, from their own
// queue: this waits until it is heard. The platform reports no move to
// where the pointer already is, so it first takes a step aside, within the
// same widget. False if the move never came.
bool BeweegMuis(QWidget* w, QPoint punt);

// A clock the test sets and moves itself.
class TestKlok final : public Klok {
public:
    QDateTime nu{QDate(2026, 3, 2), QTime(10, 0, 0)};
    QDateTime Nu() const override { return nu; }
};

// The middle button's paste needs a platform with X11's primary selection.
// The offscreen platform may have none; on xcb it must be there, or a check
// that nothing was pasted would prove nothing.
inline bool SelectieOntbreektOpX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           !QGuiApplication::clipboard()->supportsSelection();
}

struct Venster {
    // Scripted draws first, then draws from a fixed seed; it counts the
    // exercises drawn (each seeds its source once).
    tallomat::test::ScriptBron toeval;
    TestKlok klok;
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

    Venster();

    template <class T = QWidget>
    T* W(const char* naam) const {
        T* w = form->findChild<T*>(QString::fromLatin1(naam));
        if (w == nullptr)
            qFatal("no control %s", naam);
        return w;
    }
    QLineEdit* Vak(int n) const;
    QString Tekst(const char* naam) const { return W<QLabel>(naam)->text(); }

    // Settings texts as the layout would hold them, before the first exercise.
    void Instellingen(const QString& aftrektal, const QString& aftrekker, const QString& decimalen = "0");

    bool Start();

    void Toets(Qt::Key toets) { QTest::keyClick(form->windowHandle(), toets); }
    void Typ(const QString& tekst);

    QWidget* Focus() const { return form->focusWidget(); }
    int FocusKolom() const;
    QColor Achtergrond(int n) const { return Vak(n)->palette().color(QPalette::Base); }
    QColor TekstKleur(int n) const { return Vak(n)->palette().color(QPalette::Text); }
    QList<int> ZichtbareKolommen() const;

    void Controleer(Qt::MouseButton knop = Qt::LeftButton) { QTest::mousePress(W("Kontroleer"), knop); }
    void LaatLos(Qt::MouseButton knop = Qt::LeftButton) { QTest::mouseRelease(W("Kontroleer"), knop); }
    void Klik(const char* naam, Qt::MouseButton knop = Qt::LeftButton) { QTest::mouseClick(W(naam), knop); }
    // A click routed as the platform delivers it: to whatever lies at that
    // point of the window, enabled or not.
    void KlikOp(const char* naam) { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, Midden(naam)); }
    // Press, release, press, release in quick succession: the platform
    // turns the second press into a double-click.
    void DubbelKlikOp(const char* naam) { QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, Midden(naam)); }
    QPoint Midden(const char* naam) const;
    // Leaves a settings field the way a pupil does: with a click into the
    // rightmost answer box.
    void Verlaat() { QTest::mouseClick(Vak(11), Qt::LeftButton); }
    // A check shows VOLGENDE OEFENING again, which moves on.
    void VolgendeNaControle();
};

// Catches every message box and closes it with a real key, so that a wrong
// message cannot hang a test.
struct Melding {
    QString titel;
    QString tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
};
class Meldingen : public QObject {
public:
    Meldingen();
    QList<Melding> gezien;

private:
    void Kijk();
    QTimer kijker_;
};

// The limits of the settings: a field's limit, or none where its text is
// not a plain whole number in its range.
struct Grenzen {
    int aftrektal = tallomat::GrootsteMaxAftrektal;
    int aftrekker = tallomat::GrootsteMaxAftrektal;
    int decimalen = tallomat::GrootsteMaxDecimalen;
    bool eenvoudig = false;
};
// Empty when the exercise on screen keeps these limits, is a valid exercise
// and the displays show what the model holds; else what is wrong.
QString BuitenGrenzen(const Venster& v, const Grenzen& g);

// The window as the form file describes it, built from the Ui class alone.
struct KaleVorm {
    QWidget w;
    Ui::TForm1 ui;
    KaleVorm();
    QWidget* zoek(const QString& naam);
};

// The program really ends: the running event loop returns at once after
// `actie`, and the window is gone.
inline bool EindigtHetProgramma(Venster& v, const std::function<void()>& actie) {
    QTimer vangnet;
    vangnet.setSingleShot(true);
    QObject::connect(&vangnet, &QTimer::timeout, [] { QApplication::exit(1); });
    vangnet.start(5000);
    QTimer::singleShot(0, v.form.get(), actie);
    return QApplication::exec() == 0 && !v.form->isVisible();
}

inline const QColor Wit(255, 255, 255);
inline const QColor Groen(0, 128, 0);
inline const QColor Rood(255, 0, 0);
inline const QColor Zwart(0, 0, 0);
