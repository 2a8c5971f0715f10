// The web build's figures, measured in headless Chromium beside the desktop build's own
// benchmarks on the same machine (goals in docs/web.md and docs/phone.md):
//   node bench/web-bench.mjs [SITE] [DESKTOP_BUILD]     (scripts/web.sh bench runs it)
// SITE defaults to build/web/site, DESKTOP_BUILD to build/release (its bench_process and
// bench_player are run for the desktop side; skipped when they are not built).
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { Browser } from '../tests/web/devtools.mjs';
import { serveSite } from '../tests/web/site-server.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const SITE = resolve(process.argv[2] || join(root, 'build/web/site'));
const DESKTOP = resolve(process.argv[3] || join(root, 'build/release'));
const RUNS = Number(process.env.WEB_BENCH_RUNS || 5);
const PHONE = { width: 412, height: 915, dpr: 2.625, cpuSlowdown: 4 };

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const probeExpr = (name) => 'JSON.parse(Module.ccall("outwit_web_probe", "string", ["number", "string"], ' +
  '[Module.outwitSession, ' + JSON.stringify(name) + ']))';

async function withPage(fn, { phone = null, query = '' } = {}) {
  const site = await serveSite(SITE);
  const browser = await Browser.launch({ extraArgs: ['--enable-precise-memory-info'] });
  try {
    const page = await browser.newPage();
    if (phone) await page.emulatePhone(phone);
    return await fn(page, site, query);
  } finally {
    await browser.close();
    await site.close();
  }
}

async function shown(page, name, timeoutMs = 60000) {
  return page.waitFor('(() => { const a = Module.outwitSession && ' + probeExpr(name) +
    '; return a && a.active && a.at ? a.at : null; })()', name, timeoutMs);
}

// Shown and settled, where a player would press it: a button still growing in takes no press.
async function settled(page, name) {
  await shown(page, name);
  await page.pause(700);
  return shown(page, name);
}

// Through the age gate and the consent form to level 1, as a player.
async function toLevelOne(page) {
  const accept = await settled(page, 'AgeAcceptBtn');
  await page.mouseClick(accept.x, accept.y);
  const consent = await settled(page, 'consent:Consent');
  await page.mouseClick(consent.x, consent.y);
  await page.waitFor(probeExpr('') + '.scene === "Level1_DonutLevel"', 'level 1', 60000);
}

async function frameMsAtRest(page, seconds = 6) {
  await page.pause(seconds * 1000);
  return (await page.evaluate(probeExpr(''))).frameMs;
}

async function firstVisitTransfer() {
  return withPage(async (page, site) => {
    await page.goto(site.url);
    await shown(page, 'AgeAcceptBtn');
    await page.evaluate('navigator.serviceWorker.ready.then(() => true)');
    await page.pause(1000);
    let raw = 0, gz = 0;
    const files = {};
    for (const path of new Set(site.served)) {
      const body = readFileSync(join(SITE, path === '/' ? 'index.html' : path));
      const z = gzipSync(body, { level: 9 }).length;
      raw += body.length;
      gz += z;
      files[path] = z;
    }
    return { raw, gz, files };
  });
}

async function loadToFirstFrame(phone) {
  const times = [];
  for (let i = 0; i < RUNS; ++i) {
    times.push(await withPage(async (page, site) => {
      await page.goto(site.url);
      await shown(page, 'AgeAcceptBtn');
      return page.evaluate('Module.outwitFirstFrameMs');
    }, { phone }));
  }
  return median(times);
}

async function secondVisitFirstFrame(phone) {
  return withPage(async (page, site) => {
    await page.goto(site.url);
    await shown(page, 'AgeAcceptBtn');
    await page.evaluate('navigator.serviceWorker.ready.then(() => true)');
    // Where the time goes, from the page's own marks: the WebAssembly compiled and
    // instantiated, the saves read and the fonts written (the runtime ready), main returned
    // (window, engine, first scene), the first frame run and drawn.
    const phases = { wasm: [], runtime: [], main: [], first: [] };
    for (let i = 0; i < RUNS; ++i) {
      await page.goto('about:blank');
      await page.goto(site.url);
      await shown(page, 'AgeAcceptBtn');
      const t = await page.evaluate('[Module.outwitWasmReadyMs, Module.outwitStartMs, Module.outwitMainMs, ' +
        'Module.outwitFirstFrameMs]');
      Object.values(phases).forEach((list, k) => list.push(t[k]));
    }
    return Object.fromEntries(Object.entries(phases).map(([k, list]) => [k, median(list)]));
  }, { phone });
}

async function levelAndEndScreen(phone) {
  return withPage(async (page, site) => {
    await page.goto(site.url);
    await toLevelOne(page);
    const level = await frameMsAtRest(page);
    const donut = await settled(page, 'Donut');
    const truck = await settled(page, 'Truck');
    await page.touchDrag(donut, truck, 24);
    await shown(page, 'NextBtn');
    const end = await frameMsAtRest(page, 4);
    return { level, end };
  }, { phone });
}

async function autoplay(phone, levels) {
  return withPage(async (page, site) => {
    await page.goto(site.url + '?autoplay&headless' + (levels ? '&levels=' + levels : ''));
    await page.waitFor('Module.outwitStatus !== undefined', 'the autoplay to end', 900000, 500);
    const [gameSeconds, wall] = await page.evaluate('[Module.outwitGameSeconds, ' +
      '(performance.now() - Module.outwitStartMs) / 1000]');
    const heap = await page.send('Runtime.getHeapUsage');
    const wasm = await page.evaluate('HEAP8.byteLength');
    return { rate: gameSeconds / wall, gameSeconds, wall, memoryMB: (heap.usedSize + wasm) / 1048576 };
  }, { phone });
}

function desktopFigures() {
  const out = {};
  const proc = join(DESKTOP, 'bench/bench_process');
  if (existsSync(proc)) {
    const text = execFileSync(proc, [String(RUNS)], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    const cold = text.match(/cold start to first frame of the first scene: player ([\d.]+) ms/);
    const auto = text.match(/headless autoplay: .*?: ([\d.]+) game-s per wall-s/);
    if (cold) out.coldStartMs = Number(cold[1]);
    if (auto) out.autoplayRate = Number(auto[1]);
  }
  const player = join(DESKTOP, 'bench/bench_player');
  if (existsSync(player)) {
    const text = execFileSync(player, ['--benchmark_filter=BM_LevelFrame/1/|BM_EndScreenFrame',
      '--benchmark_format=json'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    for (const b of JSON.parse(text).benchmarks) {
      if (b.name.startsWith('BM_LevelFrame/1')) out.levelFrameMs = b.real_time;
      if (b.name.startsWith('BM_EndScreenFrame')) out.endFrameMs = b.real_time;
    }
  }
  return out;
}

const fmt = (x, d = 1) => (x === undefined || Number.isNaN(x) ? 'n/a' : x.toFixed(d));
console.log('web build figures, ' + cpus().length + ' cores, medians of ' + RUNS + ' runs where repeated');
const desktop = desktopFigures();
const transfer = await firstVisitTransfer();
console.log('first visit transfers ' + fmt(transfer.gz / 1048576, 2) + ' MB gzip-compressed (' +
  fmt(transfer.raw / 1048576, 2) + ' MB as served; goal 6 MB compressed)');
for (const [f, z] of Object.entries(transfer.files).sort((a, b) => b[1] - a[1]).slice(0, 6))
  console.log('  ' + f + ': ' + fmt(z / 1024, 0) + ' KB compressed');
const load = await loadToFirstFrame(null);
console.log('page load to the first drawn frame: ' + fmt(load) + ' ms; desktop cold start to its first frame ' +
  fmt(desktop.coldStartMs) + ' ms; ratio ' + fmt(load / desktop.coldStartMs, 2) + 'x (goal at most 3x)');
const rest = await levelAndEndScreen(null);
console.log('level 1 at rest: ' + fmt(rest.level, 2) + ' ms a frame; desktop software renderer ' +
  fmt(desktop.levelFrameMs, 2) + ' ms; ratio ' + fmt(rest.level / desktop.levelFrameMs, 2) + 'x (goal at most 1.5x)');
const run = await autoplay(null, 0);
console.log('autoplay of every level in the page: ' + fmt(run.rate, 0) + ' game-s per wall-s (' +
  fmt(run.gameSeconds, 0) + ' s in ' + fmt(run.wall) + ' s); desktop headless ' + fmt(desktop.autoplayRate, 0));

console.log('emulated phone: ' + PHONE.width + 'x' + PHONE.height + ' CSS px at ' + PHONE.dpr + 'x, touch, CPU ' +
  PHONE.cpuSlowdown + 'x slower');
const phoneRest = await levelAndEndScreen(PHONE);
console.log('  level 1 at rest ' + fmt(phoneRest.level, 2) + ' ms a frame, end screen ' + fmt(phoneRest.end, 2) +
  ' ms (goal at most 16.7 ms)');
const second = await secondVisitFirstFrame(PHONE);
console.log('  second visit, from the cache, to the first drawn frame: ' + fmt(second.first) + ' ms (goal at most 1500 ms): ' +
  'WebAssembly ready at ' + fmt(second.wasm, 0) + ', saves and fonts at ' + fmt(second.runtime, 0) + ', main returned at ' +
  fmt(second.main, 0) + ' ms');
const ten = await autoplay(PHONE, 10);
console.log('  memory after ten levels: ' + fmt(ten.memoryMB) + ' MB (JS heap and WebAssembly memory; goal at most 128 MB)');
