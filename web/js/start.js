// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the window scaled to the screen, the core loaded, then
// the drill and the parts around it; a core that does not load is said in
// Dutch instead of a blank page.

import { LaadKern } from './kern.js';
import { Drill } from './pagina.js';
import { PasSchaalAan } from './schaal.js';

const $ = (id) => document.getElementById(id);

function ToonKernfout(fout) {
    $('scherm').hidden = true;
    $('KernfoutReden').textContent = `(${fout?.message ?? fout})`;
    $('Kernfout').hidden = false;
}

function Begin(kern) {
    Drill(kern);
}

PasSchaalAan($('Form1'));
LaadKern().then(Begin, ToonKernfout).catch(ToonKernfout);
