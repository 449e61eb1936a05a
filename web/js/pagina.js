// SPDX-License-Identifier: GPL-3.0-or-later
// The drill on the page: draws what the core decides and keeps the focus.

const WIT = 'rgb(255, 255, 255)';
const GROEN = 'rgb(0, 128, 0)';
const ROOD = 'rgb(255, 0, 0)';
const KOLOMMEN = 11;

const $ = (id) => document.getElementById(id);
const vak = (n) => $(`Tot${n}`);

// The drill on `kern`; what it returns is what the page's other parts (the
// session, the help, the information panel) ask of it.
export function Drill(kern) {
    let actieveKolom = KOLOMMEN;
    let enterNeer = false;

    const zichtbaar = (n) => !vak(n).hidden;

    function ZetAchtergrond(kleur) {
        for (let n = 1; n <= KOLOMMEN; ++n)
            vak(n).style.backgroundColor = kleur;
    }

    function FocusKolom(n) {
        actieveKolom = n;
        vak(n).focus({ preventScroll: true });
    }

    function ToonPunten() {
        $('Label6').textContent = String(kern.Punten());
        $('Label8').textContent = String(kern.MaxPunten());
        $('Reeksteller').textContent = String(kern.Reeksteller());
    }

    function StuurRij() {
        for (let n = 1; n <= KOLOMMEN; ++n)
            kern.ZetVak(n, zichtbaar(n), vak(n).value);
    }

    function WisVerschil() {
        for (let n = 1; n <= KOLOMMEN; ++n)
            if (zichtbaar(n))
                vak(n).value = '';
        ZetAchtergrond(WIT);
        vak(KOLOMMEN).hidden = false;
        FocusKolom(KOLOMMEN);
    }

    function NieuweOefening() {
        $('Hulpje').hidden = true;
        $('HulpjePijL').hidden = true;
        kern.NieuweOefening($('MaximumAftrektal').value, $('MaximumAftrekker').value,
            $('CijfersNaDeKomma').value, $('EenvoudigVinkje').checked);
        $('AftrektalDisplay').textContent = kern.Aftrektal();
        $('AftrekkerDisplay').textContent = kern.Aftrekker();
        for (let n = 1; n < KOLOMMEN; ++n)
            vak(n).hidden = !kern.VakZichtbaar(n);
        WisVerschil();
        ToonPunten();
    }

    function NieuweReeks() {
        kern.NieuweReeks();
        ToonPunten();
    }

    function ControleerNeer() {
        StuurRij();
        ZetAchtergrond(kern.Controleer() ? GROEN : ROOD);
        $('VolgendeOefening').hidden = false;
        FocusKolom(actieveKolom);
    }

    function ControleerOp() {
        ZetAchtergrond(WIT);
        FocusKolom(actieveKolom);
    }

    function VolgendeOefening() {
        $('VolgendeOefening').hidden = true;
        ZetAchtergrond(WIT);
        kern.Volgende();
        NieuweOefening();
    }

    // One handler for the eleven boxes: the core says where the focus goes.
    function VakGewijzigd(n) {
        StuurRij();
        const doel = kern.KolomNaWijziging(n, vak(n).value);
        if (doel !== null)
            FocusKolom(doel);
    }

    for (let n = 1; n <= KOLOMMEN; ++n) {
        vak(n).addEventListener('input', () => VakGewijzigd(n));
        vak(n).addEventListener('focus', () => { actieveKolom = n; });
        vak(n).addEventListener('keydown', (e) => {
            if (e.key !== 'Enter')
                return;
            e.preventDefault();
            if (e.ctrlKey) {
                if (!$('VolgendeOefening').hidden)
                    VolgendeOefening();
            } else if (!enterNeer) {
                // A held key repeats its key-down: one press is one check.
                enterNeer = true;
                ControleerNeer();
            }
        });
        vak(n).addEventListener('keyup', (e) => {
            if (e.key === 'Enter' && enterNeer) {
                enterNeer = false;
                ControleerOp();
            }
        });
    }

    // CONTROLEER shows the verdict while it is held, by mouse, finger or pen;
    // the button never takes the focus from the answer row.
    const kontroleer = $('Kontroleer');
    let ingedrukt = null;
    kontroleer.addEventListener('pointerdown', (e) => {
        if (e.button !== 0 || ingedrukt !== null)
            return;
        e.preventDefault();
        ingedrukt = e.pointerId;
        kontroleer.setPointerCapture?.(e.pointerId);
        ControleerNeer();
    });
    const loslaten = (e) => {
        if (e.pointerId !== ingedrukt)
            return;
        ingedrukt = null;
        ControleerOp();
    };
    kontroleer.addEventListener('pointerup', loslaten);
    kontroleer.addEventListener('pointercancel', loslaten);
    kontroleer.addEventListener('contextmenu', (e) => e.preventDefault());

    const volgende = $('VolgendeOefening');
    volgende.addEventListener('pointerdown', (e) => e.preventDefault());
    volgende.addEventListener('click', VolgendeOefening);

    // A page cannot close itself: STOP ends the drill and offers a new one.
    $('Image4').addEventListener('click', () => {
        $('scherm').hidden = true;
        $('Einde').hidden = false;
        $('Opnieuw').focus();
    });
    $('Opnieuw').addEventListener('click', () => {
        $('Einde').hidden = true;
        $('scherm').hidden = false;
        $('VolgendeOefening').hidden = false;
        NieuweOefening();
        NieuweReeks();
    });

    NieuweReeks();
    NieuweOefening();
    return { NieuweOefening, NieuweReeks, ControleerNeer, ControleerOp, FocusKolom, ActieveKolom: () => actieveKolom };
}
