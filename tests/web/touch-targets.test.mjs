// Every target a player must touch, measured on an emulated phone (412 x 915 CSS px at
// 2.625): what each level's solve script presses (a tap, a hold, the start of a drag, a pinch),
// as the level starts, against 48 CSS px (about 9 mm). The page measures by the game's own
// rule, the native touch test's too (src/scenes/TouchReach.h): at the point a finger presses,
// how far across and up a press still goes to the same object, touch outsets and colliders
// included. A drag's drop target is not measured: the level judges a drop (colliders meeting,
// a swipe's way), not the finger's hit test. A target not shown yet as the level starts, or
// under another object then, is said and left to the native test, which measures each target
// by the same rule at the moment the script presses it (tests/scenes/LevelTouchTest.cpp). The
// ones known to be smaller are listed below with their reason; any other small target fails
// the test (a listed one that has grown is only said).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { openGame, probe, shot, waitScene, waitShown } from './support.mjs';

const SMALLEST = 48;
// Ten letter keys share a row of the phone's 412 px, 41 px each at most, as on the phone's
// own keyboard: across, a letter key need only take its whole pitch (104 reference px); up,
// a finger's height. The native touch test has the same rule.
const LETTER_KEY_ACROSS = 104 * 412 / 1080 - 1;
const isLetterKey = (name) => /^Key_[A-Z]$/.test(name);
// Level -> targets still under 48 CSS px on this phone as the level starts, each with why.
const KNOWN_SMALL = {
  "Level58": {
    "Plate": 'under the food as the level starts, and not draggable before the food is eaten; ' +
      'uncovered, when it is dragged, it is a finger wide',
  },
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
  const takenElsewhere = [];
  let smallest = null;  // the smallest target judged against 48 CSS px and not listed, for the log
  let letterKeys = null;  // the narrowest letter key: under 48 across by the rule above
  // The keyboards on the phone, for a person to look at.
  const shots = { Level5_RainBow: 'phone-letter-keys.png', Level16_SafeCode: 'phone-safe-keys.png' };
  for (let n = 1; n <= count; ++n) {
    await page.goto(game.site.url + '?level=' + n);
    await page.waitFor('Module.outwitSession && ' + "JSON.parse(Module.ccall('outwit_web_probe', 'string', " +
      "['number', 'string'], [Module.outwitSession, ''])).scene !== 'Splash'", 'level ' + n, 60000);
    await page.pause(1500);  // the level's opening moves
    const answer = await probe(page, 'solve:targets');
    if (shots[answer.scene]) await page.screenshot(shot(shots[answer.scene]));
    for (const target of answer.targets) {
      if (!target.size) {
        unmeasured.push(answer.scene + ': ' + target.name + (target.active === false ? ' (not shown yet)' :
          target.takenBy === null ? ' (nothing takes a press there yet)' : ''));
        continue;
      }
      const [w, h] = target.size;
      // Under something else (a cover the trick lifts, the earth that turns with its moon):
      // what was measured is that other object.
      if (target.takenBy !== target.name) {
        takenElsewhere.push(answer.scene + ': ' + target.name + ' (taken by ' + target.takenBy + ')');
        continue;
      }
      const across = isLetterKey(target.name) ? LETTER_KEY_ACROSS : SMALLEST;
      const listed = Object.hasOwn(KNOWN_SMALL[answer.scene] || {}, target.name);
      if (across !== SMALLEST && (!letterKeys || w < letterKeys.w)) letterKeys = { w, h };
      if (across === SMALLEST && !listed && (!smallest || Math.min(w, h) < smallest.side))
        smallest = { side: Math.min(w, h), what: answer.scene + ': ' + target.name + ' ' + w.toFixed(0) + ' x ' + h.toFixed(0) };
      if (w < across || h < SMALLEST) {
        (small[answer.scene] ||= []).push(target.name + ' ' + w.toFixed(0) + ' x ' + h.toFixed(0));
      }
    }
  }
  t.diagnostic('targets under ' + SMALLEST + ' CSS px: ' + JSON.stringify(small));
  t.diagnostic('letter keys, their pitch across: ' + (letterKeys && letterKeys.w.toFixed(0) + ' x ' +
    letterKeys.h.toFixed(0)));
  t.diagnostic('the smallest but the letter keys and the listed ones: ' + (smallest && smallest.what));
  t.diagnostic('targets not measured as the level starts: ' + JSON.stringify(unmeasured));
  t.diagnostic('targets whose press goes to another object (a parent button, a cover): ' +
    JSON.stringify(takenElsewhere));
  const names = (list) => [...new Set(list.map((s) => s.replace(/ \d+ x \d+$/, '')))].sort();
  const found = Object.fromEntries(Object.entries(small).map(([k, v]) => [k, names(v)]));
  // A listed target that has grown is good news, said here: take it off the list.
  const grown = Object.entries(KNOWN_SMALL).flatMap(([level, why]) =>
    Object.keys(why).filter((name) => !(found[level] || []).includes(name)).map((name) => level + ': ' + name));
  if (grown.length) t.diagnostic('listed as small but now large enough: ' + grown.join(', '));
  const fresh = Object.entries(found).flatMap(([level, list]) =>
    list.filter((name) => !Object.hasOwn(KNOWN_SMALL[level] || {}, name)).map((name) => level + ': ' + name));
  assert.deepEqual(fresh, [], 'targets under ' + SMALLEST + ' CSS px on the phone');
});
