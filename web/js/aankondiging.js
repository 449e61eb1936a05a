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
// gathered already, as the session's length goes before its first exercise;
// a text the same as the one gathered last is not said twice (a field's
// Enter draws, its leave draws again, and both end saying the exercise).
export function Zeg(tekst, { vooraan = false } = {}) {
    if (!tekst)
        return;
    if (samen === 0)
        Toon(tekst);
    else if (vooraan)
        verzameld.unshift(tekst);
    else if (verzameld.at(-1) !== tekst)
        verzameld.push(tekst);
}

// Ends one Samen; the outermost says what was gathered.
function Sluit() {
    if (--samen === 0 && verzameld.length > 0) {
        const tekst = verzameld.join(' ');
        verzameld = [];
        Toon(tekst);
    }
}

// What one event says in several steps is said as one text, in order, when
// `stappen` is done: a second text at once would cut off the first.
export function Samen(stappen) {
    ++samen;
    try {
        return stappen();
    } finally {
        Sluit();
    }
}

// As Samen, for a field's leave: the leave is the first step of a focus
// change, and what the control it gives way to says on its entry (a box's
// column) comes in the same task, in a handler of its own. Gathered until
// the task is done, that follows the refusal instead of cutting it off.
// It ends when the focus has come in, before any later key or click: a
// timer would wait behind them, since browsers run input first.
export function SamenMetDeFocus(stappen) {
    ++samen;
    let open = true;
    const sluit = () => {
        if (open) {
            open = false;
            document.removeEventListener('focusin', sluit);
            Sluit();
        }
    };
    try {
        return stappen();
    } finally {
        document.addEventListener('focusin', sluit);
        setTimeout(sluit);  // the focus went nowhere
    }
}
