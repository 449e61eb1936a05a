# SPDX-License-Identifier: GPL-3.0-or-later
# What tests/schermlezer.py drives Orca and the window with: the processes
# it starts, what Orca said (read from its debug log), the keys, the mouse
# and the accessibility tree, and the tidying up afterwards.
import os
import re
import signal
import subprocess
import sys
import time
from decimal import Decimal

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

LOG = os.environ["ORCA_LOG"]
fouten = []
processen = []


def start(*opdracht, **env):
    p = subprocess.Popen(opdracht, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT,
                         env={**os.environ, **env})
    processen.append(p)
    return p


def gesproken():
    try:
        with open(LOG, encoding="utf-8", errors="replace") as f:
            return re.findall(r"SPEECH OUTPUT: '(.*)' ?\{'established'", f.read())
    except FileNotFoundError:
        return []


def stil(seconden=0.8, hoogstens=10):
    """Waits until Orca's log has stood still for a moment: Orca handles
    events in its own time, and an action taken while it is still busy with
    the last one can have its events merged with those of the next."""
    tot = time.monotonic() + hoogstens
    vorige, sinds = -1, time.monotonic()
    while time.monotonic() < tot:
        grootte = os.path.getsize(LOG) if os.path.exists(LOG) else 0
        if grootte != vorige:
            vorige, sinds = grootte, time.monotonic()
        elif time.monotonic() - sinds >= seconden:
            return
        time.sleep(0.1)


class Oor:
    """What Orca says from now on, once it has finished with what came before."""

    def __init__(self):
        stil()
        self.begin = len(gesproken())

    def wacht(self, patroon, seconden=15):
        tot = time.monotonic() + seconden
        while True:
            for zin in gesproken()[self.begin:]:
                m = re.search(patroon, zin)
                if m:
                    return m
            if time.monotonic() >= tot:
                return None
            time.sleep(0.1)

    def gezegd(self):
        return gesproken()[self.begin:]


def verwacht(beschrijving, patroon, oor, seconden=15):
    m = oor.wacht(patroon, seconden)
    print(("ok    " if m else "FOUT  ") + beschrijving)
    if not m:
        fouten.append(beschrijving)
        print("      said: %r" % oor.gezegd())
    return m


def xdotool(*args):
    # Never --clearmodifiers: it lets go of a mouse button that is held.
    subprocess.run(("xdotool",) + args, check=True)


def zoek(ouder, rol, naam, diepte=0):
    if ouder is None or diepte > 12:
        return None
    if ouder.get_role_name() == rol and ouder.get_name() == naam:
        return ouder
    for i in range(ouder.get_child_count()):
        gevonden = zoek(ouder.get_child_at_index(i), rol, naam, diepte + 1)
        if gevonden:
            return gevonden
    return None


def toepassing():
    bureau = Atspi.get_desktop(0)
    for i in range(bureau.get_child_count()):
        app = bureau.get_child_at_index(i)
        if app is not None and app.get_name() == "Tallomat":
            return app
    return None


def midden(obj):
    r = obj.get_extents(Atspi.CoordType.SCREEN)
    return str(r.x + r.width // 2), str(r.y + r.height // 2)


def verschil(aftrektal, aftrekker):
    """The right answer's characters, from the right, as a pupil types them."""
    waarde = Decimal(aftrektal.replace(",", ".")) - Decimal(aftrekker.replace(",", "."))
    return str(waarde).replace(".", ",")[::-1]


def kolom(getal, n):
    """The character of a number in grid column n (11 is the rightmost)."""
    opgevuld = getal.rjust(11)
    teken = opgevuld[n - 1]
    return {" ": "leeg", ",": "komma"}.get(teken, teken)


def typ(tekens):
    for t in tekens:
        xdotool("type", "--delay", "150", t)
        time.sleep(0.2)


def toets(knop, beschrijving, patroon, seconden=15):
    """Presses a key and waits for what Orca says to it."""
    oor = Oor()
    xdotool("key", knop)
    return verwacht(beschrijving, patroon, oor, seconden)


def ga_naar(patroon, wat, hoogstens=16):
    """F6 until Orca names the control; the route is a ring. Each step
    waits for whatever Orca says of the control it reached, however long it
    takes on a loaded machine, then looks whether it was the one."""
    for _ in range(hoogstens):
        oor = Oor()
        xdotool("key", "F6")
        if oor.wacht(r".", 30) is None:
            continue
        stil()
        if oor.wacht(patroon, 0):
            return True
    print("FOUT  F6 never reached " + wat)
    fouten.append("F6 to " + wat)
    return False


# F6 from the answer row, in reading order: the settings group line by line,
# the status row, the row, then what stands under it. VOLGENDE OEFENING is
# hidden after a settings field was entered, START while no minutes are set.
def oefening(oor, wat):
    m = verwacht(wat + ": both numbers spoken", r"Nieuwe oefening: ([0-9,]+) min ([0-9,]+)\.", oor, 30)
    if not m:
        raise SystemExit(1)
    return m.group(1), m.group(2)


def kinderen():
    """Each process's children, read from /proc."""
    boom = {}
    for naam in os.listdir("/proc"):
        if naam.isdigit():
            try:
                with open("/proc/%s/stat" % naam) as f:
                    ouder = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            boom.setdefault(ouder, []).append(int(naam))
    return boom


def nazaten(pid, boom):
    for kind in boom.get(pid, []):
        yield from nazaten(kind, boom)
        yield kind


def stop_de_bus():
    """Ends what the session bus started (the accessibility bus and its
    registry, dconf), deepest first, each while its parent still lives to
    collect it: orphans would stay behind as zombies of the machine's init."""
    ouder = os.getppid()
    for _ in range(3):
        boom = kinderen()
        bus = [p for p in boom.get(ouder, []) if p != os.getpid()]
        rest = [n for b in bus for n in nazaten(b, boom)]
        if not rest:
            return
        for pid in rest:
            try:
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
            time.sleep(0.2)
        time.sleep(0.5)


def opruimen():
    for p in reversed(processen):
        if p.poll() is None:
            p.send_signal(signal.SIGTERM)
    for p in reversed(processen):
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
    # Orca starts speech-dispatcher as a daemon of its own; it lives under
    # this test's runtime folder.
    pidmap = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid")
    if os.path.isdir(pidmap):
        for naam in os.listdir(pidmap):
            try:
                with open(os.path.join(pidmap, naam)) as f:
                    os.kill(int(f.read().strip()), signal.SIGTERM)
            except (ValueError, OSError):
                pass
    stop_de_bus()


def uitslag():
    """Checks that Orca processed every event it got, and gives the exit
    code: 1 when any check failed."""
    with open(LOG, encoding="utf-8", errors="replace") as f:
        mislukt = [r for r in f if "Could not process" in r or "bad content sent to speak" in r]
    print(("ok    " if not mislukt else "FOUT  ") + "every event processed")
    if mislukt:
        fouten.append("events Orca failed to process")
        print("".join("      " + r for r in mislukt[:10]), end="")
    return 1 if fouten else 0


class TeLaat(Exception):
    pass


def draai(hoofd, seconden=540):
    """Runs the test `hoofd` and cleans up after it, whatever happens. It
    stops itself after `seconden`, well before CTest's limit would kill it
    unheard, so that what Orca said still gets printed."""
    def te_laat(_signaal, _frame):
        raise TeLaat()

    signal.signal(signal.SIGALRM, te_laat)
    signal.alarm(seconden)
    try:
        rc = hoofd()
    except TeLaat:
        print("FOUT  not done after %d s" % seconden)
        rc = 1
    finally:
        signal.alarm(0)
        opruimen()
    sys.exit(rc)
