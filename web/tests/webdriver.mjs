// SPDX-License-Identifier: GPL-3.0-or-later
// Just enough of classic WebDriver over HTTP to drive WebKitGTK's
// MiniBrowser: a session, navigation, scripts and input actions.

export class WebDriver {
    constructor(basis) {
        this.basis = basis;
        this.sessie = null;
    }

    async vraag(methode, pad, lichaam) {
        const antwoord = await fetch(this.basis + pad, {
            method: methode,
            headers: { 'Content-Type': 'application/json; charset=utf-8' },
            body: lichaam === undefined ? undefined : JSON.stringify(lichaam),
        });
        const json = await antwoord.json();
        if (!antwoord.ok)
            throw new Error(`WebDriver ${methode} ${pad}: ${json.value?.error}: ${json.value?.message}`);
        return json.value;
    }

    sessieVraag(methode, pad, lichaam) {
        return this.vraag(methode, `/session/${this.sessie}${pad}`, lichaam);
    }

    async start(mogelijkheden) {
        const waarde = await this.vraag('POST', '/session', { capabilities: { alwaysMatch: mogelijkheden } });
        this.sessie = waarde.sessionId;
    }

    ga(url) { return this.sessieVraag('POST', '/url', { url }); }

    voerUit(script, args = []) { return this.sessieVraag('POST', '/execute/sync', { script, args }); }

    handelingen(bronnen) { return this.sessieVraag('POST', '/actions', { actions: bronnen }); }

    laatLos() { return this.sessieVraag('DELETE', '/actions'); }

    async stop() {
        if (this.sessie)
            await this.sessieVraag('DELETE', '').catch(() => {});
        this.sessie = null;
    }
}
