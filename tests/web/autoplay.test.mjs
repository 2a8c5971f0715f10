// The game's headless autoplay, run inside the page (?autoplay&headless): every level of the
// list solved by its solve script through the game's own input path, in the browser.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';

import { openGame, shot } from './support.mjs';

let game;
after(async () => { if (game) await game.close(); });

test('the autoplay inside the page solves every level', async (t) => {
  game = await openGame({ query: '?autoplay&headless' });
  const summary = await game.page.waitForConsole(/^autoplay: \d+ solved/, 'the autoplay summary', 600000);
  await game.page.waitFor('Module.outwitStatus !== undefined', 'the run to end', 10000);
  const took = await game.page.evaluate('[Module.outwitGameSeconds, (performance.now() - Module.outwitStartMs) / 1000]');
  t.diagnostic(summary + '; ' + took[0].toFixed(0) + ' s of game time in ' + took[1].toFixed(1) + ' s');
  await game.page.screenshot(shot('autoplay-end.png'));
  const failures = game.page.console.filter((c) => /: failed/.test(c.text)).map((c) => c.text);
  assert.deepEqual(failures, []);
  const [, solved, failed] = summary.match(/^autoplay: (\d+) solved, (\d+) failed/);
  assert.equal(Number(failed), 0);
  // Every level of the list (71 when this was written) reported its own line.
  assert.equal(Number(solved), game.page.console.filter((c) => /^level \d+ .*: solved/.test(c.text)).length);
  assert.ok(Number(solved) >= 71, summary);
  assert.equal(await game.page.evaluate('Module.outwitStatus'), 0);
  assert.deepEqual(game.page.errors, []);
});
