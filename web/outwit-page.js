// The page around the game: the saves in IndexedDB, the fonts, the address's parameters as
// the command line, the tab's life (hidden, closed, Back), and notices the player must see.
'use strict';
(function () {
  const SAVES = '/outwit';
  const FONTS = ['DejaVuSans.ttf', 'NotoColorEmoji.ttf'];
  // Address parameters that are flags of the game, and whether each takes a value.
  const FLAGS = { autoplay: false, headless: false, reset: false, levels: true, level: true, seed: true,
                  consent: true, ads: true, 'safe-area': true, 'memory-mb': true };

  const canvas = document.getElementById('canvas');
  const noticeBox = document.getElementById('notice');
  const loading = document.getElementById('loading');

  // A notice the player must see (a storage problem, a second tab), beside the console line.
  function notice(text) {
    noticeBox.querySelector('span').textContent = text;
    noticeBox.hidden = false;
  }
  noticeBox.querySelector('button').addEventListener('click', () => { noticeBox.hidden = true; });

  function commandLine() {
    const args = [];
    for (const [key, value] of new URLSearchParams(location.search)) {
      if (!(key in FLAGS)) {
        console.warn('outwit: the address parameter "' + key + '" is not a setting of the game');
        continue;
      }
      args.push('--' + key);
      if (FLAGS[key]) args.push(value);
    }
    return args;
  }

  // --- Saves: the folder lives in memory and is copied to IndexedDB after each frame that
  // changed it. One copy is one IndexedDB transaction, so a tab closed in the middle of it
  // keeps the copy before: the stores' own write-and-rename makes each copy whole.
  const saves = { dirty: false, copying: false, again: false, failed: false, readOnly: false, copies: 0 };

  function trackWrites(FS) {
    const under = (path) => typeof path === 'string' && (path === SAVES || path.startsWith(SAVES + '/'));
    const wrap = (name, pathOf) => {
      const inner = FS[name];
      FS[name] = function (...args) {
        if (under(pathOf(args))) saves.dirty = true;
        return inner.apply(this, args);
      };
    };
    wrap('write', (a) => a[0] && a[0].path);
    wrap('rename', (a) => a[1]);
    wrap('unlink', (a) => a[0]);
    wrap('truncate', (a) => a[0]);
    wrap('ftruncate', (a) => { const s = FS.getStream(a[0]); return s && s.path; });
    wrap('mkdir', (a) => a[0]);
    wrap('rmdir', (a) => a[0]);
  }

  function storageProblem(what, error) {
    const text = 'Your progress could not be ' + what + ' in this browser (' + (error && error.message || error) +
      '). The game plays on; progress from now on may be lost when the page closes.';
    console.error('outwit: ' + text);
    notice(text);
  }

  function copySaves() {
    if (saves.readOnly || saves.failed && !saves.dirty) return;
    if (saves.copying) { saves.again = true; return; }
    saves.dirty = false;
    saves.copying = true;
    saves.copies++;
    FS.syncfs(false, (error) => {
      saves.copying = false;
      if (error) {
        if (!saves.failed) storageProblem('saved', error);
        saves.failed = true;
      } else {
        saves.failed = false;
      }
      if (saves.again || saves.dirty) { saves.again = false; copySaves(); }
    });
  }

  function readSaves() {
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency('saves');
    FS.syncfs(true, (error) => {
      if (error) storageProblem('read', error);
      trackWrites(FS);
      removeRunDependency('saves');
    });
  }

  // A second tab on the same saves plays without saving, as a second copy of the game on one
  // folder does on the desktop.
  function holdSavesLock() {
    if (!navigator.locks) return;
    addRunDependency('saves-lock');
    navigator.locks.request('outwit-saves', { ifAvailable: true }, (lock) => {
      removeRunDependency('saves-lock');
      if (!lock) {
        saves.readOnly = true;
        const text = 'Outwit is already open in another tab: this one plays without saving.';
        console.warn('outwit: ' + text);
        notice(text);
        return undefined;
      }
      return new Promise(() => {});  // held as long as the page lives
    });
  }

  // --- The game's WebAssembly: compiled as it arrives, from the moment this script runs
  // rather than after the game's script has been read (a second visit takes it from the
  // service worker's cache, and the compiled code with it where the browser kept that).
  const WASM = 'outwit.wasm';
  function fetchWasm() {
    return fetch(WASM, { credentials: 'same-origin' }).then((r) => {
      if (!r.ok) throw new Error(WASM + ': ' + r.status);
      return r;
    });
  }
  const wasmModule = (WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetchWasm()) : Promise.reject())
    // A host that serves it under another type: compiled from its bytes.
    .catch(() => fetchWasm().then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

  function instantiateWasm(imports, receive) {
    wasmModule.then((module) => WebAssembly.instantiate(module, imports).then((instance) => {
      Module.outwitWasmReadyMs = performance.now();
      receive(instance, module);
    }))
      .catch((error) => {
        console.error('outwit: cannot start the game: ' + (error && error.message || error));
        notice('The game could not be loaded. Check the connection and reload the page.');
      });
    return {};  // the exports come through receive
  }

  // --- Fonts: fetched with the rest of the build and written where the game opens them.
  const fontFiles = Promise.all(FONTS.map((name) =>
    fetch('fonts/' + name).then((r) => {
      if (!r.ok) throw new Error('fonts/' + name + ': ' + r.status);
      return r.arrayBuffer();
    })));

  function writeFonts() {
    addRunDependency('fonts');
    fontFiles.then((buffers) => {
      FS.mkdir('/fonts');
      buffers.forEach((b, i) => FS.writeFile('/fonts/' + FONTS[i], new Uint8Array(b)));
      removeRunDependency('fonts');
    }, (error) => {
      console.error('outwit: cannot load the fonts: ' + error.message);
      notice('The game could not load its fonts. Check the connection and reload the page.');
    });
  }

  // --- Sound: browsers start a page's audio only from a touch, click or key. The game's music
  // has been playing into a stopped output since the start; the first touch lets it be heard,
  // and so does the first touch after the browser stopped it again (a tab in the background).
  function resumeSound() {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume().catch(() => {});
  }
  for (const type of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(type, resumeSound, true);

  // --- The tab's life.
  function session() { return Module.outwitSession || 0; }
  window.addEventListener('pagehide', () => {
    if (session()) Module._outwit_web_visibility(session(), 1);
    copySaves();
  });

  // The phone's Back closes what is open in the game, as Escape does, and leaves the page
  // where it is: one history entry of our own, put back after each Back.
  let backGuard = false;
  function guardBack() {
    if (backGuard) return;
    backGuard = true;
    history.pushState({ outwit: 'back' }, '');
  }
  window.addEventListener('pointerdown', guardBack, true);
  window.addEventListener('popstate', () => {
    if (!backGuard) return;
    backGuard = false;
    if (session()) Module._outwit_web_back(session());
    guardBack();
  });

  // The screen's safe area (a notch, a home bar) for the game's HUD.
  function tellSafeArea() {
    if (!session()) return;
    const r = document.getElementById('safe-area').getBoundingClientRect();
    Module._outwit_web_safe_area(session(), r.top, window.innerHeight - r.bottom);
  }
  window.addEventListener('resize', tellSafeArea);

  // Installed on a phone's home screen, the game asks for portrait (a browser tab cannot).
  function askPortrait() {
    if (!matchMedia('(display-mode: standalone)').matches || !screen.orientation || !screen.orientation.lock) return;
    screen.orientation.lock('portrait').catch(() => {});
  }

  // Storage that lasts: ask the browser to keep the saves even when it runs short of space.
  function askPersistentStorage() {
    if (!navigator.storage || !navigator.storage.persist) return Promise.resolve(false);
    return navigator.storage.persisted().then((already) => already || navigator.storage.persist())
      .catch(() => false);
  }

  window.Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    preRun: [readSaves, holdSavesLock, writeFonts],
    instantiateWasm: instantiateWasm,
    onRuntimeInitialized: () => {
      loading.remove();
      Module.outwitStartMs = performance.now();
      Module.callMain(commandLine());
      Module.outwitMainMs = performance.now();
      tellSafeArea();
      askPortrait();
      askPersistentStorage().then((granted) => {
        Module.outwitStoragePersisted = granted;
        if (session()) Module._outwit_web_storage(session(), granted ? 1 : 0);
      });
    },
    outwitAfterFrame: () => {
      if (!Module.outwitFirstFrameMs) Module.outwitFirstFrameMs = performance.now();
      if (saves.dirty) copySaves();
    },
    outwitSaveNow: () => copySaves(),
    // A problem with the player's data, said by the game (already on the console).
    outwitProblem: (line) => notice(line.replace(/^outwit: /, '')),
    outwitSaves: saves,  // what the copies to IndexedDB are doing (for the tests)
    outwitEnded: (status, gameSeconds) => {
      copySaves();
      document.title = 'Outwit (ended)';
      Module.outwitGameSeconds = gameSeconds;
      Module.outwitStatus = status;
    },
  };

  // The service worker keeps the build for the next start, with or without the network.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) =>
        console.warn('outwit: the game cannot be kept for offline play: ' + error.message));
    });
  }

  const script = document.createElement('script');
  script.src = 'outwit.js';
  script.async = true;
  script.onerror = () => notice('The game could not be loaded. Check the connection and reload the page.');
  document.body.appendChild(script);
})();
