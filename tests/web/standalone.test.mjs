// Installed on a phone's home screen, the game runs in a window of its own (display-mode:
// standalone) and asks for portrait; in a browser tab it does not ask (a tab cannot lock
// the screen). The browser's lock is watched from before the page's scripts run; this
// headless browser then refuses it, as a phone's does in a tab, and the game plays on.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { Browser } from './devtools.mjs';
import { serveSite } from './site-server.mjs';
import { SITE, waitShown } from './support.mjs';

const WATCH_LOCK = 'window.outwitLocks = []; { const lock = ScreenOrientation.prototype.lock; ' +
  'ScreenOrientation.prototype.lock = function (o) { window.outwitLocks.push(o); return lock.call(this, o); }; }';

for (const { where, standalone, locks } of [
  { where: 'installed, in its own window', standalone: true, locks: ['portrait'] },
  { where: 'in a browser tab', standalone: false, locks: [] },
]) {
  test('the page asks for portrait ' + (standalone ? 'when' : 'not when') + ' it runs ' + where, async () => {
    const site = await serveSite(SITE);
    const browser = await Browser.launch({ app: standalone ? site.url : null });
    try {
      const page = standalone ? await browser.appPage() : await browser.newPage();
      await page.emulatePhone();
      await page.send('Page.addScriptToEvaluateOnNewDocument', { source: WATCH_LOCK });
      await page.goto(site.url, 60000);
      assert.equal(await page.evaluate('matchMedia("(display-mode: standalone)").matches'), standalone);
      await waitShown(page, 'AgeAcceptBtn', 60000);
      assert.deepEqual(await page.evaluate('window.outwitLocks'), locks);
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close();
      await site.close();
    }
  });
}
