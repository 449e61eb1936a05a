// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says beside the focus: the desktop's spoken texts,
// which the core writes, through one live region.

const gebied = () => document.getElementById('Aankondiging');

let samen = 0;
let verzameld = [];

function Toon(tekst) {
    const regel = document.createElement('p');
    regel.textContent = tekst;
    gebied().replaceChildren(regel);
}

// Said once, also when it is the same text as the last one: each text is a
// new node in the region. Within Samen, a text `vooraan` goes before what was
// gathered already, as the session's length goes before its first exercise.
export function Zeg(tekst, { vooraan = false } = {}) {
    if (!tekst)
        return;
    if (samen === 0)
        Toon(tekst);
    else if (vooraan)
        verzameld.unshift(tekst);
    else
        verzameld.push(tekst);
}

// What one event says in several steps is said as one text, in order, when
// `stappen` is done: a second text at once would cut off the first.
export function Samen(stappen) {
    ++samen;
    try {
        return stappen();
    } finally {
        if (--samen === 0 && verzameld.length > 0) {
            const tekst = verzameld.join(' ');
            verzameld = [];
            Toon(tekst);
        }
    }
}
