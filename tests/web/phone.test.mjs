// The web build as a phone app, on an emulated phone (412 x 915 CSS px at 2.625, touch, the
// CPU four times slower): installable, offline after one visit with its saves, Back closes
// what is open, the safe area reaches the game, the settings say how lasting the storage is,
// a storage error is said on screen while the game plays on.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { openGame, probe, shot, storedSettings, waitScene, waitShown, waitStoredInt } from './support.mjs';

const PHONE = { width: 412, height: 915, dpr: 2.625, cpuSlowdown: 4 };
let game;
let page;
before(async () => {
  game = await openGame({ phone: PHONE });
  page = game.page;
});
after(async () => { if (game) await game.close(); });

test('the browser finds the page installable and reads the manifest as meant', async () => {
  await waitShown(page, 'AgeAcceptBtn', 60000);
  await page.evaluate('navigator.serviceWorker.ready.then(() => true)');
  const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await page.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const m = JSON.parse(manifest.data);
  assert.equal(m.name, 'Outwit');
  assert.equal(m.display, 'standalone');
  assert.equal(m.orientation, 'portrait');
  const sizes = m.icons.map((i) => i.sizes + ' ' + i.purpose).sort();
  assert.deepEqual(sizes, ['192x192 any', '512x512 any', '512x512 maskable']);
  await page.screenshot(shot('phone-age-gate.png'));
});

test('after one visit the game starts and plays with the network off, saves included', async () => {
  // The first visit's page is not yet the service worker's: the next start is.
  await page.reload(60000);
  await page.waitFor('navigator.serviceWorker.controller !== null', 'the service worker to serve the page', 30000);
  await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1,
    uploadThroughput: -1 });
  try {
    await page.reload(60000);
    const accept = await waitShown(page, 'AgeAcceptBtn', 60000);
    await page.pause(1000);  // the gate's opening, on a slow phone
    await page.tap(accept.x, accept.y);
    const consent = await waitShown(page, 'consent:Consent', 30000);
    await page.pause(500);
    await page.tap(consent.x, consent.y);
    await waitScene(page, 'Level1_DonutLevel', 60000);
    await waitStoredInt(page, 'AgePanelPuzzle', 1, 'the answer to be stored');
    await page.pause(1000);  // one copy to IndexedDB
    await page.reload(60000);
    // Answered once, offline: the gate is not asked again.
    await waitScene(page, 'Level1_DonutLevel', 60000);
    assert.equal((await storedSettings(page)).values.AgePanelPuzzle.int, 1);
  } finally {
    await page.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1,
      uploadThroughput: -1 });
  }
  await waitShown(page, 'Donut', 30000);
  await page.pause(1500);
  await page.screenshot(shot('phone-level-1.png'));
});

test('the settings say whether the browser keeps the progress for good', async () => {
  const settings = await waitShown(page, 'SettingsBtn', 30000);
  await page.tap(settings.x, settings.y);
  await waitShown(page, 'SettingPanel', 10000);
  const note = await probe(page, 'StorageNote');
  assert.ok(note.found, 'a storage line in the settings');
  assert.match(note.text, /^Progress is kept in this browser/);
  await page.pause(1500);
  await page.screenshot(shot('phone-settings.png'));
});

test("the phone's Back closes the open panel and stays in the game", async () => {
  const before = await page.evaluate('location.href');
  await page.evaluate('history.back(); true');
  await page.waitFor('!' + "JSON.parse(Module.ccall('outwit_web_probe', 'string', ['number', 'string'], " +
    "[Module.outwitSession, 'SettingPanel'])).active", 'the settings to close', 10000);
  assert.equal(await page.evaluate('location.href'), before);
  assert.equal((await probe(page)).scene, 'Level1_DonutLevel');
});

test("the screen's safe-area insets become the game's safe area", async () => {
  // Insets within the bars above and below the letterboxed picture cost the game nothing.
  const inset = (top, bottom) => page.evaluate('(() => { const el = document.getElementById("safe-area"); ' +
    'el.style.top = "' + top + 'px"; el.style.bottom = "' + bottom + 'px"; dispatchEvent(new Event("resize")); ' +
    'return true; })()');
  await inset(20, 10);
  assert.deepEqual((await probe(page)).safeArea, [0, 0, 1080, 1920]);
  // A notch and a home bar that reach into it (this phone is taller than the game's 9:16).
  await inset(160, 140);
  const answer = await probe(page);
  const [, y, , h] = answer.safeArea;
  assert.ok(y > 0, 'the bottom inset reaches the game: ' + JSON.stringify(answer.safeArea));
  assert.ok(1920 - y - h > y, 'the top inset is the larger: ' + JSON.stringify(answer.safeArea));
});

test('level 1 solved with a finger on the phone shows its end screen', async () => {
  const donut = await waitShown(page, 'Donut', 20000);
  const truck = await waitShown(page, 'Truck', 20000);
  await page.touchDrag(donut, truck, 24);
  await waitShown(page, 'NextBtn', 30000);
  await page.pause(2500);  // the coins' flight and the card's arrival, on a slow phone
  await page.screenshot(shot('phone-end-screen.png'));
});

test('a storage error is said on screen and the game plays on', async () => {
  await page.evaluate('IDBFS.reconcile = (src, dst, done) => done(new DOMException("quota exceeded", ' +
    '"QuotaExceededError")); true');
  // The player switches to another app: the game saves at once, and the copy fails.
  const setHidden = (hidden) => page.evaluate('(() => { Object.defineProperty(document, "visibilityState", ' +
    '{ configurable: true, get: () => "' + (hidden ? 'hidden' : 'visible') + '" }); Object.defineProperty(document, ' +
    '"hidden", { configurable: true, get: () => ' + hidden + ' }); document.dispatchEvent(new Event("visibilitychange")); ' +
    'return true; })()');
  await setHidden(true);
  await page.pause(300);
  await setHidden(false);
  await page.waitFor('!document.getElementById("notice").hidden', 'the notice', 10000).catch(async (e) => {
    throw new Error(e.message + '; saves ' + JSON.stringify(await page.evaluate('Module.outwitSaves')));
  });
  const text = await page.evaluate('document.getElementById("notice").textContent');
  assert.match(text, /could not be saved/);
  // Back from the other app the app-open ad may show; the game runs its frames all along.
  const before = await probe(page);
  await page.waitFor('JSON.parse(Module.ccall("outwit_web_probe", "string", ["number", "string"], ' +
    '[Module.outwitSession, ""])).frames > ' + (before.frames + 30), 'the game to play on', 10000);
  assert.equal((await probe(page)).scene, before.scene);
  // Said on the console too: the one error this test expects.
  const expected = page.errors.filter((e) => /could not be saved/.test(e));
  assert.equal(expected.length, 1);
  assert.deepEqual(page.errors.filter((e) => !/could not be saved/.test(e)), []);
});
