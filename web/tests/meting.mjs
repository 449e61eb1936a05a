// SPDX-License-Identifier: GPL-3.0-or-later
// The page's light-and-fast figures, in headless chromium (scripts/webmeting.sh):
// what a first visit transfers compressed, and the time from navigation to
// the first exercise ready for typing against a static page of the same
// layout without the core, measured side by side, interleaved.
//   node web/tests/meting.mjs PAGEFOLDER STATICFOLDER [RUNS]

import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const SOORTEN = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
};

// A static server that compresses as a school's would (gzip at its usual
// level, for whatever asks for it) and counts what it sends.
function Dienaar(map) {
    const wortel = resolve(map);
    const telling = { bytes: 0, vragen: 0 };
    const server = createServer(async (vraag, antwoord) => {
        const pad = decodeURIComponent(new URL(vraag.url, 'http://127.0.0.1').pathname);
        const bestand = normalize(join(wortel, pad.endsWith('/') ? pad + 'index.html' : pad));
        const soort = SOORTEN[extname(bestand)];
        let inhoud;
        try {
            if (!bestand.startsWith(wortel + sep) || !soort)
                throw new Error();
            inhoud = await readFile(bestand);
        } catch {
            antwoord.writeHead(404).end();
            return;
        }
        ++telling.vragen;
        const etiket = `"${createHash('sha1').update(inhoud).digest('base64url')}"`;
        const kop = { 'Content-Type': soort, 'Cache-Control': 'no-cache', ETag: etiket, Vary: 'Accept-Encoding' };
        if (vraag.headers['if-none-match'] === etiket) {
            antwoord.writeHead(304, kop).end();
            return;
        }
        if (/\bgzip\b/.test(vraag.headers['accept-encoding'] ?? '')) {
            inhoud = gzipSync(inhoud);
            kop['Content-Encoding'] = 'gzip';
        }
        telling.bytes += inhoud.length;
        antwoord.writeHead(200, kop).end(inhoud);
    });
    return new Promise((k) => server.listen(0, '127.0.0.1', () =>
        k({ server, telling, adres: `http://127.0.0.1:${server.address().port}/` })));
}

// What one target's network log saw arrive, per request: the bytes on the
// wire, headers included.
async function Volg(cdp, bestanden) {
    cdp.on('Network.responseReceived', (e) => bestanden.set(e.requestId, { url: e.response.url, bytes: 0 }));
    cdp.on('Network.loadingFinished', (e) => {
        if (bestanden.has(e.requestId))
            bestanden.get(e.requestId).bytes = e.encodedDataLength;
    });
    await cdp.send('Network.enable');
}

// One first visit in a browser context of its own (nothing cached): the time
// of the ready mark, and what the page and its service worker fetched.
async function Bezoek(browser, adres, metWerker) {
    const context = await browser.createBrowserContext();
    try {
        const werker = new Map();
        context.on('targetcreated', async (t) => {
            if (t.type() === 'service_worker')
                await Volg(await t.createCDPSession(), werker);
        });
        const pagina = await context.newPage();
        await pagina.setViewport({ width: 1366, height: 768 });
        const eigen = new Map();
        await Volg(await pagina.createCDPSession(), eigen);
        await pagina.goto(adres, { waitUntil: 'load' });
        const ms = await pagina.waitForFunction(() => performance.getEntriesByName('tallomat-klaar')[0]?.startTime,
            { polling: 'raf', timeout: 10000 }).then((h) => h.jsonValue());
        // The worker's own copy of the folder, kept once the page is ready.
        if (metWerker)
            await pagina.evaluate(() => navigator.serviceWorker.ready.then(() => new Promise((k) => setTimeout(k, 300))));
        const som = (m) => [...m.values()].reduce((s, b) => s + b.bytes, 0);
        return { ms, pagina: som(eigen), werker: som(werker), bestanden: eigen.size + werker.size,
            lijst: [...eigen.values(), ...werker.values()] };
    } finally {
        await context.close();
    }
}

const mediaan = (rij) => {
    const s = [...rij].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const [map, vast, rondes = '20'] = process.argv.slice(2);
const echt = await Dienaar(map);
const statisch = await Dienaar(vast);
const browser = await puppeteer.launch({
    headless: true, executablePath: '/usr/bin/chromium',
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
});
try {
    // Once unmeasured, so that both start from a warm browser.
    await Bezoek(browser, echt.adres, true);
    await Bezoek(browser, statisch.adres, false);
    echt.telling.bytes = 0;
    echt.telling.vragen = 0;
    const eerste = await Bezoek(browser, echt.adres, true);
    const overdracht = { ...echt.telling };
    const tijden = { echt: [], statisch: [] };
    for (let i = 0; i < Number(rondes); ++i) {
        // Interleaved, each first half the time, so that drift falls on both.
        const volgorde = i % 2 ? ['statisch', 'echt'] : ['echt', 'statisch'];
        for (const soort of volgorde)
            tijden[soort].push((await Bezoek(browser, (soort === 'echt' ? echt : statisch).adres, soort === 'echt')).ms);
    }
    if (process.env.TALLOMAT_METING_LIJST)
        console.error(eerste.lijst.map((b) => `${b.bytes}\t${b.url}`).join('\n'));
    console.log(JSON.stringify({
        overdracht: eerste.pagina + eerste.werker, pagina: eerste.pagina, werker: eerste.werker,
        bestanden: eerste.bestanden, dienaar: overdracht.bytes,
        echt: mediaan(tijden.echt), statisch: mediaan(tijden.statisch), rondes: Number(rondes),
    }));
} finally {
    await browser.close();
    echt.server.close();
    statisch.server.close();
}
