// SPDX-License-Identifier: GPL-3.0-or-later
// Context help, the information panel and quitting.
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>

#include "app/invoerfilter.h"
#include "app/schermlezer.h"
#include "app/tform1.h"
#include "app/vensterteksten.h"
#include "entry/entertoets.h"

namespace {

// Every help text once, with the controls that show it. Lines are separated
// by a single carriage return, as the pane's plain text takes them.
struct Hulptekst {
    const char* bedieningen;  // control names, separated by blanks
    const char* tekst;
};

constexpr Hulptekst Hulpteksten[] = {
    {"Label1 MaximumAftrektal",  //
     "Hier bepaalt u het maximum aftrektal."},
    {"lblMaxGetal MaximumAftrekker",  //
     "Hier bepaalt u de maximum aftrekker."},
    {"Label2 CijfersNaDeKomma",  //
     "Hier bepaalt u hoeveel cijfers toegelaten zijn na de komma."},
    {"Eenvoudig",
     "Indien aangevinkt, worden eenvoudige oefeningen aangemaakt.\r"
     "In deze modus wordt geen komma gebruikt en zullen de cijfers van de aftrekker steeds gelijk aan, "
     "of kleiner zijn, dan de cijfers van het aftrektal, zodat er niet moet geleend worden."},
    {"Hulpjes",
     "Indien aangevinkt, worden de hulpjes zichtbaar.\r"
     "Foute invoer zal rood kleuren en de resultaten van het lenen worden getoond,"},
    {"Label4 TimerMinuten",
     "Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\r"
     "Als deze waarde groter is dan \"0\" zal boven de oefening een startknop verschijnen. "
     "Een muisklik op deze startknop zal de timer starten.\r"
     "Als de timer afgelopen is, verschijnt een venster met de uitslag van de oefening "
     "(aantal gemaakte oefeningen, aantal juiste oplossingen, percentage juiste oplossingen)\r"
     "Het programma komt terug in oorspronkelijke staat na het gebruik van de resetknop."},
    {"Image1",  //
     "Globale Informatie betreffende het programma en de ontwerper/programmeur."},
    {"Reeksteller",
     "Dit is het nummer van de oefening.\r"
     "Er wordt steeds begonnen vanaf \"0\" bij een wijziging in de \"instellingen.\""},
    {"Image4",  //
     "\rHet programma beëindigen."},
    {"Label11",  //
     "Het min-teken (bewerkingsteken)."},
    {"Hulpje HulpjePijL",  //
     "Dit is de werkelijke waarde van onderstaand cijfer."},
    {"Tot1 Tot2 Tot3 Tot4 Tot5 Tot6 Tot7 Tot8 Tot9 Tot10 Tot11",
     "Vul hier de Verschil in van de aftrekking (van rechts naar links)\r"
     "Foute input kan steeds gewijzigd/gewist worden."},
    {"Wis1",  //
     "Klik hier op om het veld \"Verschil\" volledig te wissen bij foute input."},
    {"Label6",  //
     "Dit is het totaal van de behaalde punten."},
    {"Label8",  //
     "Dit is het Maximum te behalen punten."},
    {"Kontroleer",
     "\rDeze knop zal de ingevoerde oplossing controleren op juistheid.\r"
     "Foute resultaten kleuren rood en goede resultaten kleuren groen.\r"
     "U krijg slechts een punt als het resultaat goed(groen) is."},
    {"VolgendeOefening",
     "\rEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening creëren."},
};

// The containers whose bare background empties the pane; the bare window
// does the same through its own mouse-move handler.
constexpr const char* LegeVlakken[] = {"Panel1", "Panel2", "Instellingen", "groep2"};

bool IsLeegVlak(const QObject* bron) {
    for (const char* naam : LegeVlakken)
        if (bron->objectName() == QLatin1String(naam))
            return true;
    return false;
}

const QHash<QString, QString>& TekstPerBediening() {
    static const QHash<QString, QString> tabel = [] {
        QHash<QString, QString> t;
        for (const Hulptekst& h : Hulpteksten)
            for (const QString& naam : QString::fromLatin1(h.bedieningen).split(u' '))
                t.insert(naam, QString::fromUtf8(h.tekst));
        return t;
    }();
    return tabel;
}

bool IsLinkerKlik(QObject* bron, QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* muis = static_cast<const QMouseEvent*>(e);
    const auto* w = static_cast<const QWidget*>(bron);
    return muis->button() == Qt::LeftButton && w->rect().contains(muis->position().toPoint());
}

}  // namespace

void TForm1::VerbindHulp() {
    // The pane stays empty until the mouse first rests on a control, yet an
    // empty document still measures its one line in its font. Measured in a
    // face the window draws anyway, the pane's own face is not loaded before
    // the first frame; the first help text brings it (ZetHulp).
    ui.Help->document()->setDefaultFont(ui.Instellingen->font());
    auto* filter = new Invoerfilter(this, [this](QObject* bron, QEvent* e) { HulpGebeurtenis(bron, e); });
    for (auto it = TekstPerBediening().cbegin(); it != TekstPerBediening().cend(); ++it)
        filter->Bewaak(findChild<QWidget*>(it.key()));
    for (const char* naam : LegeVlakken)
        filter->Bewaak(findChild<QWidget*>(QLatin1String(naam)));

    connect(ui.OKKnop, &QPushButton::clicked, this, &TForm1::OKKnopClick);
    // OK is the window's default button while the information panel is shown;
    // a push button that holds the focus takes Enter for itself, unless the
    // panel covers it. A held Enter presses once: the focused button's click
    // may take the focus away from it, and the key's repeats would then press
    // OK and shut the panel.
    for (const Qt::Key toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(toets), ui.OKKnop);
        enter->setContext(Qt::WindowShortcut);
        enter->setAutoRepeat(false);
        connect(enter, &QShortcut::activated, this, [this] {
            auto* knop = qobject_cast<QPushButton*>(focusWidget());
            (knop != nullptr && IsBereikbaar(knop) ? knop : ui.OKKnop)->click();
        });
    }
    // While the panel is hidden, Enter on a push button that has the focus
    // presses it, as Space does.
    auto* enterOpKnop = new Invoerfilter(this, [](QObject* bron, QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return;
        if (IsEnterDruk(static_cast<const QKeyEvent*>(e)))
            static_cast<QPushButton*>(bron)->click();
    });
    for (QPushButton* knop : findChildren<QPushButton*>())
        enterOpKnop->Bewaak(knop);
}

void TForm1::HulpGebeurtenis(QObject* bron, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        const auto& tabel = TekstPerBediening();
        if (const auto tekst = tabel.constFind(bron->objectName()); tekst != tabel.cend())
            ZetHulp(*tekst);
        else if (IsLeegVlak(bron))
            InstellingenMouseMove();
    } else if (bron == ui.Image1 && IsLinkerKlik(bron, e)) {
        Image1Click();
    } else if (bron == ui.Image4 && IsLinkerKlik(bron, e)) {
        Image4Click();
    }
}

void TForm1::InstellingenMouseMove() { ZetHulp(QString()); }

// The pane shows exactly the given text, from its start, as if it had just
// been set; setting it again for every move of the mouse over the same
// control would only redo the layout.
void TForm1::ZetHulp(const QString& tekst) {
    const QTextCursor cursor = ui.Help->textCursor();
    const bool ongerept = tekst == getoondeHulp_ && cursor.position() == 0 && !cursor.hasSelection() &&
                          ui.Help->verticalScrollBar()->value() == 0 && ui.Help->horizontalScrollBar()->value() == 0;
    if (ongerept)
        return;
    if (!tekst.isEmpty() && ui.Help->document()->defaultFont() != ui.Help->font())
        ui.Help->document()->setDefaultFont(ui.Help->font());
    ui.Help->setPlainText(tekst);
    getoondeHulp_ = tekst;
}

// The panel is read out when it opens, and closing it gives the focus back
// to where it was: OK, which may have had it, is gone.
void TForm1::Image1Click() {
    if (!ui.Info->isHidden())
        return;
    focusVoorInfo_ = focusWidget();
    ui.Info->show();
    ZegInfo();
}

// While the panel is open only its own keys act: a control it covers may
// keep the focus (the portrait's click takes none), but it takes no key.
bool TForm1::IsOnderInfo(const QWidget* w) const {
    return !ui.Info->isHidden() && w != ui.Info && !ui.Info->isAncestorOf(w) && !IsBereikbaar(w);
}

void TForm1::OKKnopClick() {
    LaatEntertoetsLos();
    ui.Info->hide();
    HerstelFocusNaInfo();
}

// F1 shows and says the help of the control that has the focus, as the
// mouse shows that of the control under it.
void TForm1::HulpVanFocus() {
    const QWidget* focus = focusWidget();
    const auto& tabel = TekstPerBediening();
    const auto tekst = focus != nullptr ? tabel.constFind(focus->objectName()) : tabel.cend();
    if (tekst != tabel.cend())
        ZetHulp(*tekst);
    aankondiging_->Zeg(tallomat::HulpUitgesproken(tekst != tabel.cend() ? tekst->toStdString() : std::string()));
}

void TForm1::Image4Click() { close(); }
