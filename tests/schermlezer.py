# SPDX-License-Identifier: GPL-3.0-or-later
# Run by tests/schermlezer.sh inside a private session bus: starts metacity,
# Orca and Tallomat, does the drill by keyboard, mouse and the accessibility
# press action, goes through the whole window by keyboard, runs a one-minute
# timed session, and checks in Orca's debug log what Orca spoke.
import os
import re
import time

from schermlezerhulp import (Oor, draai, fouten, ga_naar, kolom, midden, oefening, start, stil, toepassing,
                             toets, typ, uitslag, verschil, verwacht, xdotool, zoek, LOG)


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
        # By key the focus stays on the switch: Space again unticks it.
        toets("space", "Space again unticks Hulpjes", r"Hulpjes uit\.")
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

        # Enter held while F6 leaves the row comes up elsewhere: back in the
        # row, the next press is a check of its own and is said.
        oor = Oor()
        xdotool("keydown", "Return")
        verwacht("Enter held before F6: Goed", r"^notification Goed\.$", oor)
        toets("F6", "F6 with Enter held, to the clear button", r"Verschil wissen")
        xdotool("keyup", "Return")
        toets("shift+F6", "Shift+F6 back to the row", r"Verschil, kolom")
        oor = Oor()
        xdotool("keydown", "Return")
        verwacht("Enter after a release elsewhere: Goed said again", r"^notification Goed\.$", oor)
        xdotool("keyup", "Return")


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
    # The panel opened by the mouse over START takes Enter: it closes, and
    # START under it is not pressed.
    portret = zoek(toepassing(), "push button", "Info over het programma")
    oor = Oor()
    xdotool("mousemove", *midden(portret))
    xdotool("click", "1")
    verwacht("the portrait clicked over START reads the panel", r"^notification Informatie\.", oor)
    oor = Oor()
    xdotool("key", "Return")
    stil()
    gestart = any("Oefening op tijd" in zin for zin in oor.gezegd())
    print(("FOUT  " if gestart else "ok    ") + "Enter with the panel over START closes it, START not pressed")
    if gestart:
        fouten.append("START pressed under the panel")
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
    # it already was and says only its text. Another try then, once Orca has
    # followed the focus back into the row: on two processors one try in
    # two or three lost that race, and a next click made while Orca still
    # had the field as its focus was no new try at all.
    veld = zoek(app, "text", "Maximum aftrekker")
    vak = zoek(app, "text", "Verschil, kolom 11")
    for poging in range(6):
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
        terug = Oor()
        xdotool("mousemove", *midden(vak))
        xdotool("click", "1")
        terug.wacht(r"Verschil, kolom 11", 10)
    else:
        print("FOUT  click into Max. Aftrekker: its caption")
        fouten.append("caption of the field")

    toetsenroute(app, vak)
    sessie()

    return uitslag()


if __name__ == "__main__":
    draai(hoofd)
