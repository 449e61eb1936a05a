// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window for the settings-field tests. Besides the widgets it counts the
// exercises drawn and catches every message box, closing it with a real key
// so that a wrong message cannot hang a test. A field is entered with a click
// (the press gives it the focus, the release is the click) and left with
// Enter or with a click into the answer row.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "venstertest.h"

// Passes every draw on and counts the exercises: each one starts by
// seeding its source once.
class TellendeBron final : public tallomat::Toevalsbron {
public:
    explicit TellendeBron(tallomat::Toevalsbron* onder) : onder(onder) {}
    void Zaai() override {
        ++oefeningen;
        onder->Zaai();
    }
    uint32_t Onder(uint32_t n) override { return onder->Onder(n); }
    tallomat::Toevalsbron* onder;
    int oefeningen = 0;
};

struct Melding {
    QString titel;
    QString tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
};

class Meldingen : public QObject {
public:
    Meldingen() {
        connect(&kijker_, &QTimer::timeout, this, &Meldingen::Kijk);
        kijker_.start(5);
    }
    QList<Melding> gezien;

private:
    void Kijk() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->windowHandle() == nullptr || box->property("gezien").toBool())
            return;
        box->setProperty("gezien", true);
        gezien.append({box->windowTitle(), box->text(), box->icon()});
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    }
    QTimer kijker_;
};

struct Instellingenvenster : Venster {
    TellendeBron teller{&toeval};
    Meldingen meldingen;

    Instellingenvenster() { form->GebruikToeval(&teller); }

    QLineEdit* Veld(const char* naam) const { return W<QLineEdit>(naam); }
    int Oefeningen() const { return teller.oefeningen; }
    void Enter() { Toets(Qt::Key_Return); }
    void Leg(const char* veld, const QString& tekst) {
        Klik(veld);
        Typ(tekst);
        Enter();
    }
    // The three settings texts as one, "minuend|subtrahend|decimals".
    QString Grenzen() const {
        return Veld("MaximumAftrektal")->text() + '|' + Veld("MaximumAftrekker")->text() + '|' +
               Veld("CijfersNaDeKomma")->text();
    }
};

// Empty when the exercise on screen lies within these limits and the
// displays show what the model holds; else what is wrong.
inline QString BuitenGrenzen(const Venster& v, int maxA, int maxS, int maxD, bool eenvoudig) {
    const tallomat::Oefening& o = v.form->HuidigeOefening();
    const qint64 a = o.AftrektalWaarde / 10000;
    const qint64 b = o.AftrekkerWaarde / 10000;
    const QString som = v.Tekst("AftrektalDisplay") + " - " + v.Tekst("AftrekkerDisplay");
    maxS = std::min(maxS, maxA);
    if (v.Tekst("AftrektalDisplay") != QLatin1String(tallomat::ZonderOpvulling(o.AftrektalTekst)) ||
        v.Tekst("AftrekkerDisplay") != QLatin1String(tallomat::ZonderOpvulling(o.AftrekkerTekst)))
        return som + ": display differs from the model";
    if (o.AftrekkerWaarde > o.AftrektalWaarde)
        return som + ": subtrahend above minuend";
    if (eenvoudig) {
        if (a < 1 || a > maxA || b < 0 || b >= maxS)
            return som + ": out of the simple-mode ranges";
        if (o.MetKomma || o.AftrektalWaarde % 10000 != 0 || o.AftrekkerWaarde % 10000 != 0)
            return som + ": decimals in simple mode";
        for (int k = 1; k <= 11; ++k)
            if (o.Leningen[k] != 0)
                return som + ": borrows in simple mode";
        return {};
    }
    if (maxA >= 3 ? (a < 2 || a > maxA - 1) : a != maxA)
        return som + ": minuend out of range";
    if (b < 1 || b > maxS)
        return som + ": subtrahend out of range";
    if (o.MetKomma ? (o.AantalDecimalen < 1 || o.AantalDecimalen > maxD) : o.AftrektalWaarde % 10000 != 0)
        return som + ": too many decimals";
    return {};
}
