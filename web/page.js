// The page around the game: the save's folder on IndexedDB, the window at the page's size, and
// frame times the game's own loop can be judged by (window.marbelonFrames).
'use strict';

const status = document.getElementById('status');
const canvas = document.getElementById('canvas');

// Frame times measured by the page: the gap between animation frames in which the game drew.
const frames = { times: [], last: 0, count: 0 };
window.marbelonFrames = frames;
function countFrame(now) {
  if (frames.last) {
    frames.times.push(now - frames.last);
    if (frames.times.length > 600) frames.times.shift();
  }
  frames.last = now;
  frames.count++;
  requestAnimationFrame(countFrame);
}

// One copy to IndexedDB at a time; a request while one runs is remembered and run after it.
const persist = { running: false, again: false, done: 0, failed: 0 };
window.marbelonPersist = persist;
function persistNow() {
  if (persist.running) { persist.again = true; return; }
  persist.running = true;
  Module.FS.syncfs(false, (error) => {
    persist.running = false;
    if (error) { persist.failed++; console.error('marbelon: the save could not be copied to IndexedDB', error); }
    else persist.done++;
    if (persist.again) { persist.again = false; persistNow(); }
  });
}

var Module = {
  canvas,
  arguments: [],
  // The save lives under XDG_DATA_HOME, which is the IndexedDB mount; it is read back before
  // the game starts, so the game opens what the last visit wrote.
  preRun: [() => {
    Module.ENV.XDG_DATA_HOME = '/save';
    Module.FS.mkdir('/save');
    Module.FS.mount(Module.FS.filesystems.IDBFS, {}, '/save');
    Module.addRunDependency('marbelon-save');
    Module.FS.syncfs(true, (error) => {
      if (error) console.error('marbelon: the save could not be read from IndexedDB', error);
      Module.removeRunDependency('marbelon-save');
    });
  }],
  postRun: [() => {
    if (!status.dataset.failed) status.remove();
    requestAnimationFrame(countFrame);
  }],
  marbelonPersist: persistNow,
  print: (text) => console.log(text),
  // The game's own refusals (no WebGL 2 context, say) are shown, not left in the console: a
  // page that shows nothing must say why.
  printErr: (text) => {
    console.warn(text);
    if (/^marbelon: /.test(text)) {
      status.textContent = text.replace(/^marbelon: /, 'The game cannot start: ').replace(/ \(--headless.*\)$/, '');
      status.dataset.failed = 'yes';
      document.body.appendChild(status);
    }
  },
  setStatus: (text) => { if (status.isConnected && !status.dataset.failed) status.textContent = text || 'Starting…'; },
  onAbort: (what) => { status.textContent = 'The game stopped: ' + what; document.body.appendChild(status); },
};

// The window is the page's size in CSS pixels; the game asks for a high-DPI drawable, so the
// canvas's backing store is that times the device pixel ratio and follows every resize.
Module.arguments.push('--window', `${Math.max(1, innerWidth)}x${Math.max(1, innerHeight)}`);
// ?island=I&level=L starts that level directly, as --island/--level do on the desktop;
// &balls=N is the load test that keeps N balls in play (--balls).
const query = new URLSearchParams(location.search);
for (const name of ['island', 'level', 'balls']) {
  const value = query.get(name);
  if (value && /^[0-9]{1,3}$/.test(value)) Module.arguments.push('--' + name, value);
}
// &scale=S fixes the share of the device's pixels the canvas is drawn with (by default it
// follows the frame times).
const scale = query.get('scale');
if (scale && /^(auto|1|0?\.[0-9]{1,3})$/.test(scale)) Module.arguments.push('--pixel-scale', scale);

// A closed tab gets no more animation frames: what the game wrote since its last commit is
// committed and copied now. (A hidden one is the game's own: it acts as on losing the focus.)
function saveNow() {
  if (Module._marbelon_save_now && Module.calledRun) Module._marbelon_save_now();
}
window.addEventListener('pagehide', saveNow);

// Touches belong to the game: no scrolling, no pinch, no double-tap zoom.
for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart']) {
  document.addEventListener(type, (e) => { if (e.cancelable) e.preventDefault(); }, { passive: false });
}
