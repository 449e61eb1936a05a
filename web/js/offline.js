// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the page's files to the worker that keeps them for use without a
// network. Browsers offer workers only over HTTPS or on this computer; the
// page works without one, so a refusal is no fault.

if ('serviceWorker' in navigator) {
    addEventListener('load', () => {
        navigator.serviceWorker.register(new URL('../sw.js', import.meta.url)).catch(() => {});
    });
}
