// A new build of the site reaches the player at the next start, never in the middle of a
// level, and leaves the saves as they were. Build A is visited and played into level 2; the
// site is then replaced by build B (the same files under another build id, as the server
// rewrites them); the running page keeps A while B installs beside it; the next start (the
// tab closed, the game opened again) runs B, at level 2 with the coins won under A.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { openGame, probe, storedSettings, waitScene, waitShown, waitStoredInt } from './support.mjs';

let game;
let page;
let buildA;
const buildB = 'next-build';
before(async () => {
  game = await openGame();
  page = game.page;
});
after(async () => { if (game) await game.close(); });

// The browser's service worker versions and their states, as DevTools reports them.
const versions = new Map();
let bVersion = null;
const watchVersions = async (session) => {
  game.browser.listeners.add((m) => {
    if (m.method === 'ServiceWorker.workerVersionUpdated') for (const v of m.params.versions) versions.set(v.versionId, v);
  });
  await session.send('ServiceWorker.enable');
};

// What the page's service worker serves as the build (its cache's version.json).
const servedBuild = () => page.evaluate('fetch("version.json").then((r) => r.json()).then((v) => v.build)');
const cacheNames = () => page.evaluate('caches.keys()');

test('build A, served by its service worker, is played into level 2', async () => {
  await waitShown(page, 'AgeAcceptBtn', 60000);
  await page.evaluate('navigator.serviceWorker.ready.then(() => true)');
  // The first visit's page is not the worker's; from the next start on, pages are.
  await page.reload(60000);
  await page.waitFor('navigator.serviceWorker.controller !== null', 'the service worker to serve the page', 30000);
  buildA = await servedBuild();
  assert.match(buildA, /^[0-9a-f]{12}$/);
  assert.deepEqual((await cacheNames()).map((n) => n.endsWith('-' + buildA)), [true]);

  const accept = await waitShown(page, 'AgeAcceptBtn', 30000);
  await page.tap(accept.x, accept.y);
  const consent = await waitShown(page, 'consent:Consent', 30000);
  await page.tap(consent.x, consent.y);
  await waitScene(page, 'Level1_DonutLevel', 30000);
  const donut = await waitShown(page, 'Donut');
  const truck = await waitShown(page, 'Truck');
  await page.touchDrag(donut, truck, 24);
  const next = await waitShown(page, 'NextBtn', 20000);
  await page.tap(next.x, next.y);
  await waitScene(page, 'Level2_DogWakeLevel', 20000);
  await waitStoredInt(page, 'currentLevelKey', 2, 'level 2 to be stored');
  await page.waitFor('!Module.outwitSaves.dirty && !Module.outwitSaves.copying', 'the copy to IndexedDB', 10000);
});

test('build B installs beside the running page, which plays on with A', async () => {
  assert.ok(buildA, 'build A runs');
  game.site.rewrite = (path, body) => (path === '/sw.js' || path === '/version.json')
    ? Buffer.from(body.toString('utf8').replaceAll(buildA, buildB)) : body;
  await page.evaluate('window.outwitStillThisPage = true');
  const before = await probe(page);
  // What a browser does on its own now and then, and at each navigation.
  await page.evaluate('navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => true)');
  // Installed: waiting, or (were it to take over at once) its cache made and the install over.
  await page.waitFor('navigator.serviceWorker.getRegistration().then((r) => !r.installing && (!!r.waiting || ' +
    'caches.keys().then((names) => names.some((n) => n.endsWith(' + JSON.stringify('-' + buildB) + ')))))',
  'build B to install', 30000);
  await page.pause(1000);
  // The same page, in the same level, its game time running on; its files still A's.
  assert.equal(await servedBuild(), buildA, 'the running page is still served by build A');
  assert.equal(await page.evaluate('window.outwitStillThisPage === true'), true, 'the page was not reloaded');
  const now = await probe(page);
  assert.equal(now.scene, 'Level2_DogWakeLevel');
  assert.ok(now.time > before.time, 'game time runs on: ' + before.time + ' then ' + now.time);
  // B waits for the next start, its cache beside A's.
  assert.equal(await page.evaluate('navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)'), true);
  await watchVersions(page);
  const until = Date.now() + 10000;
  while (!(bVersion = [...versions.values()].find((v) => v.status === 'installed'))) {
    assert.ok(Date.now() < until, 'DevTools to see build B waiting: ' + JSON.stringify([...versions.values()]));
    await page.pause(100);
  }
  const names = (await cacheNames()).sort();
  assert.deepEqual(names.map((n) => n.endsWith('-' + buildA) ? 'A' : n.endsWith('-' + buildB) ? 'B' : n), ['A', 'B']);
  assert.deepEqual(page.errors, []);
});

test('the next start runs build B, with the progress made under A', async () => {
  assert.ok(buildA, 'build A runs');
  assert.ok(bVersion, 'build B waits');
  await game.browser.send('Target.closeTarget', { targetId: page.targetId });
  // With the last page of A gone, B takes over; the next start is the one after that.
  page = await game.browser.newPage();
  await watchVersions(page);
  const until = Date.now() + 30000;
  while (versions.get(bVersion.versionId).status !== 'activated') {
    assert.ok(Date.now() < until, 'build B to take over: ' + JSON.stringify([...versions.values()]));
    await page.pause(100);
  }
  await page.goto(game.site.url, 60000);
  await waitScene(page, 'Level2_DogWakeLevel', 60000).catch(async (e) => {
    throw new Error(e.message + '; the scene is ' + JSON.stringify(await probe(page)));
  });
  assert.equal(await servedBuild(), buildB);
  // Build A's cache is gone; the saves (IndexedDB) are not.
  assert.deepEqual((await cacheNames()).map((n) => n.endsWith('-' + buildB)), [true]);
  const stored = await storedSettings(page);
  assert.equal(stored.values.currentLevelKey.int, 2);
  assert.equal(stored.values.coinsAvailable.int, 55);
  const coins = await waitShown(page, 'HUD/TopBar/CoinBar/Text');
  assert.ok(coins);
  assert.equal((await probe(page, 'HUD/TopBar/CoinBar/Text')).text, '55');
  assert.deepEqual(page.errors, []);
});
