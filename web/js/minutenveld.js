// SPDX-License-Identifier: GPL-3.0-or-later
// The minutes field, with the settings fields' one pattern: a click saves
// the text and empties the field, Enter commits it, leaving validates it;
// entering hides the next-exercise button. What the text comes to, and
// whether START shows, is the core's.

import { Samen, SamenMetDeFocus, Zeg } from './aankondiging.js';

const $ = (id) => document.getElementById(id);

export function Minutenveld(regels, drill) {
    const veld = $('TimerMinuten');
    let bewaard = veld.value;
    let binnen = false;
    let ingedrukt = false;

    function PasToe(verlaten) {
        const afloop = regels.Minuten(verlaten, veld.value, bewaard);
        Zeg(afloop.weigering);
        veld.value = afloop.veld;
        if (afloop.nieuweOefening) {
            // Takes the focus to the answer row, so the field is left in here.
            drill.NieuweOefening();
            drill.NieuweReeks();
        }
        if (afloop.startknop !== null)
            $('Startknop').hidden = !afloop.startknop;
    }

    // Switching to another window takes the focus for a moment: that is not
    // the pupil entering or leaving the field.
    veld.addEventListener('focus', () => {
        if (binnen)
            return;
        binnen = true;
        $('VolgendeOefening').hidden = true;
    });
    veld.addEventListener('blur', () => {
        if (!binnen || !document.hasFocus())
            return;
        binnen = false;
        SamenMetDeFocus(() => PasToe(true));
    });
    veld.addEventListener('pointerdown', (e) => { ingedrukt = e.button === 0; });
    veld.addEventListener('pointerup', (e) => {
        if (!ingedrukt || e.button !== 0)
            return;
        ingedrukt = false;
        bewaard = veld.value;
        veld.value = '';
        veld.focus({ preventScroll: true });
    });
    veld.addEventListener('keydown', (e) => {
        if (e.key === 'Enter' && !e.ctrlKey && !e.shiftKey && !e.altKey && !e.metaKey) {
            e.preventDefault();
            Samen(() => PasToe(false));
        }
    });
    return { Bewaar: () => { bewaard = veld.value; } };
}
