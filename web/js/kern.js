// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the engine, compiled to WebAssembly, and speaks its plain C
// interface: numbers, and short texts through its own memory.

const lezer = new TextDecoder();
const schrijver = new TextEncoder();

// The two system calls the engine's standard library makes: the clock that
// seeds the draw, and the end of a program that stopped on a broken rule.
function systeem(geheugen) {
    return {
        clock_time_get(_klok, _precisie, uit) {
            const nu = BigInt(Math.round((performance.timeOrigin + performance.now()) * 1e6));
            new DataView(geheugen().buffer).setBigUint64(uit, nu, true);
            return 0;
        },
        proc_exit(code) {
            throw new Error(`de rekenkern stopte (${code})`);
        },
    };
}

// The compiled core: as js/vooraf.js started it, or fetched here if that
// script did not run first.
async function Kern() {
    if (self.tallomatKern)
        return self.tallomatKern;
    const antwoord = await fetch(new URL('../kern.wasm', import.meta.url));
    if (!antwoord.ok)
        throw new Error(`kern.wasm: ${antwoord.status} ${antwoord.statusText}`);
    return new WebAssembly.Module(await antwoord.arrayBuffer());
}

export async function LaadKern() {
    let instantie;
    const imports = { wasi_snapshot_preview1: systeem(() => instantie.exports.memory) };
    // Made at once, in the task that draws the first exercise: the core is
    // small (a browser refuses this only for a module of megabytes).
    instantie = new WebAssembly.Instance(await Kern(), imports);
    const k = instantie.exports;
    k._initialize();

    const grootte = k.tallomat_invoer_grootte();
    const tekstOp = (adres) => {
        const bytes = new Uint8Array(k.memory.buffer, adres);
        return lezer.decode(bytes.subarray(0, bytes.indexOf(0)));
    };
    const zetInvoer = (veld, tekst) => {
        const doel = new Uint8Array(k.memory.buffer, k.tallomat_invoer(veld), grootte);
        doel.fill(0);
        doel.set(schrijver.encode(tekst).subarray(0, grootte - 1));
    };

    return {
        // For the page's other modules, which call their own part of the
        // core: its exports, a text it returned, a text written for it.
        ruw: k,
        Tekst: tekstOp,
        ZetInvoer: zetInvoer,
        NieuweOefening(maxAftrektal, maxAftrekker, cijfersNaDeKomma, eenvoudig) {
            zetInvoer(0, maxAftrektal);
            zetInvoer(1, maxAftrekker);
            zetInvoer(2, cijfersNaDeKomma);
            k.tallomat_nieuwe_oefening(eenvoudig ? 1 : 0);
        },
        Aftrektal: () => tekstOp(k.tallomat_aftrektal()),
        Aftrekker: () => tekstOp(k.tallomat_aftrekker()),
        VakZichtbaar: (kolom) => k.tallomat_vak_zichtbaar(kolom) === 1,
        ZetVak(kolom, zichtbaar, tekst) {
            zetInvoer(3, tekst);
            k.tallomat_zet_vak(kolom, zichtbaar ? 1 : 0);
        },
        Controleer: () => k.tallomat_controleer() === 1,
        NieuweReeks: () => k.tallomat_nieuwe_reeks(),
        Volgende: () => k.tallomat_volgende(),
        Punten: () => k.tallomat_punten(),
        MaxPunten: () => k.tallomat_max_punten(),
        Reeksteller: () => k.tallomat_reeksteller(),
        // The box that gets the focus after box n changed to tekst; null
        // while the core has no rule for it.
        KolomNaWijziging(kolom, tekst) {
            zetInvoer(3, tekst);
            const doel = k.tallomat_kolom_na_wijziging(kolom);
            return doel < 0 ? null : doel;
        },
    };
}
