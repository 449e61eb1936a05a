// SPDX-License-Identifier: GPL-3.0-or-later
// The core travels inside the start module, so a start module that is
// missing or broken leaves no script of its own to say so. The page's
// modules run in the order the page names them: by now the start module has
// run, if it could, and left what became of it.

const start = self.tallomatStart;
if (!start?.gestart) {
    const reden = start?.fout ?? new Error('js/start.js kon niet worden geladen');
    document.getElementById('scherm').hidden = true;
    document.getElementById('KernfoutReden').textContent = `(${reden?.message ?? reden})`;
    document.getElementById('Kernfout').hidden = false;
}
