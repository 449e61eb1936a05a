// SPDX-License-Identifier: GPL-3.0-or-later
// Times one start of a window program the way a pupil waits for it: from the
// moment of exec to the first frame the X server holds for that process (a
// window with its _NET_WM_PID, viewable, whose image is not one flat colour).
// The server is polled every 2 ms. After the frame the program is left to
// settle for a moment, its peak resident memory read, and then it is ended.
//
//   beeldmeter <program> [arguments...]
//   prints: <ms to map> <ms to first frame> <peak RSS in kB>
//
// Runs against the X server in DISPLAY; no window manager is assumed, so the
// program's windows are children of the root window. The window's image is
// read through shared memory where the server offers it: copying megabytes
// over the socket every 2 ms would slow the very server the program talks to.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

using Klok = std::chrono::steady_clock;

double MsSinds(Klok::time_point begin) {
    return std::chrono::duration<double, std::milli>(Klok::now() - begin).count();
}

// A window may vanish between finding and reading it; that is not an error here.
int NegeerFout(Display*, XErrorEvent*) { return 0; }

std::optional<long> PidVan(Display* d, Window w, Atom pidAtoom) {
    Atom type = None;
    int formaat = 0;
    unsigned long aantal = 0, rest = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(d, w, pidAtoom, 0, 1, False, XA_CARDINAL, &type, &formaat, &aantal, &rest, &data) ==
            Success &&
        type == XA_CARDINAL && formaat == 32 && aantal == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

bool IsEenKleur(XImage* beeld) {
    const unsigned long eerste = XGetPixel(beeld, 0, 0);
    for (int y = 0; y < beeld->height; ++y)
        for (int x = 0; x < beeld->width; ++x)
            if (XGetPixel(beeld, x, y) != eerste)
                return false;
    return true;
}

// One shared-memory image the size of the screen, reused for every read.
class Schermbeeld {
public:
    explicit Schermbeeld(Display* d) : d_(d) {
        if (!XShmQueryExtension(d))
            return;
        const int scherm = DefaultScreen(d);
        beeld_ = XShmCreateImage(d, DefaultVisual(d, scherm), DefaultDepth(d, scherm), ZPixmap, nullptr, &info_,
                                 DisplayWidth(d, scherm), DisplayHeight(d, scherm));
        if (!beeld_)
            return;
        info_.shmid = shmget(IPC_PRIVATE, beeld_->bytes_per_line * beeld_->height, IPC_CREAT | 0600);
        info_.shmaddr = beeld_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        info_.readOnly = False;
        gedeeld_ = info_.shmid >= 0 && info_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(d, &info_);
        XSync(d, False);
        if (info_.shmid >= 0)
            shmctl(info_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
    }
    ~Schermbeeld() {
        if (gedeeld_)
            XShmDetach(d_, &info_);
        if (beeld_) {
            if (info_.shmaddr && info_.shmaddr != reinterpret_cast<char*>(-1))
                shmdt(info_.shmaddr);
            beeld_->data = nullptr;
            XDestroyImage(beeld_);
        }
    }
    Schermbeeld(const Schermbeeld&) = delete;
    Schermbeeld& operator=(const Schermbeeld&) = delete;

    // Whether the window's w × h image holds more than one colour.
    bool HeeftInhoud(Window venster, int w, int h) {
        if (gedeeld_ && w <= beeld_->width && h <= beeld_->height) {
            const int volleBreedte = beeld_->width, volleHoogte = beeld_->height;
            beeld_->width = w;
            beeld_->height = h;
            const bool gelezen = XShmGetImage(d_, venster, beeld_, 0, 0, AllPlanes);
            const bool inhoud = gelezen && !IsEenKleur(beeld_);
            beeld_->width = volleBreedte;
            beeld_->height = volleHoogte;
            return inhoud;
        }
        XImage* los = XGetImage(d_, venster, 0, 0, w, h, AllPlanes, ZPixmap);
        if (!los)
            return false;
        const bool inhoud = !IsEenKleur(los);
        XDestroyImage(los);
        return inhoud;
    }

private:
    Display* d_;
    XImage* beeld_ = nullptr;
    XShmSegmentInfo info_{};
    bool gedeeld_ = false;
};

struct Stand {
    bool zichtbaar = false;
    bool beeld = false;
};

Stand Kijk(Display* d, pid_t pid, Atom pidAtoom, Schermbeeld& scherm) {
    Stand stand;
    Window wortel = 0, ouder = 0, *kinderen = nullptr;
    unsigned int aantal = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &wortel, &ouder, &kinderen, &aantal))
        return stand;
    for (unsigned int i = 0; i < aantal && !stand.beeld; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, kinderen[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput)
            continue;
        if (PidVan(d, kinderen[i], pidAtoom) != pid)
            continue;
        stand.zichtbaar = true;
        stand.beeld = scherm.HeeftInhoud(kinderen[i], a.width, a.height);
    }
    if (kinderen)
        XFree(kinderen);
    return stand;
}

long PiekGeheugenKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string regel; std::getline(status, regel);)
        if (regel.rfind("VmHWM:", 0) == 0)
            return std::stol(regel.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: beeldmeter <program> [arguments...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "beeldmeter: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(NegeerFout);
    const Atom pidAtoom = XInternAtom(d, "_NET_WM_PID", False);
    auto scherm = std::make_optional<Schermbeeld>(d);

    const auto begin = Klok::now();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    double totZichtbaar = -1, totBeeld = -1;
    while (MsSinds(begin) < 20000) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "beeldmeter: %s ended before its first frame\n", argv[1]);
            return 1;
        }
        const Stand stand = Kijk(d, pid, pidAtoom, *scherm);
        if (stand.zichtbaar && totZichtbaar < 0)
            totZichtbaar = MsSinds(begin);
        if (stand.beeld) {
            totBeeld = MsSinds(begin);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // Work put off until after the first paint still counts for memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const long piek = PiekGeheugenKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    scherm.reset();
    XCloseDisplay(d);
    if (totBeeld < 0) {
        std::fprintf(stderr, "beeldmeter: no frame from %s within 20 s\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %.2f %ld\n", totZichtbaar, totBeeld, piek);
    return 0;
}
