// Every target a player must touch, measured on an emulated phone (412 x 915 CSS px at
// 2.625): each level's solve-script targets, as the level starts, against 48 CSS px (about
// 9 mm). The ones known to be smaller are listed below until their levels are changed; any
// other small target fails the test (a listed one that has grown is only said).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { openGame, probe, waitScene, waitShown } from './support.mjs';

const SMALLEST = 48;
// Level -> its targets found under 48 CSS px on this phone when the test was written, to be
// made larger in the levels (and taken off this list). Some are points of a swipe or a drop
// rather than things to hit (the lane marks of Level39), some colliders smaller than their
// pictures (Level41): each level's owner judges.
const KNOWN_SMALL = {
  "Level5_RainBow": ["Key_A", "Key_B", "Key_I", "Key_N", "Key_O", "Key_R", "Key_W"],  // 36 x 44 CSS px
  "Level13_SnowMan": ["Key_A", "Key_M", "Key_N", "Key_O", "Key_S", "Key_W"],  // 36 x 44 CSS px
  "Level16_SafeCode": ["Key_2", "Key_3", "Key_4", "Key_8", "SubmitBtn"],  // 69 x 42 CSS px
  "Level23_BalloonSize": ["Choose3"],  // 46 x 46 CSS px
  "Level37": ["Everything"],  // 134 x 42 CSS px
  "Level39_FeedDog": ["LaneMarkDown", "LaneMarkMid", "LaneMarkUp"],  // 4 x 4 CSS px
  "Level41_GrandKids": ["Kid1", "Kid2", "Kid3", "Woman"],  // 15 x 15, 16 x 16 CSS px
  "Level47": ["CrazyWord"],  // 95 x 42 CSS px
  "Level48_Penguin": ["FridgeBtn"],  // 29 x 67 CSS px
  "Level51_BlackGoat": ["BlackWord"],  // 88 x 42 CSS px
  "Level67_TurnOnTv": ["Plug"],  // 46 x 61 CSS px
};

let game;
before(async () => { game = await openGame({ phone: { width: 412, height: 915, dpr: 2.625 } }); });
after(async () => { if (game) await game.close(); });

test('every solve-script target is at least 48 CSS px on the phone', async (t) => {
  const page = game.page;
  // A returning player: the gate and the consent form answered once for this origin.
  const accept = await waitShown(page, 'AgeAcceptBtn', 60000);
  await page.pause(1000);  // the gate's opening
  await page.tap(accept.x, accept.y);
  const consent = await waitShown(page, 'consent:Consent');
  await page.tap(consent.x, consent.y);
  await waitScene(page, 'Level1_DonutLevel', 60000);
  const count = (await probe(page)).levelCount;
  const small = {};
  const unmeasured = [];
  for (let n = 1; n <= count; ++n) {
    await page.goto(game.site.url + '?level=' + n);
    await page.waitFor('Module.outwitSession && ' + "JSON.parse(Module.ccall('outwit_web_probe', 'string', " +
      "['number', 'string'], [Module.outwitSession, ''])).scene !== 'Splash'", 'level ' + n, 60000);
    await page.pause(1500);  // the level's opening moves
    const answer = await probe(page, 'solve:targets');
    for (const target of answer.targets) {
      if (!target.size) { unmeasured.push(answer.scene + ': ' + target.name); continue; }
      const [w, h] = target.size;
      if (Math.min(w, h) < SMALLEST) {
        (small[answer.scene] ||= []).push(target.name + ' ' + w.toFixed(0) + ' x ' + h.toFixed(0));
      }
    }
  }
  t.diagnostic('targets under ' + SMALLEST + ' CSS px: ' + JSON.stringify(small));
  t.diagnostic('targets not measured (not there as the level starts, or no shape): ' + unmeasured.length);
  const names = (list) => [...new Set(list.map((s) => s.replace(/ \d+ x \d+$/, '')))].sort();
  const found = Object.fromEntries(Object.entries(small).map(([k, v]) => [k, names(v)]));
  // A listed target that has grown is good news, said here: take it off the list.
  const grown = Object.entries(KNOWN_SMALL).flatMap(([level, list]) =>
    list.filter((name) => !(found[level] || []).includes(name)).map((name) => level + ': ' + name));
  if (grown.length) t.diagnostic('listed as small but now large enough: ' + grown.join(', '));
  const fresh = Object.entries(found).flatMap(([level, list]) =>
    list.filter((name) => !(KNOWN_SMALL[level] || []).includes(name)).map((name) => level + ': ' + name));
  assert.deepEqual(fresh, [], 'targets under ' + SMALLEST + ' CSS px on the phone');
});
