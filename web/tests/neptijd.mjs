// SPDX-License-Identifier: GPL-3.0-or-later
// A clock of the test's own, put into the page before the step that starts
// a timer: Date.now, setTimeout and setInterval answer to window.Neptijd(ms),
// which moves time on and runs what falls due, in order. The page's code is
// left as it is; only its clock is the test's. Timers of less than a tenth
// of a second stay the browser's: a driver's own polling uses them (WebKit's
// re-arms one at 0 ms, which a fake clock would run for ever).

export function InstalleerNeptijd() {
    if (window.Neptijd)
        return true;
    let nu = Date.now();
    let volgend = 1;
    const timers = new Map();
    // Bound: a browser's timer functions refuse to run as another object's.
    const echt = { setTimeout: setTimeout.bind(window), setInterval: setInterval.bind(window),
        clearTimeout: clearTimeout.bind(window), clearInterval: clearInterval.bind(window) };
    const KORT = 100;
    const zet = (f, ms, elke, args) => {
        if ((Number(ms) || 0) < KORT)
            return -(elke ? echt.setInterval(f, ms, ...args) : echt.setTimeout(f, ms, ...args));
        const id = volgend++;
        timers.set(id, { f, args, op: nu + Math.max(0, Number(ms) || 0), elke });
        return id;
    };
    Date.now = () => nu;
    window.setTimeout = (f, ms, ...args) => zet(f, ms, 0, args);
    window.setInterval = (f, ms, ...args) => zet(f, ms, Math.max(1, Number(ms) || 0), args);
    window.clearTimeout = (id) => (id < 0 ? echt.clearTimeout(-id) : timers.delete(id));
    window.clearInterval = (id) => (id < 0 ? echt.clearInterval(-id) : timers.delete(id));
    window.Neptijd = (ms) => {
        const eind = nu + ms;
        for (;;) {
            let eerst = null;
            for (const [id, t] of timers)
                if (t.op <= eind && (eerst === null || t.op < eerst[1].op))
                    eerst = [id, t];
            if (eerst === null)
                break;
            const [id, t] = eerst;
            nu = t.op;
            if (t.elke)
                t.op += t.elke;
            else
                timers.delete(id);
            t.f(...t.args);
        }
        nu = eind;
        return true;
    };
    return true;
}
