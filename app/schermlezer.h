// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <functional>

// What a screen reader must hear that no focus change tells it: a new
// exercise and the verdict of a check. Qt passes a changed name or
// description to the accessibility bus without the new text, and a screen
// reader then says nothing; a notification that appears is read out whole.
// The widget has no size and draws nothing: only the screen reader knows it.
class Aankondiging : public QWidget {
    Q_OBJECT
public:
    explicit Aankondiging(QWidget* venster);

    // Says the text once the window is active, right after whatever the
    // activation itself makes the screen reader say; a later text replaces
    // one not yet said. A text said `Vooraan` goes before those gathered
    // with it (see Samen).
    enum Plaats { Achteraan, Vooraan };
    void Zeg(const QString& tekst, Plaats plaats = Achteraan);
    // The shared rules' texts, in UTF-8.
    void Zeg(const std::string& tekst, Plaats plaats = Achteraan) { Zeg(QString::fromStdString(tekst), plaats); }
    // A text that tells how things stand, such as the time left: when it
    // has to wait for the activation, what `actueel` gives then is said
    // instead, and nothing if that is empty.
    void Zeg(const QString& tekst, std::function<QString()> actueel);
    const QString& Tekst() const { return tekst_; }

    // What one handling of an event says is said at its end, as one text:
    // a second notification at once would cut off the first. While a Samen
    // lives, Zeg gathers, a text the same as the one gathered last once (a
    // field's Enter draws, its leave draws again, and both end saying the
    // exercise); nested ones say at the end of the outermost.
    class Samen {
    public:
        explicit Samen(Aankondiging* a);
        ~Samen();
        Samen(const Samen&) = delete;
        Samen& operator=(const Samen&) = delete;

    private:
        Aankondiging* a_;
    };

protected:
    bool eventFilter(QObject* bron, QEvent* e) override;

private:
    void Verschijn();
    QString tekst_;
    std::function<QString()> actueel_;
    bool wachtend_ = false;
    int samen_ = 0;
    QStringList verzameld_;
};

// Gives the notification its role, and CONTROLEER and VOLGENDE OEFENING
// the keys that press them as their key bindings. Qt's own interfaces take
// those only from a button's shortcut, which would take the key from every
// other control. Call once the application object exists, before the
// window is built: Qt asks factories installed later first.
void InstalleerToegankelijkheid();
