// Backing up and restoring progress in the browser, played as a person would: Back up shows
// the code (and downloads it), Restore asks for a code in the browser's own box and puts it
// in on a second press, back at the level and the coins the code was made at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { openGame, probe, storedSettings, waitScene, waitShown, waitStoredInt } from './support.mjs';

let game;
let page;
before(async () => {
  game = await openGame();
  page = game.page;
});
after(async () => { if (game) await game.close(); });

// A press the game did not take yet (a slow frame, a button still growing in) is made again,
// as a player would, until what it should do shows; at most five times.
const pressUntil = async (name, done) => {
  for (let i = 0; i < 5; ++i) {
    await press(name);
    for (let t = 0; t < 20; ++t) {
      if (await done()) return;
      await page.pause(100);
    }
  }
  assert.fail(name + ' did nothing that showed');
};

// The settings' buttons pop in one after another for about 1.6 s.
const openSettings = async () => {
  await press('SettingsBtn');
  await page.pause(1800);
};

const press = async (name) => {
  const at = await waitShown(page, name, 20000);
  await page.mouseClick(at.x, at.y);
};

test('a code backed up on level 1 brings level 1 and its coins back from level 2', async () => {
  await press('AgeAcceptBtn');
  await press('consent:Consent');
  await waitScene(page, 'Level1_DonutLevel', 30000);
  await openSettings();
  await pressUntil('BackupBtn', async () => /OW-/.test((await probe(page, 'BackupNote')).text || ''));
  const note = await probe(page, 'BackupNote');
  const code = (note.text || '').match(/OW(-[0-9A-Z]{1,4})+/);
  assert.ok(code, 'the code is shown: ' + note.text);
  await press('SettingCloseBtn');

  // Level 1 solved and Next: level 2 with 55 coins.
  const donut = await waitShown(page, 'Donut');
  const truck = await waitShown(page, 'Truck');
  await page.touchDrag(donut, truck, 24);
  await press('NextBtn');
  await waitScene(page, 'Level2_DogWakeLevel', 20000);

  await page.evaluate('window.prompt = () => ' + JSON.stringify(code[0]) + '; true');
  await openSettings();
  await pressUntil('RestoreBtn', async () => /Press Restore again/.test((await probe(page, 'BackupNote')).text || ''));
  await pressUntil('RestoreBtn', async () => (await probe(page)).scene === 'Level1_DonutLevel');
  await waitStoredInt(page, 'coinsAvailable', 50, 'the coins to be restored');
  assert.equal((await storedSettings(page)).values.currentLevelKey.int, 1);
  assert.deepEqual(page.errors, []);
});
