// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's test files share: where the page is, the browsers chosen,
// the page served to each of them, when the page is ready, and waiting for a
// condition in it.

import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';
import { fileURLToPath } from 'node:url';

import { StartDienaar } from '../dienaar.mjs';
import { BROWSERS } from './browsers.mjs';

export const MAP = process.env.TALLOMAT_PAGINA ?? fileURLToPath(new URL('../../build/web-pagina', import.meta.url));
export const gekozen = (process.env.TALLOMAT_BROWSERS ?? 'chromium,firefox,webkit').split(',');

// The page served from 127.0.0.1 for the whole file, and `tests(b, naam,
// adres)` once in each chosen browser, started before them and stopped
// after; adres() is the page's address once the server runs.
export function InElkeBrowser(tests) {
    let dienaar;
    let adres;
    before(async () => ({ server: dienaar, adres } = await StartDienaar(MAP)));
    after(() => {
        dienaar.closeAllConnections();
        return new Promise((k) => dienaar.close(k));
    });
    for (const naam of gekozen) {
        describe(naam, () => {
            const b = BROWSERS[naam]();
            before(() => b.start());
            after(() => b.stop());
            tests(b, naam, () => adres);
        });
    }
}

// The first exercise drawn and the focus in the rightmost box, in the grid's face.
export function Klaar() {
    return document.activeElement?.id === 'Tot11'
        && /^\d+$/.test(document.getElementById('AftrektalDisplay').textContent)
        && document.fonts.check('bold 40px "Tallomat rooster"');
}

// Waits until fn, run in the page, answers something true, and returns it.
export async function Wacht(b, fn, beschrijving, ...args) {
    for (let i = 0; i < 200; ++i) {
        const w = await b.waarde(fn, ...args).catch(() => null);
        if (w)
            return w;
        await new Promise((k) => setTimeout(k, 50));
    }
    assert.fail(beschrijving);
}
