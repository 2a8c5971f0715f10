// Where a frame of a level at rest goes on the emulated phone (412 x 915 CSS px at 2.625,
// touch, CPU 4x slower): the page's frame rate, how busy the page's main thread is, and the
// browser's own trace events (main thread, GPU process, compositor) that take the time.
//   node bench/web-rest-profile.mjs [SITE] [LEVEL] [SECONDS]
// SITE defaults to build/web/site (scripts/web.sh build), LEVEL to 1, SECONDS to 3.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser } from '../tests/web/devtools.mjs';
import { serveSite } from '../tests/web/site-server.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const SITE = resolve(process.argv[2] || join(root, 'build/web/site'));
const LEVEL = Number(process.argv[3] || 1);
const SECONDS = Number(process.argv[4] || 3);
const probe = (name) => 'JSON.parse(Module.ccall("outwit_web_probe", "string", ["number", "string"], ' +
  '[Module.outwitSession, ' + JSON.stringify(name) + ']))';

const site = await serveSite(SITE);
const browser = await Browser.launch({});
try {
  const page = await browser.newPage();
  await page.send('Performance.enable');
  await page.emulatePhone({ width: 412, height: 915, dpr: 2.625, cpuSlowdown: 4 });
  await page.goto(site.url + '?level=' + LEVEL);
  const shown = (name) => page.waitFor('(() => { const a = Module.outwitSession && ' + probe(name) +
    '; return a && a.active && a.at ? a.at : null; })()', name, 60000);
  // Through the age gate and the consent form with taps, waiting out their openings.
  const accept = await shown('AgeAcceptBtn');
  await page.pause(1500);
  await page.tap(accept.x, accept.y);
  const consent = await shown('consent:Consent');
  await page.pause(1500);
  await page.tap(consent.x, consent.y);
  await page.waitFor(probe('') + '.scene.startsWith("Level")', 'the level', 60000);
  await page.pause(4000);

  const metric = (m, name) => m.metrics.find((x) => x.name === name).value;
  const before = await page.send('Performance.getMetrics');
  const frames = 60 * SECONDS;
  const stamps = JSON.parse(await page.evaluate('new Promise((done) => { const t = []; const f = (now) => { ' +
    't.push(now); if (t.length <= ' + frames + ') requestAnimationFrame(f); else done(JSON.stringify(t)); }; ' +
    'requestAnimationFrame(f); })'));
  const after = await page.send('Performance.getMetrics');
  const wall = (stamps[stamps.length - 1] - stamps[0]) / 1000;
  const gaps = stamps.slice(1).map((t, i) => t - stamps[i]).sort((a, b) => a - b);
  const step = (await page.evaluate(probe(''))).frameMs;
  console.log('level ' + LEVEL + ' at rest: ' + (frames / wall).toFixed(1) + ' frames a second, median frame ' +
    gaps[gaps.length >> 1].toFixed(1) + ' ms; the game\'s own step ' + step.toFixed(2) + ' ms; main thread busy ' +
    ((metric(after, 'TaskDuration') - metric(before, 'TaskDuration')) / wall).toFixed(2) + ' of the time, script ' +
    ((metric(after, 'ScriptDuration') - metric(before, 'ScriptDuration')) / wall).toFixed(2));

  const events = [];
  browser.listeners.add((m) => { if (m.method === 'Tracing.dataCollected') events.push(...m.params.value); });
  const complete = new Promise((done) => browser.listeners.add((m) => { if (m.method === 'Tracing.tracingComplete') done(); }));
  await browser.send('Tracing.start', { categories: 'devtools.timeline,gpu,cc,viz,blink,toplevel', transferMode: 'ReportEvents' });
  await page.pause(SECONDS * 1000);
  await browser.send('Tracing.end');
  await complete;
  const threads = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') threads.set(e.pid + ':' + e.tid, e.args.name);
  const total = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || !e.dur) continue;
    const key = (threads.get(e.pid + ':' + e.tid) || e.tid) + ' | ' + e.name;
    total.set(key, (total.get(key) || 0) + e.dur);
  }
  console.log('trace events, ms per second of wall time (nested events count in each):');
  for (const [key, us] of [...total].sort((a, b) => b[1] - a[1]).slice(0, 24))
    console.log((us / 1000 / SECONDS).toFixed(0).padStart(6) + '  ' + key);
} finally {
  await browser.close();
  await site.close();
}
