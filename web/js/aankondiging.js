// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says beside the focus: the desktop's spoken texts,
// which the core writes, through one live region.

const gebied = () => document.getElementById('Aankondiging');

// Said once, also when it is the same text as the last one: each text is a
// new node in the region.
export function Zeg(tekst) {
    if (!tekst)
        return;
    const regel = document.createElement('p');
    regel.textContent = tekst;
    gebied().replaceChildren(regel);
}
