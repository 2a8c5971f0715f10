// What the browser tests share: the built site, a browser with a page on it, the game's probe
// (src/player/web/WebMain.cpp) and a folder for the screenshots a person looks at.
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser } from './devtools.mjs';
import { serveSite } from './site-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const SITE = process.env.OUTWIT_WEB_SITE || resolve(here, '../../build/web/site');
export const SHOTS = process.env.OUTWIT_WEB_SHOTS || resolve(SITE, '../screenshots');
mkdirSync(SHOTS, { recursive: true });
export const shot = (name) => join(SHOTS, name);

export async function openGame({ query = '', phone = null } = {}) {
  const site = await serveSite(SITE);
  const browser = await Browser.launch();
  const page = await browser.newPage();
  if (phone) await page.emulatePhone(phone);
  await page.goto(site.url + query);
  const close = async () => { await browser.close(); await site.close(); };
  return { site, browser, page, close };
}

// The game's answer about `name` (an object's name or path, or "consent:Consent").
export function probe(page, name = '') {
  return page.evaluate('Module.outwitSession ? JSON.parse(Module.ccall("outwit_web_probe", "string", ' +
    '["number", "string"], [Module.outwitSession, ' + JSON.stringify(name) + '])) : null');
}

// Waits until `name` is active on screen and gives where it is (CSS pixels of the page).
export async function waitShown(page, name, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    last = await probe(page, name);
    if (last && last.found && last.active && last.at) {
      // As a player would: not in the very moment it appears, while it still grows in and
      // the new scene takes no press yet.
      await page.pause(700);
      const settled = await probe(page, name);
      if (settled && settled.found && settled.active && settled.at) return settled.at;
    }
    if (Date.now() > until) throw new Error(name + ' not shown within ' + timeoutMs + ' ms; last answer ' +
      JSON.stringify(last) + '; page errors ' + JSON.stringify(page.errors.slice(0, 5)));
    await page.pause(100);
  }
}

export async function waitScene(page, scene, timeoutMs = 30000) {
  return page.waitFor('(() => { const a = Module.outwitSession && JSON.parse(Module.ccall("outwit_web_probe", ' +
    '"string", ["number", "string"], [Module.outwitSession, ""])); return a && a.scene === ' + JSON.stringify(scene) +
    '; })()', 'the scene ' + scene, timeoutMs);
}

const readSettings = 'JSON.parse(FS.readFile("/outwit/settings.json", { encoding: "utf8" }))';

// The stored settings as the page has them in its folder (and so in IndexedDB).
export function storedSettings(page) {
  return page.evaluate(`(() => { try { return ${readSettings}; } catch (e) { return null; } })()`);
}

// Waits until the page's stored settings hold the whole number `value` under `key`.
export function waitStoredInt(page, key, value, what, timeoutMs = 20000) {
  return page.waitFor(`(() => { try { return ${readSettings}.values[${JSON.stringify(key)}].int === ${Number(value)}; }` +
    ' catch (e) { return false; } })()', what, timeoutMs);
}
