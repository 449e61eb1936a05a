// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/venstertest.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QRegularExpression>

#include "app/beschrijving.h"
#include "engine/tests/invarianten.h"

void StilOverRuis() {
    // Wine has no per-monitor scaling of window frames; the windows platform
    // says so for every window it makes.
    static const QRegularExpression wijn(
        QStringLiteral("^EnableNonClientDpiScaling\\(\\) failed for HWND 0x[0-9a-f]+ \\(120\\) \\(Call not implemented\\.\\)$"));
    static const QtMessageHandler vorige =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& tekst) {
            if (!tekst.contains(QLatin1String("This plugin does not support")) &&
                !tekst.contains(QLatin1String("not accepted by receiving widget")) && !wijn.match(tekst).hasMatch())
                vorige(type, context, tekst);
        });
}

namespace {
// Notes a move of the pointer to one point of a widget, whoever hears it.
class BewegingNaar : public QObject {
public:
    BewegingNaar(QWidget* w, QPoint punt) : w_(w), punt_(punt) { qApp->installEventFilter(this); }
    bool gezien = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent*>(e)->globalPosition().toPoint() == w_->mapToGlobal(punt_))
            gezien = true;
        return false;
    }

private:
    QWidget* w_;
    QPoint punt_;
};
}  // namespace

bool BeweegMuis(QWidget* w, QPoint punt) {
    const auto beweeg = [w](QPoint p) {
        BewegingNaar beweging(w, p);
        QTest::mouseMove(w, p);
        return QTest::qWaitFor([&] { return beweging.gezien; }, 1000);
    };
    // A window manager may still move a window it has just shown, after the
    // pointer was sent to where the window was: then the pointer is sent
    // again.
    for (int poging = 0; poging < 3; ++poging) {
        if (QCursor::pos() == w->mapToGlobal(punt))
            (void)beweeg(punt + QPoint(punt.x() > 0 ? -1 : 1, 0));
        if (beweeg(punt))
            return true;
    }
    return false;
}

Venster::Venster() {
    StilOverRuis();
    toeval.DaarnaGezaaid(20261214);
    form->GebruikToeval(&toeval);
    form->GebruikKlok(&klok);
}

QLineEdit* Venster::Vak(int n) const { return W<QLineEdit>(QStringLiteral("Tot%1").arg(n).toLatin1().constData()); }

void Venster::Instellingen(const QString& aftrektal, const QString& aftrekker, const QString& decimalen) {
    W<QLineEdit>("MaximumAftrektal")->setText(aftrektal);
    W<QLineEdit>("MaximumAftrekker")->setText(aftrekker);
    W<QLineEdit>("CijfersNaDeKomma")->setText(decimalen);
}

bool Venster::Start() {
    form->show();
    return QTest::qWaitForWindowActive(form.get());
}

void Venster::Typ(const QString& tekst) {
    for (QChar c : tekst)
        QTest::keyClick(form->windowHandle(), c.toLatin1());
}

int Venster::FocusKolom() const {
    for (int n = 1; n <= 11; ++n)
        if (Focus() == Vak(n))
            return n;
    return 0;
}

QList<int> Venster::ZichtbareKolommen() const {
    QList<int> k;
    for (int n = 1; n <= 11; ++n)
        if (!Vak(n)->isHidden())
            k << n;
    return k;
}

QPoint Venster::Midden(const char* naam) const {
    QWidget* w = W(naam);
    return w->mapTo(form.get(), w->rect().center());
}

void Venster::VolgendeNaControle() {
    Controleer();
    LaatLos();
    Klik("VolgendeOefening");
}

Meldingen::Meldingen() {
    connect(&kijker_, &QTimer::timeout, this, &Meldingen::Kijk);
    kijker_.start(5);
}

void Meldingen::Kijk() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->windowHandle() == nullptr || box->property("gezien").toBool())
        return;
    box->setProperty("gezien", true);
    gezien.append({box->windowTitle(), box->text(), box->icon()});
    // Esc, which a box of one button takes wherever its focus is: Enter may
    // be the key that opened it, still down, and a held key is one press.
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
}

QString BuitenGrenzen(const Venster& v, const Grenzen& g) {
    const tallomat::Oefening& o = v.form->HuidigeOefening();
    const qint64 a = o.AftrektalWaarde / 10000;
    const qint64 b = o.AftrekkerWaarde / 10000;
    const QString som = QStringLiteral("%1 - %2 with limits %3/%4/%5 %6")
                            .arg(v.Tekst("AftrektalDisplay"), v.Tekst("AftrekkerDisplay"))
                            .arg(g.aftrektal)
                            .arg(g.aftrekker)
                            .arg(g.decimalen)
                            .arg(g.eenvoudig ? "simple" : "normal");
    if (auto r = tallomat::test::IsGeldigeOefening(o); !r)
        return som + ": " + QString::fromStdString(r.message());
    if (v.Tekst("AftrektalDisplay") != QLatin1String(tallomat::ZonderOpvulling(o.AftrektalTekst)) ||
        v.Tekst("AftrekkerDisplay") != QLatin1String(tallomat::ZonderOpvulling(o.AftrekkerTekst)))
        return som + ": display differs from the model";
    if (o.AftrekkerWaarde > o.AftrektalWaarde)
        return som + ": subtrahend above minuend";
    const int maxS = std::min(g.aftrekker, g.aftrektal);
    if (g.eenvoudig) {
        if (a < 1 || a > g.aftrektal || b < 0 || b >= maxS)
            return som + ": out of the simple-mode ranges";
        if (o.MetKomma || o.AftrektalWaarde % 10000 != 0 || o.AftrekkerWaarde % 10000 != 0)
            return som + ": decimals in simple mode";
        if (auto r = tallomat::test::IsZonderLenen(o); !r)
            return som + ": " + QString::fromStdString(r.message());
        return {};
    }
    if (g.aftrektal >= 3 ? (a < 2 || a > g.aftrektal - 1) : a != g.aftrektal)
        return som + ": minuend out of range";
    if (b < 1 || b > maxS)
        return som + ": subtrahend out of range";
    if (o.MetKomma ? (o.AantalDecimalen < 1 || o.AantalDecimalen > g.decimalen) : o.AftrektalWaarde % 10000 != 0)
        return som + ": too many decimals";
    return {};
}

KaleVorm::KaleVorm() {
    StilOverRuis();
    ui.setupUi(&w);
    PasBeschrijvingToe(&w);
}

QWidget* KaleVorm::zoek(const QString& naam) {
    if (naam == w.objectName())
        return &w;
    auto* gevonden = w.findChild<QWidget*>(naam);
    if (!gevonden)
        qFatal("no control %s", qPrintable(naam));
    return gevonden;
}
