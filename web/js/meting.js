// SPDX-License-Identifier: GPL-3.0-or-later
// Marks the moment the first exercise is ready for typing (the focus in the
// rightmost box), for scripts/webmeting.sh to read from the page's timeline.

const VAK = 'Tot11';
document.addEventListener('focusin', function merk(e) {
    if (e.target.id !== VAK)
        return;
    performance.mark('tallomat-klaar');
    document.removeEventListener('focusin', merk);
});
