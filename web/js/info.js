// SPDX-License-Identifier: GPL-3.0-or-later
// The information panel: the portrait opens it (click, tap, Enter or
// Space), it is read out as it opens, and Enter, Esc or OK close it and
// give the focus back to where it was. While it is open only its own keys
// act.

import { Zeg } from './aankondiging.js';
import { IsVergrendeld } from './sessie.js';

const $ = (id) => document.getElementById(id);

export function Info(regels) {
    const paneel = $('Info');
    const ok = $('OKKnop');
    let terug = null;

    paneel.setAttribute('role', 'dialog');
    paneel.setAttribute('aria-modal', 'true');
    paneel.setAttribute('aria-label', 'Informatie');

    function Open() {
        if (!paneel.hidden || IsVergrendeld($('Image1')))
            return;
        terug = document.activeElement;
        paneel.hidden = false;
        ok.focus({ preventScroll: true });
        Zeg(regels.InfoUitgesproken(['Label44', 'Label42', 'Label43', 'Label46', 'Label45']
            .map((id) => $(id).textContent)));
    }

    function Sluit() {
        if (paneel.hidden)
            return;
        paneel.hidden = true;
        const doel = terug;
        terug = null;
        if (doel && doel !== document.body && doel.isConnected && doel.getClientRects().length > 0)
            doel.focus({ preventScroll: true });
    }

    ok.addEventListener('click', Sluit);
    // Caught before any other part of the page hears the key.
    window.addEventListener('keydown', (e) => {
        if (paneel.hidden)
            return;
        if ((e.key === 'Enter' || e.key === 'Escape') && !e.repeat) {
            Sluit();
        } else if (e.key === ' ' && document.activeElement === ok) {
            return;  // OK's own key
        }
        e.preventDefault();
        e.stopImmediatePropagation();
    }, true);
    window.addEventListener('keyup', (e) => {
        if (!paneel.hidden && e.key === ' ' && document.activeElement === ok)
            return;
        if (!paneel.hidden)
            e.stopImmediatePropagation();
    }, true);
    return { Open, Sluit, IsOpen: () => !paneel.hidden };
}
