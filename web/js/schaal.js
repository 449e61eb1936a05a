// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps its own size in pixels and is scaled to fit the screen,
// whichever way a tablet is held.

export function PasSchaalAan(venster) {
    const breedte = venster.offsetWidth;
    const hoogte = venster.offsetHeight;
    const pas = () => {
        const schaal = Math.min(window.innerWidth / breedte, window.innerHeight / hoogte);
        venster.style.setProperty('--schaal', String(schaal));
    };
    window.addEventListener('resize', pas);
    pas();
}
