// The saves in the browser keep the desktop's rules: a stored file that does not parse is set
// aside and the backup read, and the player is told, on the console and on screen.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';

import { openGame, shot, waitScene, waitShown } from './support.mjs';

let game;
after(async () => { if (game) await game.close(); });

test('a settings file that does not parse is mended from its backup and said on screen', async () => {
  game = await openGame();
  const page = game.page;
  const accept = await waitShown(page, 'AgeAcceptBtn');
  await page.pause(500);
  await page.mouseClick(accept.x, accept.y);
  const consent = await waitShown(page, 'consent:Consent');
  await page.mouseClick(consent.x, consent.y);
  await waitScene(page, 'Level1_DonutLevel');
  await page.waitFor('(() => { try { FS.stat("/outwit/settings.json.bak"); return true; } catch (e) { return false; } })()',
    'a backup of the settings', 20000);
  // The stored file is spoilt (as a failing disk or a hand edit would), and copied to IndexedDB.
  await page.evaluate('FS.writeFile("/outwit/settings.json", "{ not json"); Module.outwitSaveNow(); true');
  await page.waitFor('!Module.outwitSaves.copying && !Module.outwitSaves.dirty', 'the copy', 10000);
  await page.pause(300);
  const errorsBefore = page.errors.length;
  await page.reload();
  // The gate was answered: the backup holds it, so the game goes on to the level.
  await waitScene(page, 'Level1_DonutLevel', 30000);
  await page.waitFor('!document.getElementById("notice").hidden', 'the notice on screen', 10000);
  const text = await page.evaluate('document.getElementById("notice").textContent');
  assert.match(text, /settings\.json/);
  const said = page.errors.slice(errorsBefore);
  assert.ok(said.some((e) => /settings\.json/.test(e)), 'said on the console: ' + JSON.stringify(said));
  await page.screenshot(shot('mended-settings.png'));
});
