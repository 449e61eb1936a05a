// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programma.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/platformkeuze.h"
#include "app/tform1.h"

namespace {

// Qt's words while the application object connects to the display. When no
// platform can start, Qt ends the program with abort() and the advice to
// reinstall it, which sends an administrator the wrong way: the program says
// what is missing instead and exits with 1. When a platform starts, what Qt
// said of the ones it tried before is dropped (an X display that did not
// answer before Wayland took over is no news), and the rest is passed on as
// it would have been. Qt tries the platforms of its list in order, each
// failed one closed by a line of its own; once the last has failed, nothing
// can start, and the program says so then: on Windows, Qt would first show
// a message box of its own, in English, before its fatal message.
struct Aanloop {
    struct Bericht {
        QtMsgType soort;
        const char* categorie;  // Qt's categories are static strings
        QString tekst;
    };
    static inline Platformkeuze keuze;
    static inline std::vector<Bericht> berichten;
    static inline QtMessageHandler vorige = nullptr;

    explicit Aanloop(const Platformkeuze& gekozen) {
        keuze = gekozen;
        vorige = qInstallMessageHandler(Vang);
    }
    ~Aanloop() {
        qInstallMessageHandler(vorige);
        auto eerste = berichten.cbegin();
        for (auto b = berichten.cbegin(); b != berichten.cend(); ++b)
            if (OverEenPlatform(*b))
                eerste = b + 1;
        for (; eerste != berichten.cend(); ++eerste)
            vorige(eerste->soort, QMessageLogContext(nullptr, 0, nullptr, eerste->categorie), eerste->tekst);
        berichten.clear();
    }

    // Qt closes each failed try of a platform with this line: "Could not
    // find" when the plugin is missing, "Could not load" when it failed.
    static bool OverEenPlatform(const Bericht& b) {
        return b.tekst.startsWith(QLatin1String("Could not find the Qt platform plugin")) ||
               b.tekst.startsWith(QLatin1String("Could not load the Qt platform plugin"));
    }

    // The platforms Qt tries: the program's list, or the user's choice.
    static qsizetype Platformen() {
        const std::string& lijst = keuze.lijst.empty() ? std::string(keuze.schermen.platform) : keuze.lijst;
        return QString::fromStdString(lijst).split(u';', Qt::SkipEmptyParts).size();
    }

    static void Vang(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
        if (soort != QtFatalMsg) {
            berichten.push_back({soort, context.category, tekst});
            if (!OverEenPlatform(berichten.back()) ||
                std::count_if(berichten.cbegin(), berichten.cend(), OverEenPlatform) < Platformen())
                return;
        }
        bool ontbreekt = false;
        for (const Bericht& b : berichten)
            if (OverEenPlatform(b))
                ontbreekt = b.tekst.startsWith(QLatin1String("Could not find"));
        ZegStartfout(MisluktMelding(keuze, ontbreekt));
        std::_Exit(1);
    }
};

}  // namespace

int VoerProgrammaUit(const std::function<void(TForm1&)>& naAanmaken) {
    const std::optional<Platformkeuze> keuze = KiesPlatform();
    if (!keuze)
        return 1;

    // The platforms go to Qt as its option, not through the environment,
    // so that nothing the program might start inherits the choice.
    std::string platform = keuze->lijst;
    char naam[] = "tallomat";
    char optie[] = "-platform";
    std::vector<char*> argv{naam};
    if (!platform.empty()) {
        argv.push_back(optie);
        argv.push_back(platform.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(argv.size()) - 1;
    // The window's class, for docks that match windows to desktop entries.
    QCoreApplication::setApplicationName(QStringLiteral("Tallomat"));
    std::optional<Aanloop> aanloop(std::in_place, *keuze);
    QApplication toepassing(argc, argv.data());
    aanloop.reset();
    // Names the installed desktop entry, so a dock shows the window under
    // Tallomat's own icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("be.brenvoort.Tallomat"));

    TForm1 Form1;
    Form1.setObjectName(QStringLiteral("Form1"));
    if (naAanmaken)
        naAanmaken(Form1);
    Form1.show();
    return toepassing.exec();
}
