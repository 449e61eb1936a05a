// SPDX-License-Identifier: GPL-3.0-or-later
// The page in real browsers, driven with real keys, mouse and touch, served
// from 127.0.0.1: what a pupil sees after each step.
//   TALLOMAT_BROWSERS=chromium,firefox,webkit (default all three)

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { StartDienaar } from '../dienaar.mjs';
import { BROWSERS } from './browsers.mjs';

const MAP = process.env.TALLOMAT_PAGINA ?? fileURLToPath(new URL('../../build/web-pagina', import.meta.url));
const gekozen = (process.env.TALLOMAT_BROWSERS ?? 'chromium,firefox,webkit').split(',');

const WIT = 'rgb(255, 255, 255)';
const GROEN = 'rgb(0, 128, 0)';
const ROOD = 'rgb(255, 0, 0)';

// What the window shows, read in the page.
function Toestand() {
    const el = (id) => document.getElementById(id);
    const zichtbaar = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
    const vakken = [];
    for (let n = 1; n <= 11; ++n) {
        const v = el(`Tot${n}`);
        if (zichtbaar(v))
            vakken.push({ n, waarde: v.value, kleur: getComputedStyle(v).backgroundColor, tekstkleur: getComputedStyle(v).color });
    }
    const actief = document.activeElement;
    const hulpje = el('Hulpje');
    return {
        aftrektal: el('AftrektalDisplay').textContent,
        aftrekker: el('AftrekkerDisplay').textContent,
        vakken,
        focus: actief?.id ?? null,
        // What the focused box has selected: its whole character, or only a caret.
        geselecteerd: actief?.tagName === 'INPUT' && actief.type === 'text' && actief.value !== ''
            ? actief.selectionStart === 0 && actief.selectionEnd === actief.value.length : null,
        gezegd: el('Aankondiging').textContent,
        hulpje: zichtbaar(hulpje) ? { tekst: hulpje.textContent, links: hulpje.getBoundingClientRect().left } : null,
        pijl: zichtbaar(el('HulpjePijL')) ? el('HulpjePijL').getBoundingClientRect().left : null,
        decimalenZichtbaar: zichtbaar(el('CijfersNaDeKomma')),
        velden: ['MaximumAftrektal', 'MaximumAftrekker', 'CijfersNaDeKomma'].map((id) => el(id).value),
        melding: el('Melding')?.open ? el('MeldingTekst').textContent : null,
        reeks: el('Reeksteller').textContent,
        punten: el('Label6').textContent,
        maxPunten: el('Label8').textContent,
        volgende: zichtbaar(el('VolgendeOefening')),
        venster: zichtbaar(el('Form1')),
        einde: zichtbaar(el('Einde')) ? el('Einde').innerText : null,
        kernfout: zichtbaar(el('Kernfout')) ? el('Kernfout').innerText : null,
    };
}

// Where each character of the two numbers stands against the answer boxes:
// the column of the box under its middle, from the right.
function Rooster() {
    const kolomOnder = (x) => {
        for (let n = 1; n <= 11; ++n) {
            const r = document.getElementById(`Tot${n}`).getBoundingClientRect();
            if (x > r.left && x < r.right)
                return n;
        }
        return 0;
    };
    const kolommen = (id) => {
        const tekst = document.getElementById(id).firstChild;
        const uit = [];
        for (let i = 0; i < tekst.length; ++i) {
            const bereik = document.createRange();
            bereik.setStart(tekst, i);
            bereik.setEnd(tekst, i + 1);
            const r = bereik.getBoundingClientRect();
            uit.push(kolomOnder((r.left + r.right) / 2));
        }
        return uit;
    };
    return {
        aftrektal: kolommen('AftrektalDisplay'),
        aftrekker: kolommen('AftrekkerDisplay'),
        rooster: document.fonts.check('bold 40px "Tallomat rooster"'),
    };
}

const wachtOpFonts = () => document.fonts.ready.then(() => true);

async function WachtOp(b, voorwaarde, beschrijving) {
    for (let i = 0; i < 100; ++i) {
        const t = await b.waarde(Toestand);
        if (voorwaarde(t))
            return t;
        await new Promise((k) => setTimeout(k, 50));
    }
    assert.fail(`${beschrijving}: ${JSON.stringify(await b.waarde(Toestand))}`);
}

const oefeningKlaar = (t) => t.focus === 'Tot11' && /^\d+$/.test(t.aftrektal);

// Types a number into the answer row, right-aligned, one box at a time.
async function VulIn(b, getal) {
    const tekens = [...String(getal)].reverse();
    for (let i = 0; i < tekens.length; ++i) {
        await b.klik(`#Tot${11 - i}`);
        await b.typ(tekens[i]);
    }
}

const verschil = (t) => Number(t.aftrektal) - Number(t.aftrekker);

async function Druk(b, toets) {
    await b.toetsNeer(toets);
    await b.toetsOp(toets);
}

const vakLinks = (n) => document.getElementById(`Tot${n}`).getBoundingClientRect().left;

let dienaar;
let adres;
before(async () => ({ server: dienaar, adres } = await StartDienaar(MAP)));
after(() => {
    dienaar.closeAllConnections();
    return new Promise((k) => dienaar.close(k));
});

for (const naam of gekozen) {
    describe(naam, () => {
        let b;
        before(async () => {
            b = BROWSERS[naam]();
            await b.start();
        });
        after(async () => b?.stop());

        async function Begin() {
            await b.ga(adres);
            const t = await WachtOp(b, oefeningKlaar, 'de eerste oefening');
            await b.waarde(wachtOpFonts);
            return t;
        }

        it('toont de eerste oefening rechts uitgelijnd boven de vakken van het aftrektal', async () => {
            const t = await Begin();
            const a = Number(t.aftrektal);
            const s = Number(t.aftrekker);
            assert.ok(a >= 2 && a <= 99, `aftrektal ${a}`);
            assert.ok(s >= 1 && s <= Math.min(10, a), `aftrekker ${s}`);
            assert.deepEqual(t.vakken.map((v) => v.n), [...t.aftrektal].map((_, i) => 12 - t.aftrektal.length + i));
            assert.ok(t.vakken.every((v) => v.waarde === '' && v.kleur === WIT), JSON.stringify(t.vakken));
            assert.deepEqual([t.focus, t.reeks, t.punten, t.maxPunten, t.volgende], ['Tot11', '1', '0', '1', true]);
            const r = await b.waarde(Rooster);
            assert.ok(r.rooster, 'het lettertype van het rooster is geladen');
            const rechts = (tekst) => [...tekst].map((_, i) => 12 - tekst.length + i);
            assert.deepEqual(r.aftrektal, rechts(t.aftrektal));
            assert.deepEqual(r.aftrekker, rechts(t.aftrekker));
            // Each box a native one-character text field that brings up digits.
            const velden = await b.waarde(() => [...document.querySelectorAll('[id^="Tot"]')].map((v) =>
                `${v.tagName} ${v.type} ${v.maxLength} ${v.inputMode}`));
            assert.deepEqual(velden, Array(11).fill('INPUT text 1 numeric'));
            const teksten = await b.waarde(() => ['lblTotaal', 'Kontroleer', 'VolgendeOefening', 'Label36', 'Label41',
                'Label40', 'Label14'].map((id) => document.getElementById(id).textContent));
            assert.deepEqual(teksten, ['Verschil :', 'CONTROLEER', 'VOLGENDE OEFENING', 'Oefening nr. : :',
                'Behaalde punten', 'Maximum punten', 'OP']);
        });

        it('past het venster in het scherm van een Chromebook en een iPad', async () => {
            for (const [breedte, hoogte] of [[1366, 768], [1024, 768], [768, 1024]]) {
                await b.ga(adres, breedte, hoogte);
                await WachtOp(b, oefeningKlaar, 'de eerste oefening');
                const m = await b.waarde(() => {
                    const r = document.getElementById('Form1').getBoundingClientRect();
                    return { l: r.left, t: r.top, r: r.right, b: r.bottom, w: innerWidth, h: innerHeight,
                        scroll: document.scrollingElement.scrollHeight - innerHeight };
                });
                const ruimte = 1;
                assert.ok(m.l >= -ruimte && m.t >= -ruimte && m.r <= m.w + ruimte && m.b <= m.h + ruimte,
                    `${breedte}x${hoogte}: ${JSON.stringify(m)}`);
                assert.ok(Math.abs(m.r - m.l - m.w) <= ruimte || Math.abs(m.b - m.t - m.h) <= ruimte,
                    `${breedte}x${hoogte} vult het scherm niet: ${JSON.stringify(m)}`);
                assert.ok(m.scroll <= 0, 'niets scrollt');
            }
        });

        it('schuift de focus naar links bij typen van rechts naar links', async () => {
            let t = await Begin();
            for (let i = 0; i < 20 && t.aftrektal.length < 2; ++i)
                t = await Begin();
            await b.typ(String(verschil(t) % 10));
            t = await b.waarde(Toestand);
            assert.equal(t.focus, 'Tot10');
        });

        it('kleurt de rij zolang CONTROLEER ingedrukt is, naar het oordeel van de kern', async () => {
            const manieren = {
                muis: [() => b.muisNeer('#Kontroleer'), () => b.muisOp()],
                vinger: [() => b.aanraakNeer('#Kontroleer'), () => b.aanraakOp()],
                Enter: [() => b.toetsNeer('Enter'), () => b.toetsOp('Enter')],
            };
            for (const [manier, [neer, op]] of Object.entries(manieren)) {
                for (const [goed, kleur] of [[true, GROEN], [false, ROOD]]) {
                    const wat = `${manier}, ${goed ? 'goed' : 'fout'}`;
                    let t = await Begin();
                    await VulIn(b, goed ? verschil(t) : verschil(t) + 1);
                    const focus = (await b.waarde(Toestand)).focus;
                    await neer();
                    try {
                        t = await WachtOp(b, (t) => t.vakken.every((v) => v.kleur === kleur), `${wat}: ingedrukt`);
                        assert.equal(t.focus, focus, `${wat}: de focus blijft in de rij`);
                        assert.equal(t.gezegd, goed ? 'Goed' : 'Fout', wat);
                    } finally {
                        // Released also after a failure, so that the next test starts with nothing held.
                        await op();
                    }
                    t = await WachtOp(b, (t) => t.vakken.every((v) => v.kleur === WIT), `${wat}: losgelaten`);
                    assert.equal(t.focus, focus, `${wat}: de focus blijft in de rij`);
                }
            }
        });

        async function BeginMetTweeCijfers() {
            let t = await Begin();
            for (let i = 0; i < 30 && t.aftrektal.length < 2; ++i)
                t = await Begin();
            assert.equal(t.aftrektal.length, 2, 'een aftrektal van twee cijfers');
            return t;
        }

        it('zegt de nieuwe oefening en elke kolom bij binnenkomst', async () => {
            const t = await BeginMetTweeCijfers();
            assert.equal(t.gezegd, `Nieuwe oefening: ${t.aftrektal} min ${t.aftrekker}.`);
            await Druk(b, 'ArrowLeft');
            const t2 = await b.waarde(Toestand);
            assert.equal(t2.focus, 'Tot10');
            const onder = t.aftrekker.length === 2 ? t.aftrekker[0] : 'leeg';
            assert.equal(t2.gezegd, `Aftrektal ${t.aftrektal[0]}, aftrekker ${onder}.`);
        });

        it('de rij: geldige en ongeldige tekens, pijltjes, Backspace, selectie en *', async () => {
            await BeginMetTweeCijfers();
            // Each step, then the focused box, what each box holds and
            // whether the focused box's character is selected.
            const stappen = [
                ['a', () => b.typ('a'), 'Tot11', ['', 'a'], false],
                ['pijl links', () => Druk(b, 'ArrowLeft'), 'Tot10', ['', 'a'], null],
                ['pijl links rond', () => Druk(b, 'ArrowLeft'), 'Tot11', ['', 'a'], true],
                ['punt wordt komma', () => b.typ('.'), 'Tot10', ['', ','], null],
                ['pijl rechts', () => Druk(b, 'ArrowRight'), 'Tot11', ['', ','], true],
                ['Backspace wist en blijft', () => Druk(b, 'Backspace'), 'Tot11', ['', ''], null],
                ['Backspace leeg gaat links', () => Druk(b, 'Backspace'), 'Tot10', ['', ''], null],
                ['cijfer', () => b.typ('7'), 'Tot10', ['7', ''], false],
                ['rechts rond naar de eerste', async () => { await Druk(b, 'ArrowRight'); await Druk(b, 'ArrowRight'); },
                    'Tot10', ['7', ''], true],
                ['tik zet de caret', async () => { await b.aanraakNeer('#Tot11'); await b.aanraakOp();
                    await b.klik('#Tot10'); }, 'Tot10', ['7', ''], false],
                ['* wist de rij', () => b.klik('#Wis1'), 'Tot11', ['', ''], null],
            ];
            for (const [wat, stap, focus, waarden, geselecteerd] of stappen) {
                await stap();
                const t = await b.waarde(Toestand);
                assert.deepEqual([t.focus, t.vakken.map((v) => v.waarde), t.geselecteerd], [focus, waarden, geselecteerd], wat);
            }
        });

        it('Hulpjes: het hulpje en de pijl boven de kolom, een fout cijfer rood, de focus blijft of komt terug', async () => {
            // An exercise that borrows in the rightmost column, where the helper shows.
            const leent = (t) => t.aftrektal.length === 2 && Number(t.aftrektal) % 10 < Number(t.aftrekker) % 10;
            let t = await Begin();
            for (let i = 0; i < 40 && !leent(t); ++i)
                t = await Begin();
            assert.ok(leent(t), 'een oefening die rechts leent');
            const zwart = 'rgb(0, 0, 0)';
            const juist = String(verschil(t) % 10);
            const fout = String((verschil(t) + 1) % 10);
            await b.typ(fout);
            await Druk(b, 'ArrowRight');
            await b.klik('#Hulpjes');
            t = await WachtOp(b, (t) => t.gezegd === 'Hulpjes aan.', 'Hulpjes aan');
            // Typed before, the differing digit turns red; the borrow's
            // working value stands over the column, the arrow over the one
            // it borrows from.
            assert.deepEqual([t.focus, t.vakken.find((v) => v.n === 11).tekstkleur], ['Tot11', ROOD]);
            assert.equal(t.hulpje?.tekst, String(10 + Number(t.aftrektal) % 10), JSON.stringify(t));
            assert.deepEqual([t.hulpje.links, t.pijl], [await b.waarde(vakLinks, 11), await b.waarde(vakLinks, 10)]);
            await Druk(b, 'ArrowLeft');
            await Druk(b, 'ArrowRight');
            t = await b.waarde(Toestand);
            assert.match(t.gezegd, new RegExp(`, hulpje ${t.hulpje.tekst}\\.$`));
            for (const [teken, kleur] of [[juist, zwart], [fout, ROOD]]) {
                await b.klik('#Wis1');
                await b.typ(teken);
                t = await b.waarde(Toestand);
                assert.equal(t.vakken.find((v) => v.n === 11).tekstkleur, kleur, teken);
            }
            // The click goes back to the box the focus was in, the one left
            // of the digit just typed.
            assert.equal(t.focus, 'Tot10');
            await b.klik('#Hulpjes');
            t = await WachtOp(b, (t) => t.gezegd === 'Hulpjes uit.', 'Hulpjes uit');
            assert.deepEqual([t.focus, t.hulpje, t.pijl, t.vakken.find((v) => v.n === 11).tekstkleur],
                ['Tot10', null, null, zwart]);
            // Space on the check box keeps the focus there.
            await b.waarde(() => document.getElementById('HulpjesVinkje').focus());
            await Druk(b, ' ');
            t = await b.waarde(Toestand);
            assert.deepEqual([t.focus, t.gezegd, t.vakken.find((v) => v.n === 11).tekstkleur],
                ['HulpjesVinkje', 'Hulpjes aan.', ROOD]);
        });

        it('Eenvoudig trekt een nieuwe oefening in een nieuwe reeks, zonder decimalen', async () => {
            await Begin();
            await b.klik('#VolgendeOefening');
            await WachtOp(b, (t) => t.reeks === '2', 'de tweede oefening');
            await b.klik('#Eenvoudig');
            let t = await WachtOp(b, (t) => t.reeks === '1' && t.focus === 'Tot11' && t.gezegd.startsWith('Eenvoudig'), 'een nieuwe reeks');
            assert.deepEqual([t.focus, t.decimalenZichtbaar], ['Tot11', false]);
            assert.equal(t.gezegd, `Eenvoudig aan. Nieuwe oefening: ${t.aftrektal} min ${t.aftrekker}.`);
            await b.waarde(() => document.getElementById('EenvoudigVinkje').focus());
            await Druk(b, ' ');
            t = await b.waarde(Toestand);
            assert.deepEqual([t.focus, t.decimalenZichtbaar], ['EenvoudigVinkje', true]);
            assert.equal(t.gezegd, `Eenvoudig uit. Nieuwe oefening: ${t.aftrektal} min ${t.aftrekker}.`);
        });

        describe('de instellingen', () => {
            const nieuw = (t) => `Nieuwe oefening: ${t.aftrektal} min ${t.aftrekker}.`;
            // The field clicked (which empties it), the text typed, how it is
            // committed or left; then the fields' texts, and what is said
            // beside the new exercise that a taken or refused value draws.
            const gevallen = [
                ['aftrektal 50', 'MaximumAftrektal', '50', 'Enter', ['50', '10', '0'], ''],
                ['aftrektal 0 blijft 100', 'MaximumAftrektal', '0', 'Enter', ['100', '10', '0'],
                    'Max. Aftrektal: 0 ligt niet tussen 1 en 999999; het blijft 100. '],
                ['aftrektal 12,5', 'MaximumAftrektal', '12,5', 'Enter', ['100', '10', '0'],
                    'Max. Aftrektal: 12,5 is geen geheel getal; het blijft 100. '],
                ['aftrektal 30 verlaten', 'MaximumAftrektal', '30', 'verlaten', ['30', '10', '0'], ''],
                ['aftrektal 5 verlaten: de aftrekker volgt', 'MaximumAftrektal', '5', 'verlaten', ['5', '5', '0'], ''],
                ['aftrekker 7', 'MaximumAftrekker', '7', 'Enter', ['100', '7', '0'], ''],
                ['aftrekker 7 verlaten', 'MaximumAftrekker', '7', 'verlaten', ['100', '7', '0'], ''],
                ['decimalen 2', 'CijfersNaDeKomma', '2', 'Enter', ['100', '10', '2'], ''],
                ['decimalen 7 blijft 0', 'CijfersNaDeKomma', '7', 'Enter', ['100', '10', '0'],
                    'Cijfers na de komma: 7 ligt niet tussen 0 en 4; het blijft 0. '],
            ];
            for (const [wat, id, tekst, hoe, velden, gezegd] of gevallen) {
                it(wat, async () => {
                    await Begin();
                    await b.klik('#VolgendeOefening');
                    await WachtOp(b, (t) => t.reeks === '2', 'de tweede oefening');
                    await b.klik(`#${id}`);
                    let t = await b.waarde(Toestand);
                    assert.deepEqual([t.focus, t.volgende, t.velden[['MaximumAftrektal', 'MaximumAftrekker',
                        'CijfersNaDeKomma'].indexOf(id)]], [id, false, ''], 'een klik maakt het veld leeg');
                    await b.typ(tekst);
                    if (hoe === 'Enter')
                        await Druk(b, 'Enter');
                    else
                        await b.klik('#Tot11');
                    t = await WachtOp(b, (t) => t.reeks === '1', 'een nieuwe reeks');
                    assert.deepEqual([t.velden, t.focus], [velden, 'Tot11']);
                    assert.ok(t.gezegd.startsWith(gezegd + nieuw(t)), t.gezegd);
                    // The limits bound the whole part; the decimals come beside it.
                    const heel = (s) => Number(s.split(',')[0]);
                    assert.ok(heel(t.aftrektal) <= Number(velden[0]) && heel(t.aftrekker) <= Number(velden[1]),
                        `${t.aftrektal} - ${t.aftrekker}`);
                    assert.ok((t.aftrektal.split(',')[1] ?? '').length <= Number(velden[2]), t.aftrektal);
                });
            }

            it('Enter ingedrukt gehouden legt één keer vast en controleert de rij niet', async () => {
                await Begin();
                await b.klik('#MaximumAftrektal');
                await b.typ('50');
                await b.waarde(() => {
                    window.gezegd = [];
                    new MutationObserver(() => window.gezegd.push(document.getElementById('Aankondiging').textContent))
                        .observe(document.getElementById('Aankondiging'), { childList: true });
                });
                // Puppeteer sends the second and third as repeats. WebKit's
                // WebDriver does not: there this passed without the guard
                // against repeats too, so only the other two catch it.
                for (let i = 0; i < 3; ++i)
                    await b.toetsNeer('Enter');
                await b.toetsOp('Enter');
                const t = await WachtOp(b, (t) => t.focus === 'Tot11', 'de nieuwe oefening');
                assert.deepEqual([t.velden[0], t.volgende], ['50', false]);
                assert.ok(t.vakken.every((v) => v.kleur === WIT), JSON.stringify(t.vakken));
                const alles = await b.waarde(() => window.gezegd);
                assert.equal(alles.length, 1, JSON.stringify(alles));
            });

            it('een leeg veld geeft een melding die OK, Enter of Esc sluit', async () => {
                for (const sluit of [() => b.klik('#MeldingOK'), () => Druk(b, 'Enter'), () => Druk(b, 'Escape')]) {
                    await Begin();
                    // The second click saves the empty text: nothing to fall back on.
                    await b.klik('#MaximumAftrektal');
                    await b.klik('#MaximumAftrektal');
                    await Druk(b, 'Enter');
                    let t = await WachtOp(b, (t) => t.melding !== null, 'de melding');
                    assert.deepEqual([t.melding, t.focus], ['Een leeg vak is geen geldig geheel getal.', 'MeldingOK']);
                    await sluit();
                    t = await WachtOp(b, (t) => t.melding === null, 'de melding dicht');
                    // Back in the field, which was neither left nor entered again.
                    assert.deepEqual([t.focus, t.velden[0], t.volgende], ['MaximumAftrektal', '', false]);
                }
            });
        });

        it('VOLGENDE OEFENING en Ctrl+Enter tellen het punt en trekken de volgende', async () => {
            let t = await Begin();
            await VulIn(b, verschil(t));
            await b.klik('#Kontroleer');
            await b.klik('#VolgendeOefening');
            t = await WachtOp(b, (t) => t.reeks === '2', 'de tweede oefening');
            assert.deepEqual([t.punten, t.maxPunten, t.focus, t.volgende], ['1', '2', 'Tot11', false]);
            assert.ok(t.vakken.every((v) => v.waarde === '' && v.kleur === WIT), JSON.stringify(t.vakken));

            // Hidden, the button takes no Ctrl+Enter; after a check it does.
            await b.toetsNeer('Control');
            await b.toetsNeer('Enter');
            await b.toetsOp('Enter');
            await b.toetsOp('Control');
            assert.equal((await b.waarde(Toestand)).reeks, '2');
            await VulIn(b, verschil(t) + 1);
            await b.klik('#Kontroleer');
            await b.toetsNeer('Control');
            await b.toetsNeer('Enter');
            await b.toetsOp('Enter');
            await b.toetsOp('Control');
            t = await WachtOp(b, (t) => t.reeks === '3', 'de derde oefening');
            assert.deepEqual([t.punten, t.maxPunten, t.focus], ['1', '3', 'Tot11']);
        });

        it('laat het oefeningnummer naar rechts groeien, helemaal leesbaar', async () => {
            await Begin();
            const maat = () => {
                const e = document.getElementById('Reeksteller');
                return { links: e.getBoundingClientRect().left, past: e.scrollWidth <= e.clientWidth, tekst: e.textContent };
            };
            const eerst = await b.waarde(maat);
            for (let i = 0; i < 9; ++i) {
                await b.klik('#Kontroleer');
                await b.klik('#VolgendeOefening');
            }
            const daarna = await b.waarde(maat);
            assert.deepEqual([eerst.tekst, daarna.tekst, daarna.links, daarna.past], ['1', '10', eerst.links, true]);
        });

        it('STOP sluit af met een slotscherm en begint opnieuw', async () => {
            await Begin();
            await b.klik('#VolgendeOefening');
            await WachtOp(b, (t) => t.reeks === '2', 'de tweede oefening');
            await b.klik('#Image4');
            let t = await WachtOp(b, (t) => t.einde !== null, 'het slotscherm');
            assert.match(t.einde, /Je bent gestopt met oefenen\./);
            assert.equal(t.venster, false);
            await b.klik('#Opnieuw');
            t = await WachtOp(b, (t) => t.venster && oefeningKlaar(t), 'opnieuw begonnen');
            assert.deepEqual([t.reeks, t.punten, t.maxPunten, t.einde], ['1', '0', '1', null]);
        });

        it('vraagt niets aan een andere host, laat geen vreemd script toe en bewaart niets', async () => {
            b.meldingen?.splice(0);
            b.verzoeken?.splice(0);
            const t = await Begin();
            await VulIn(b, verschil(t));
            await b.klik('#Kontroleer');
            if (b.verzoeken) {
                assert.ok(b.verzoeken.length > 0);
                assert.deepEqual(b.verzoeken.filter((u) => !u.startsWith(adres)), []);
                assert.deepEqual(b.meldingen, [], 'geen fout of waarschuwing in de console');
            }
            const r = await b.waarde(() => {
                const s = document.createElement('script');
                s.textContent = 'window.binnengesmokkeld = true;';
                document.head.append(s);
                return {
                    binnengesmokkeld: window.binnengesmokkeld === true,
                    cookie: document.cookie,
                    opslag: localStorage.length + sessionStorage.length,
                };
            });
            assert.deepEqual(r, { binnengesmokkeld: false, cookie: '', opslag: 0 });
        });

        describe('een kapotte of ontbrekende kern', () => {
            for (const [geval, maak] of [
                ['ontbreekt', (map) => rm(join(map, 'kern.wasm'))],
                ['is kapot', (map) => writeFile(join(map, 'kern.wasm'), 'geen WebAssembly')],
            ]) {
                it(`geeft een Nederlandse melding als de kern ${geval}`, async () => {
                    const map = await mkdtemp(join(tmpdir(), 'tallomat-pagina-'));
                    const eigen = await StartDienaar(map);
                    try {
                        await cp(MAP, map, { recursive: true });
                        await maak(map);
                        await b.ga(eigen.adres);
                        const t = await WachtOp(b, (t) => t.kernfout !== null, 'de melding');
                        assert.match(t.kernfout, /Tallomat kan niet starten\./);
                        assert.match(t.kernfout, /rekenkern/);
                        assert.equal(t.venster, false);
                    } finally {
                        eigen.server.closeAllConnections();
                        await new Promise((k) => eigen.server.close(k));
                        await rm(map, { recursive: true, force: true });
                        b.meldingen?.splice(0);
                        b.verzoeken?.splice(0);
                    }
                });
            }
        });
    });
}
