# SPDX-License-Identifier: GPL-3.0-or-later
# Run by web/tests/schermlezer.sh inside a private session bus: starts
# metacity, Orca, the page's server and firefox-esr on the page, goes round
# it by keyboard and checks in Orca's debug log what Orca spoke of it.
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.environ["TALLOMAT_BRON"], "tests"))
from schermlezerhulp import (Oor, draai, ga_naar, oefening, processen, start, toets, typ, uitslag,  # noqa: E402
                             verschil, verwacht, xdotool, LOG)


def hoofd():
    start("metacity", "--sm-disable")
    oor = Oor()
    start("/usr/bin/python3", os.environ["ORCA_KOPIE"], "--debug-file=" + LOG)
    if not oor.wacht(r"Screen reader on", 60):
        print("Orca did not start")
        return 1

    dienaar = subprocess.Popen(["node", os.path.join(os.environ["TALLOMAT_BRON"], "web", "dienaar.mjs"),
                                os.environ["TALLOMAT_PAGINA"], "0"], stdout=subprocess.PIPE, text=True)
    processen.append(dienaar)
    adres = dienaar.stdout.readline().split()[2]
    profiel = os.path.join(os.environ["HOME"], "firefox")
    os.makedirs(profiel)
    oor = Oor()
    start("firefox-esr", "--no-remote", "--profile", profiel, adres)

    # The first exercise: the focus in box 11, said with its column.
    verwacht("page loaded, box 11 named with its column", r"^Verschil, kolom 11 entry", oor, 90)
    # The next exercise by Ctrl+Enter, said with both numbers; its answer
    # typed from the right, then the check by Enter in the row says the
    # verdict. (An empty row is right when the difference is 0, so the
    # verdict of the first exercise's empty row is not known beforehand.)
    oor = Oor()
    xdotool("key", "ctrl+Return")
    aftrektal, aftrekker = oefening(oor, "Ctrl+Enter says the new exercise")
    typ(verschil(aftrektal, aftrekker))
    toets("Return", "Enter in the row says the verdict", r"^Goed$")
    toets("F1", "F1 reads the box's help through the live region",
          r"^Vul hier de Verschil in van de aftrekking \(van rechts naar links\) Foute input")
    # Ctrl+T is not tried: Firefox keeps it for a new tab, which a page
    # cannot prevent.
    if ga_naar(r"Info over het programma", "the portrait"):
        toets("Return", "Enter on the portrait reads the panel",
              r"^Informatie\. Tallomat v\.1\.1\. Een product van .* Enter of Escape sluit\.$")
        toets("Escape", "Esc closes it, back on the portrait", r"Info over het programma")
    # A session by keyboard: one minute in the minutes field, F6 on shows
    # START, Enter on it says the session's length (and puts the focus in
    # the row, where it stays at RESET).
    if ga_naar(r"Timer \(minuten\)", "the minutes field"):
        toets("1", "a minute typed", r"1")
        if ga_naar(r"START", "START"):
            toets("Return", "Enter on START says the session and its first exercise",
                  r"^Oefening op tijd: 1 minuut\. Nieuwe oefening: \d+ min \d+\.$")
            # Esc is RESET: the settings, locked in the session, are on the
            # route again.
            xdotool("key", "Escape")
            if ga_naar(r"Maximum aftrektal", "the settings after RESET"):
                print("ok    Esc is RESET: the settings open again")
    if ga_naar(r"Verschil, kolom 11", "the answer row"):
        print("ok    F6 back to the answer row")
    return uitslag()


if __name__ == "__main__":
    draai(hoofd)
