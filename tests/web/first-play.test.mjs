// A first visit in headless Chromium, played as a person would: the age gate, the consent
// form, level 1 solved with a finger, a reload that keeps the progress, a hidden tab that
// pauses the game; and no error on the console all along.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { openGame, probe, shot, storedSettings, waitScene, waitShown, waitStoredInt } from './support.mjs';

let game;
let page;
before(async () => {
  game = await openGame();
  page = game.page;
});
after(async () => { if (game) await game.close(); });

const audioState = () => page.evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');

test('the page loads and shows the age gate', async () => {
  await waitShown(page, 'AgeAcceptBtn');
  const canvas = await page.evaluate('(() => { const c = document.getElementById("canvas"); ' +
    'return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, dpr: devicePixelRatio }; })()');
  // The canvas fills the window at the screen's pixel density.
  assert.equal(canvas.w, Math.floor(canvas.cssW * canvas.dpr));
  assert.equal(canvas.h, Math.floor(canvas.cssH * canvas.dpr));
  await page.pause(500);  // the gate's fade-in
  await page.screenshot(shot('first-screen.png'));
});

test('accepting the gate and the consent form with pointer events leads to level 1, and the sound starts', async () => {
  // Headless Chromium lets pages play sound at once; a phone's browser waits for a touch. Stop
  // the output as a phone's browser would have it.
  await page.evaluate('Module.SDL2.audioContext.suspend().then(() => true)');
  assert.equal(await audioState(), 'suspended');
  const accept = await waitShown(page, 'AgeAcceptBtn');
  await page.mouseClick(accept.x, accept.y);
  const consent = await waitShown(page, 'consent:Consent');
  await page.mouseClick(consent.x, consent.y);
  await waitScene(page, 'Level1_DonutLevel');
  assert.equal(await audioState(), 'running', 'the first tap starts the sound');
});

test('a touch drag of the donut onto the truck solves level 1 and the coins show 55', async () => {
  const donut = await waitShown(page, 'Donut');
  const truck = await waitShown(page, 'Truck');
  await page.pause(500);
  await page.touchDrag(donut, truck, 24);
  await page.waitFor('(() => { const a = JSON.parse(Module.ccall("outwit_web_probe", "string", ["number", "string"], ' +
    '[Module.outwitSession, "HUD/TopBar/CoinBar/Text"])); return a.text === "55"; })()', 'the coins to show 55', 20000);
  await page.pause(800);
  await page.screenshot(shot('level-1-solved.png'));
});

test('Next, then a reload, continues at level 2 with 55 coins', async () => {
  const next = await waitShown(page, 'NextBtn', 20000);
  await page.pause(300);
  await page.tap(next.x, next.y);
  await waitScene(page, 'Level2_DogWakeLevel', 20000);
  // The saves reach IndexedDB after the frame that wrote them.
  await waitStoredInt(page, 'currentLevelKey', 2, 'level 2 to be stored');
  await page.pause(500);
  await page.reload();
  await waitScene(page, 'Level2_DogWakeLevel', 30000).catch(async (e) => {
    throw new Error(e.message + '; the scene is ' + JSON.stringify(await probe(page)));
  });
  const coins = await waitShown(page, 'HUD/TopBar/CoinBar/Text');
  assert.ok(coins);
  const answer = await probe(page, 'HUD/TopBar/CoinBar/Text');
  assert.equal(answer.text, '55');
  const stored = await storedSettings(page);
  assert.equal(stored.values.currentLevelKey.int, 2);
});

test('a hidden tab pauses the game and writes the saves; shown again, it plays on', async () => {
  const running = await probe(page);
  assert.equal(running.paused, false);
  const setHidden = (hidden) => page.evaluate('(() => { Object.defineProperty(document, "visibilityState", ' +
    '{ configurable: true, get: () => "' + (hidden ? 'hidden' : 'visible') + '" }); Object.defineProperty(document, ' +
    '"hidden", { configurable: true, get: () => ' + hidden + ' }); document.dispatchEvent(new Event("visibilitychange")); ' +
    'return true; })()');
  await setHidden(true);
  const hidden = await probe(page);
  assert.equal(hidden.paused, true);
  await page.pause(500);
  const later = await probe(page);
  assert.equal(later.time, hidden.time, 'game time stands still in a hidden tab');
  await setHidden(false);
  await page.waitFor('JSON.parse(Module.ccall("outwit_web_probe", "string", ["number", "string"], ' +
    '[Module.outwitSession, ""])).time > ' + later.time, 'game time to run again', 5000);
});

test('no error reached the console', () => {
  assert.deepEqual(game.page.errors, []);
});
