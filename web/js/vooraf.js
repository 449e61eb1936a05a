// SPDX-License-Identifier: GPL-3.0-or-later
// A classic script, run as soon as it arrives: the page's modules wait until
// the whole page is read and their imports are in, and the core fetched and
// compiled only then kept the first exercise some 15 ms behind a page
// without it (scripts/webmeting.sh). Classic, it cannot export: it leaves
// the compiled core where js/kern.js looks first.

self.tallomatKern = fetch('kern.wasm')
    .then((antwoord) => {
        if (!antwoord.ok)
            throw new Error(`kern.wasm: ${antwoord.status} ${antwoord.statusText}`);
        return antwoord.arrayBuffer();
    })
    .then((bytes) => new WebAssembly.Module(bytes));
// A failure is the drill's to report, when it asks.
self.tallomatKern.catch(() => {});
