// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programma.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/hinttijd.h"
#include "app/schermkeuze.h"
#include "app/tform1.h"

namespace {

std::string_view Omgeving(const char* naam) {
    const char* waarde = std::getenv(naam);
    return waarde != nullptr ? waarde : "";
}

// Qt's words while the application object connects to the display. When no
// platform can start, Qt ends the program with abort() and the advice to
// reinstall it, which sends an administrator the wrong way: the program says
// what is missing instead and exits with 1. When the connection succeeds,
// what Qt said is passed on as it would have been.
struct Aanloop {
    struct Bericht {
        QtMsgType soort;
        const char* categorie;  // Qt's categories are static strings
        QString tekst;
    };
    static inline std::string platform;
    static inline std::vector<Bericht> berichten;
    static inline QtMessageHandler vorige = nullptr;

    explicit Aanloop(std::string_view gekozen) {
        platform = gekozen;
        vorige = qInstallMessageHandler(Vang);
    }
    ~Aanloop() {
        qInstallMessageHandler(vorige);
        for (const Bericht& b : berichten)
            vorige(b.soort, QMessageLogContext(nullptr, 0, nullptr, b.categorie), b.tekst);
        berichten.clear();
    }

    static void Vang(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
        if (soort != QtFatalMsg) {
            berichten.push_back({soort, context.category, tekst});
            return;
        }
        bool ontbreekt = false;
        for (const Bericht& b : berichten)
            ontbreekt = ontbreekt || b.tekst.contains(QLatin1String("Could not find the Qt platform plugin"));
        std::fputs(tallomat::MisluktMelding(platform, ontbreekt).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
};

}  // namespace

int VoerProgrammaUit(const std::function<void(TForm1&)>& naAanmaken) {
    // Which display: decided from the environment and, when DISPLAY names
    // one, a connect to its socket: 20 to 45 microseconds measured here.
    tallomat::Beeldschermen schermen{Omgeving("QT_QPA_PLATFORM"), Omgeving("DISPLAY"), false,
                                     Omgeving("WAYLAND_DISPLAY")};
    if (schermen.platform.empty() && !schermen.x.empty())
        schermen.xAntwoordt = tallomat::XSchermAntwoordt(schermen.x);
    const tallomat::Scherm scherm = tallomat::KiesScherm(schermen);
    if (scherm == tallomat::Scherm::Geen) {
        std::fputs(tallomat::GeenSchermMelding(schermen).c_str(), stderr);
        return 1;
    }

    // The platform goes to Qt as its option, not through the environment,
    // so that nothing the program might start inherits the choice.
    std::string platform(tallomat::PlatformNaam(scherm));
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
    std::optional<Aanloop> aanloop(std::in_place, platform.empty() ? schermen.platform : std::string_view(platform));
    QApplication toepassing(argc, argv.data());
    aanloop.reset();
    // Names the installed desktop entry, so a dock shows the window under
    // Tallomat's own icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("be.brenvoort.Tallomat"));

    HintTijd hintTijd;
    toepassing.installEventFilter(&hintTijd);

    TForm1 Form1;
    Form1.setObjectName(QStringLiteral("Form1"));
    if (naAanmaken)
        naAanmaken(Form1);
    Form1.show();
    return toepassing.exec();
}
