// A small driver for Debian's Chromium through its DevTools protocol, over the pipe that
// --remote-debugging-pipe opens (fd 3 to the browser, fd 4 back; messages end with a NUL).
// No port, no download, no dependency: the protocol's own commands, as the tests need them.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export function findChromium() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).trim();
    } catch { /* not this one */ }
  }
  throw new Error('no chromium on PATH (Debian: apt-get install chromium)');
}

export class Browser {
  // With `app`, the browser opens that address as an installed app's window (display-mode:
  // standalone) instead of a blank tab; `appPage` attaches to it.
  static async launch({ width = 412, height = 915, extraArgs = [], app = null } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'outwit-chromium-'));
    const args = ['--headless=new', '--remote-debugging-pipe', '--user-data-dir=' + profile, '--no-first-run',
      '--no-default-browser-check', '--disable-gpu', '--disable-extensions', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--mute-audio', '--autoplay-policy=user-gesture-required',
      '--window-size=' + width + ',' + height, ...extraArgs, app ? '--app=' + app : 'about:blank'];
    // Chromium refuses to run as root inside its sandbox.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const child = spawn(findChromium(), args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    child.stderr.resume();
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffered.slice(0, end));
        buffered = buffered.slice(end + 1);
        this.dispatch(message);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
  }

  dispatch(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject, method } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(method + ': ' + message.error.message));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    await page.start();
    return page;
  }

  async appPage(timeoutMs = 10000) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const { targetInfos } = await this.send('Target.getTargets');
      const target = targetInfos.find((t) => t.type === 'page');
      if (target) {
        const { sessionId } = await this.send('Target.attachToTarget', { targetId: target.targetId, flatten: true });
        const page = new Page(this, sessionId, target.targetId);
        await page.start();
        return page;
      }
      if (Date.now() > until) throw new Error('no app window within ' + timeoutMs + ' ms');
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000).unref())]);
    } catch { /* already gone */ }
    const gone = await Promise.race([this.exited.then(() => true), new Promise((r) => setTimeout(() => r(false), 5000).unref())]);
    if (!gone) this.child.kill('SIGKILL');
    rmSync(this.profile, { recursive: true, force: true });
  }
}

export class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];  // { type, text }
    this.errors = [];   // console errors, uncaught exceptions, failed loads
    this.eventWaiters = [];
    browser.listeners.add((m) => {
      if (m.sessionId !== sessionId) return;
      this.onEvent(m.method, m.params);
    });
  }

  async start() {
    await this.send('Runtime.enable');
    await this.send('Page.enable');
    await this.send('Log.enable');
    await this.send('Network.enable');
  }

  onEvent(method, params) {
    if (method === 'Runtime.consoleAPICalled') {
      const text = params.args.map((a) => a.value !== undefined ? String(a.value) : a.description || '').join(' ');
      this.console.push({ type: params.type, text });
      if (params.type === 'error' || params.type === 'assert') this.errors.push('console.' + params.type + ': ' + text);
    } else if (method === 'Runtime.exceptionThrown') {
      const d = params.exceptionDetails;
      this.errors.push('uncaught: ' + (d.exception && d.exception.description || d.text));
    } else if (method === 'Log.entryAdded' && params.entry.level === 'error') {
      this.errors.push('log: ' + params.entry.text + (params.entry.url ? ' (' + params.entry.url + ')' : ''));
    }
    for (const w of [...this.eventWaiters]) {
      if (w.method === method && w.test(params)) {
        this.eventWaiters.splice(this.eventWaiters.indexOf(w), 1);
        w.resolve(params);
      }
    }
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  waitForEvent(method, test = () => true, timeoutMs = 30000) {
    return new Promise((resolve, reject) => {
      // The timer goes with the wait: a pending one would keep node running after the tests.
      const timer = setTimeout(() => {
        const i = this.eventWaiters.indexOf(waiter);
        if (i >= 0) {
          this.eventWaiters.splice(i, 1);
          reject(new Error('no ' + method + ' within ' + timeoutMs + ' ms'));
        }
      }, timeoutMs);
      const waiter = { method, test, resolve: (params) => { clearTimeout(timer); resolve(params); } };
      this.eventWaiters.push(waiter);
    });
  }

  async goto(url, timeoutMs = 30000) {
    const loaded = this.waitForEvent('Page.loadEventFired', () => true, timeoutMs);
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async reload(timeoutMs = 30000) {
    const loaded = this.waitForEvent('Page.loadEventFired', () => true, timeoutMs);
    await this.send('Page.reload', {});
    await loaded;
  }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error('in the page: ' + (r.exceptionDetails.exception &&
      r.exceptionDetails.exception.description || r.exceptionDetails.text));
    return r.result.value;
  }

  // Polls `expression` until it gives a truthy value; fails with `what` after the budget.
  async waitFor(expression, what, timeoutMs = 30000, everyMs = 100) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > until) throw new Error('waited ' + timeoutMs + ' ms for ' + what + '; page errors: ' +
        JSON.stringify(this.errors.slice(0, 5)));
      await new Promise((r) => setTimeout(r, everyMs));
    }
  }

  async waitForConsole(pattern, what, timeoutMs = 30000) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const hit = this.console.find((c) => pattern.test(c.text));
      if (hit) return hit.text;
      if (Date.now() > until) throw new Error('waited ' + timeoutMs + ' ms for ' + what + ' on the console; last: ' +
        JSON.stringify(this.console.slice(-5)) + ' errors: ' + JSON.stringify(this.errors.slice(0, 5)));
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(file, Buffer.from(data, 'base64'));
  }

  // A phone: viewport in CSS pixels, device pixel ratio, touch, optionally a slower CPU.
  async emulatePhone({ width = 412, height = 915, dpr = 2.625, cpuSlowdown = 1 } = {}) {
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: dpr, mobile: true,
      screenOrientation: { type: 'portraitPrimary', angle: 0 } });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    if (cpuSlowdown > 1) await this.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
  }

  async mouseClick(x, y) {
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 });
    await this.pause(80);
    await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 });
  }

  async tap(x, y) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await this.pause(80);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // A finger pressed at `from`, moved to `to` in `steps` moves a frame or so apart, lifted.
  async touchDrag(from, to, steps = 20) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: from.x, y: from.y, id: 1 }] });
    await this.pause(60);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.send('Input.dispatchTouchEvent', { type: 'touchMove',
        touchPoints: [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }] });
      await this.pause(20);
    }
    await this.pause(60);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  pause(ms) { return new Promise((r) => setTimeout(r, ms)); }
}
