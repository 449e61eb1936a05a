# SPDX-License-Identifier: GPL-3.0-or-later
# Run by tests/schermlezer.sh inside a private session bus: starts metacity,
# Orca and Tallomat, does the drill by keyboard, mouse and the accessibility
# press action, and checks in Orca's debug log what Orca spoke.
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
        while time.monotonic() < tot:
            for zin in gesproken()[self.begin:]:
                m = re.search(patroon, zin)
                if m:
                    return m
            time.sleep(0.1)
        return None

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


def controles(controleer, oordeel):
    """Every way of checking says the verdict: Enter held, the press action,
    a mouse button held on CONTROLEER."""
    zin = r"^notification %s\.$" % oordeel
    oor = Oor()
    xdotool("keydown", "Return")
    verwacht("Enter held: " + oordeel, zin, oor)
    xdotool("keyup", "Return")

    oor = Oor()
    controleer.do_action(0)
    verwacht("press action on CONTROLEER: " + oordeel, zin, oor)

    oor = Oor()
    xdotool("mousemove", *midden(controleer))
    xdotool("mousedown", "1")
    verwacht("mouse held on CONTROLEER: " + oordeel, zin, oor)
    xdotool("mouseup", "1")


def toets(knop, beschrijving, patroon, seconden=15):
    """Presses a key and waits for what Orca says to it."""
    oor = Oor()
    xdotool("key", knop)
    return verwacht(beschrijving, patroon, oor, seconden)


def ga_naar(patroon, wat, hoogstens=16):
    """F6 until Orca names the control; the route is a ring."""
    for _ in range(hoogstens):
        oor = Oor()
        xdotool("key", "F6")
        if oor.wacht(patroon, 5):
            return True
    print("FOUT  F6 never reached " + wat)
    fouten.append("F6 to " + wat)
    return False


# F6 from the answer row, in reading order: the settings group line by line,
# the status row, the row, then what stands under it. VOLGENDE OEFENING is
# hidden after a settings field was entered, START while no minutes are set.
ROUTE = [
    ("the clear button", r"Verschil wissen"),
    ("CONTROLEER", r"CONTROLEER"),
    ("Max. Aftrektal", r"Max\. Aftrektal|Maximum aftrektal"),
    ("Eenvoudig", r"Eenvoudig"),
    ("the portrait", r"Info over het programma"),
    ("Max. Aftrekker", r"Max\. Aftrekker|Maximum aftrekker"),
    ("Hulpjes", r"Hulpjes"),
    ("Timer (minuten)", r"Timer \(minuten\)"),
    ("Cijfers na de komma", r"Cijfers na de komma"),
    ("the stop picture", r"Stoppen"),
    ("the answer row", r"Verschil, kolom"),
]


def toetsenroute(app, vak):
    """The whole window by keyboard: the F6 route, a refused setting, a
    check box, the information panel, help, and the column of an exercise
    that comes while the focus stays in box 11."""
    oor = Oor()
    xdotool("mousemove", *midden(vak))
    xdotool("click", "1")
    stil()
    for wat, patroon in ROUTE:
        toets("F6", "F6 to " + wat, patroon)
    toets("shift+F6", "Shift+F6 back to the stop picture", r"Stoppen")
    toets("F1", "F1 on the stop picture: its help", r"^notification Het programma beëindigen\.$")

    for naam in ("Info over het programma", "Stoppen"):
        plaatje = zoek(app, "push button", naam)
        goed = plaatje is not None and plaatje.get_action_name(0) == "Press"
        print(("ok    " if goed else "FOUT  ") + "picture %r is a button with a press action" % naam)
        if not goed:
            fouten.append("picture %s as a button" % naam)

    if ga_naar(r"Max\. Aftrekker|Maximum aftrekker", "Max. Aftrekker"):
        typ("xy")
        toets("Return", "refused setting said",
              r"Max\. Aftrekker: xy is geen geheel getal; het blijft 10\.")
    if ga_naar(r"Hulpjes", "Hulpjes"):
        toets("space", "Space ticks Hulpjes", r"Hulpjes aan\.")
    if ga_naar(r"Info over het programma", "the portrait"):
        toets("Return", "Enter on the portrait reads the panel", r"^notification Informatie\. Tallomat v\.1\.1\.")
        if ga_naar(r"\bOK\b", "OK"):
            toets("Return", "OK closes the panel, the focus back on the portrait", r"Info over het programma")

    # One-digit minuends: box 11 keeps the focus from one exercise to the next.
    if ga_naar(r"Max\. Aftrektal|Maximum aftrektal", "Max. Aftrektal"):
        typ("9")
        oor = Oor()
        xdotool("key", "Return")
        aftrektal, aftrekker = oefening(oor, "maximum minuend 9")
        typ(verschil(aftrektal, aftrekker))
        toets("Return", "checked in box 11", r"^notification Goed\.$")
        oor = Oor()
        xdotool("key", "ctrl+Return")
        aftrektal, aftrekker = oefening(oor, "next exercise, box 11 kept")
        toets("KP_Enter", "where am I: the new exercise's column",
              r"Aftrektal %s, aftrekker %s" % (kolom(aftrektal, 11), kolom(aftrekker, 11)))

        # Enter held long enough to repeat is one check, said once.
        typ(verschil(aftrektal, aftrekker))
        oor = Oor()
        xdotool("keydown", "Return")
        time.sleep(1.5)  # holding the key is what is tested
        xdotool("keyup", "Return")
        stil()
        keer = sum(1 for zin in oor.gezegd() if re.search(r"^notification Goed\.$", zin))
        print(("ok    " if keer == 1 else "FOUT  ") + "Enter held 1.5 s: Goed said %d time(s)" % keer)
        if keer != 1:
            fouten.append("verdict said %d times" % keer)


def sessie():
    """A one-minute session from the keyboard: minutes, START, the time
    left, the last ten seconds, the results, RESET."""
    if not ga_naar(r"Timer \(minuten\)", "Timer (minuten)"):
        return
    typ("1")
    oor = Oor()
    xdotool("key", "F6")
    oefening(oor, "minutes field left with 1")
    if not ga_naar(r"START", "START"):
        return
    toets("Return", "START says the session's length", r"Oefening op tijd: 1 minuut\. Nieuwe oefening")
    toets("ctrl+t", "Ctrl+T says the time left", r"^notification Nog \d+ seconden\.$")
    oor = Oor()
    verwacht("the last ten seconds", r"^notification Nog 10 seconden\.$", oor, 75)
    verwacht("the end with the results",
             r"^notification Tijd om\. Laatste oefening: (Goed|Fout)\. Puntentotaal: 0 op 0, 0 procent\.$", oor, 30)
    verwacht("RESET has the focus", r"RESET", oor)
    toets("ctrl+t", "Ctrl+T after the end: no session", r"^notification Er loopt geen oefening op tijd\.$")
    oor = Oor()
    xdotool("key", "Return")
    oefening(oor, "Enter on RESET")


def oefening(oor, wat):
    m = verwacht(wat + ": both numbers spoken", r"Nieuwe oefening: ([0-9,]+) min ([0-9,]+)\.", oor, 30)
    if not m:
        raise SystemExit(1)
    return m.group(1), m.group(2)


def hoofd():
    start("metacity", "--sm-disable")
    oor = Oor()
    start("/usr/bin/python3", os.environ["ORCA_KOPIE"], "--debug-file=" + LOG)
    if not oor.wacht(r"Screen reader on", 60):
        print("Orca did not start")
        return 1

    oor = Oor()
    start(os.environ["TALLOMAT"], QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    aftrektal, aftrekker = oefening(oor, "start")
    print("      exercise %s - %s" % (aftrektal, aftrekker))
    antwoord = verschil(aftrektal, aftrekker)

    # Box 11 has the focus from the start and says its column; the units
    # digit moves the focus on into column 10, which says its own.
    verwacht("column 11 spoken with its box at start",
             r"Aftrektal %s, aftrekker %s\." % (kolom(aftrektal, 11), kolom(aftrekker, 11)), oor)
    oor = Oor()
    typ(antwoord[0])
    if len(aftrektal) > 1:
        verwacht("column 10 spoken on entering its box",
                 r"Aftrektal %s, aftrekker %s\." % (kolom(aftrektal, 10), kolom(aftrekker, 10)), oor)
    typ(antwoord[1:])

    app = toepassing()
    controleer = zoek(app, "push button", "CONTROLEER")
    volgende = zoek(app, "push button", "VOLGENDE OEFENING")
    if controleer is None or volgende is None:
        print("FOUT  CONTROLEER and VOLGENDE OEFENING not found on the accessibility bus")
        return 1
    for knop, toets in ((controleer, "Return"), (volgende, "Ctrl+Return")):
        binding = knop.get_key_binding(0)
        goed = binding == toets
        print(("ok    " if goed else "FOUT  ") + "%s: key binding %r" % (knop.get_name(), binding))
        if not goed:
            fouten.append("key binding of " + knop.get_name())

    controles(controleer, "Goed")

    oor = Oor()
    xdotool("key", "ctrl+Return")
    aftrektal, aftrekker = oefening(oor, "Ctrl+Enter")
    print("      exercise %s - %s" % (aftrektal, aftrekker))

    # One wrong digit in the units column.
    fout = verschil(aftrektal, aftrekker)
    fout = str((int(fout[0]) + 1) % 10) + fout[1:]
    typ(fout)
    controles(controleer, "Fout")

    # A click into a settings field reads that field's own caption. Orca
    # learns of a mouse button by polling; when it handles the press after
    # the field has taken the focus, it takes the field as clicked into where
    # it already was and says only its text. Another try then.
    veld = zoek(app, "text", "Maximum aftrekker")
    vak = zoek(app, "text", "Verschil, kolom 11")
    for poging in range(3):
        oor = Oor()
        xdotool("mousemove", *midden(veld))
        xdotool("click", "1")
        if oor.wacht(r"Max\. Aftrekker :", 5):
            print("ok    click into Max. Aftrekker: its caption")
            if any("Cijfers na de komma" in zin for zin in oor.gezegd()):
                print("FOUT  another field's caption was read: %r" % oor.gezegd())
                fouten.append("caption of another field")
            break
        print("      try %d: Orca said %r" % (poging + 1, oor.gezegd()))
        xdotool("mousemove", *midden(vak))
        xdotool("click", "1")
    else:
        print("FOUT  click into Max. Aftrekker: its caption")
        fouten.append("caption of the field")

    toetsenroute(app, vak)
    sessie()

    with open(LOG, encoding="utf-8", errors="replace") as f:
        mislukt = [r for r in f if "Could not process" in r or "bad content sent to speak" in r]
    print(("ok    " if not mislukt else "FOUT  ") + "every event processed")
    if mislukt:
        fouten.append("events Orca failed to process")
        print("".join("      " + r for r in mislukt[:10]), end="")

    return 1 if fouten else 0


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


if __name__ == "__main__":
    try:
        rc = hoofd()
    finally:
        opruimen()
    sys.exit(rc)
