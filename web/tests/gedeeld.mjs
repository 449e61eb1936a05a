// SPDX-License-Identifier: GPL-3.0-or-later
// What the offline and tablet tests share: when the page is ready, and
// waiting for a condition in it.

import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';

export const MAP = process.env.TALLOMAT_PAGINA ?? fileURLToPath(new URL('../../build/web-pagina', import.meta.url));
export const gekozen = (process.env.TALLOMAT_BROWSERS ?? 'chromium,firefox,webkit').split(',');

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
