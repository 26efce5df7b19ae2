// The browser build in headless Chromium, as a phone (412x915, touch): the first frames, a
// picture that is not blank, a tap on the boosts button that opens its popup, a hidden tab that
// the game leaves as it leaves a window that loses its focus, a reload that finds the save, and
// from a fresh phone the way to the map, where a tap reaches the vibrator.
// Also prints the frame times the page measured.
//
//   node web/test/page_test.js [build-web]
'use strict';
const { chromium } = require('playwright-core');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const root = path.resolve(process.argv[2] || path.join(__dirname, '..', '..', 'build-web'));
const viewport = { width: 412, height: 915 };

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(__dirname, '..', 'serve.py'), root, '0', '--quiet'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (data) => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(data));
      if (match) resolve({ server, url: match[0] });
    });
    server.on('exit', (code) => reject(new Error('the server ended with ' + code)));
  });
}

// How many distinct colours (of 4-bit channels) a PNG of the page shows, and how its pixels
// differ from another one's inside a rectangle: decoded by the page itself.
async function picture(page) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width; c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    return { width: c.width, height: c.height, pixels: Array.from(g.getImageData(0, 0, c.width, c.height).data) };
  }, png);
}

function colours(p) {
  const seen = new Set();
  for (let i = 0; i < p.pixels.length; i += 4) {
    seen.add((p.pixels[i] >> 4) << 8 | (p.pixels[i + 1] >> 4) << 4 | p.pixels[i + 2] >> 4);
  }
  return seen.size;
}

function changedShare(a, b, rect) {
  let changed = 0, total = 0;
  for (let y = rect.y; y < rect.y + rect.h; y += 2) {
    for (let x = rect.x; x < rect.x + rect.w; x += 2) {
      const i = (y * a.width + x) * 4;
      const d = Math.abs(a.pixels[i] - b.pixels[i]) + Math.abs(a.pixels[i + 1] - b.pixels[i + 1]) +
                Math.abs(a.pixels[i + 2] - b.pixels[i + 2]);
      if (d > 60) changed++;
      total++;
    }
  }
  return changed / total;
}

// One stored value of the game's save as it stands in the page's file system (the database and
// its write-ahead log, read by SQLite itself).
const saveFile = '/save/marbelon/save.db';
async function storedValue(page, key) {
  const files = await page.evaluate((db) => {
    const read = (f) => (Module.FS.analyzePath(f).exists ? Array.from(Module.FS.readFile(f)) : null);
    return { db: read(db), wal: read(db + '-wal') };
  }, saveFile);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'marbelon-save-'));
  try {
    fs.writeFileSync(path.join(folder, 'save.db'), Buffer.from(files.db));
    if (files.wal) fs.writeFileSync(path.join(folder, 'save.db-wal'), Buffer.from(files.wal));
    return execFileSync('python3', ['-c', 'import sqlite3, sys\n' +
      'row = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM key_values WHERE key = ?", (sys.argv[2],)).fetchone()\n' +
      'print(row[0] if row else "")', path.join(folder, 'save.db'), key]).toString().trim();
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The page as the browser shows it when the tab is switched away or back (headless Chromium
// never hides a page on its own).
async function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
    return Date.now();
  }, hidden);
}

// A stored moment ("2026-12-25T21:50:03.1234567+00:00") in milliseconds since the epoch.
function momentMillis(text) {
  const m = /^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)(?:\.(\d{1,3})\d*)?([+-]\d\d:\d\d)$/.exec(text);
  return m ? Date.parse(`${m[1]}.${(m[2] || '0').padEnd(3, '0')}${m[3]}`) : NaN;
}

async function waitFrames(page, count) {
  await page.waitForFunction((n) => window.marbelonFrames && window.marbelonFrames.count >= n, count,
                             { timeout: 120000 });
}

// The page's own frame times (the gaps between the animation frames the game drew in).
async function frameTimes(page) {
  const frames = await page.evaluate(() => window.marbelonFrames.times.slice());
  frames.sort((a, b) => a - b);
  const at = (q) => frames[Math.min(frames.length - 1, Math.floor(q * frames.length))].toFixed(1);
  const scale = await page.evaluate(() => Module._marbelon_pixel_scale());
  return `median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms, 99th ${at(0.99)} ms over ${frames.length} frames ` +
         `(drawn with ${scale.toFixed(2)} of the device's pixels per side)`;
}

function check(condition, what) {
  if (!condition) throw new Error('FAILED: ' + what);
  console.log('ok: ' + what);
}

// A fresh phone through the loading and consent screens onto the map, where a tap on level 1
// must reach the phone's vibrator: navigator.vibrate, recorded here instead of shaking anything.
async function vibrationOnTheMap(browser, url) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await context.addInitScript(() => {
    window.marbelonVibrations = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {
      configurable: true, value: (pattern) => { window.marbelonVibrations.push(pattern); return true; } });
  });
  const page = await context.newPage();
  try {
    await page.goto(url + 'index.html');
    await waitFrames(page, 10);
    // Design units (1080x1920, scaled as the interface scales) from the page's centre and top.
    const scale = Math.sqrt((viewport.width / 1080) * (viewport.height / 1920));
    const fromCentre = (x, y) => ({ x: viewport.width / 2 + x * scale, y: viewport.height / 2 - y * scale });
    const tap = (p) => page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(6000);
    await tap(fromCentre(-330, -150));  // the consent screen's box
    await page.waitForTimeout(600);
    await tap(fromCentre(0, -380));     // and its OK
    await page.waitForTimeout(4000);
    // content/map.json's first level spot, on the first island (120 below the map's top, which is
    // 230 below the page's).
    const spot = JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'content', 'map.json'))).levelSpots[0];
    await tap({ x: viewport.width / 2 + spot[0] * scale, y: (230 + 120 - spot[1]) * scale });
    await page.waitForTimeout(1000);
    const pulses = await page.evaluate(() => window.marbelonVibrations);
    check(pulses.length > 0, `a tap on a map level asks navigator.vibrate (${JSON.stringify(pulses)})`);
  } finally {
    await context.close();
  }
}

async function main() {
  const { server, url } = await serve();
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--disable-quic'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
  const errors = [];
  try {
    const context = await browser.newContext({ viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(url + 'index.html?island=1&level=1');
    await waitFrames(page, 60);
    check(true, 'the page drew its first frames');

    // The canvas has the device's pixels times the share the game draws with (lower while its
    // frames run long).
    const size = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, css: c.clientWidth, dpr: devicePixelRatio,
               scale: Module._marbelon_pixel_scale(), scrolls: document.documentElement.scrollHeight > innerHeight };
    });
    check(Math.abs(size.width - Math.round(size.css * size.dpr * size.scale)) <= 1,
          `the canvas follows the pixel ratio (${size.width}x${size.height}, ${size.scale.toFixed(2)} of the device's pixels)`);
    check(!size.scrolls, 'the page does not scroll');

    await page.waitForTimeout(2000);
    const artifacts = path.join(root, 'artifacts');
    require('fs').mkdirSync(artifacts, { recursive: true });
    await page.screenshot({ path: path.join(artifacts, 'phone.png') });
    const before = await picture(page);
    check(colours(before) > 20, `the canvas is not blank (${colours(before)} colours)`);

    // The boosts button: bottom left of a 1080x1920 design, scaled as the interface scales.
    const scale = Math.sqrt((viewport.width / 1080) * (viewport.height / 1920));
    const tap = { x: (34 + 68) * scale, y: viewport.height - (436 + 68) * scale };
    await page.touchscreen.tap(tap.x, tap.y);
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(artifacts, 'phone-boosts.png') });
    const after = await picture(page);
    const r = before.width / viewport.width;
    const middle = { x: Math.round(60 * r), y: Math.round(300 * r), w: Math.round(290 * r), h: Math.round(300 * r) };
    const share = changedShare(before, after, middle);
    check(share > 0.3, `a tap on the boosts button opens its popup (${Math.round(share * 100)} % of the middle changed)`);

    console.log('frame times, level 1 as it starts, with the test\'s pictures and taps: ' + await frameTimes(page));

    // A hidden tab: the game hears a focus loss and a pause at once, which commits the save and
    // copies it, with the moment of leaving; while hidden that moment stays (the level's clock,
    // which stamps every second while the player is there, has stopped). Shown again, it runs on.
    const stampKey = '1time';
    const copiesBefore = await page.evaluate(() => window.marbelonPersist.done);
    const hiddenAt = await setHidden(page, true);
    const left = await storedValue(page, stampKey);
    check(Math.abs(momentMillis(left) - hiddenAt) < 1500, `a hidden tab commits the moment of leaving at once (${left})`);
    await page.waitForTimeout(2500);
    check(await storedValue(page, stampKey) === left, 'while the tab is hidden the game stays left, as after a focus loss');
    const copiesAfter = await page.evaluate(() => window.marbelonPersist.done);
    check(copiesAfter > copiesBefore, `the commit of leaving was copied to IndexedDB (${copiesAfter - copiesBefore} copies)`);
    await setHidden(page, false);
    await page.waitForTimeout(2500);
    const back = await storedValue(page, stampKey);
    check(momentMillis(back) > momentMillis(left) + 1000, `shown again, the game runs on (${back})`);

    await page.waitForFunction(() => window.marbelonPersist.done > 0, null, { timeout: 30000 });
    const saved = await page.evaluate(() => window.marbelonPersist.done);
    check(saved > 0, `the save was copied to IndexedDB (${saved} times)`);
    await page.reload();
    await waitFrames(page, 10);
    const found = await page.evaluate(() => {
      const bytes = Module.FS.readFile('/save/marbelon/save.db');
      return { size: bytes.length, hasKeys: new TextDecoder('latin1').decode(bytes).includes('level_button_1_1UB1lvl') };
    });
    check(found.size > 0 && found.hasKeys, `after a reload the save is there (${found.size} bytes, the game's keys in it)`);
    check(errors.length === 0, 'no errors on the page' + (errors.length ? ': ' + errors.join(' | ') : ''));

    await vibrationOnTheMap(browser, url);

    // The game's frames alone, the page's window of frames cleared once the level has settled
    // and nothing else running on the page: the level as it starts, then the load case, a
    // hundred balls kept in play, measured once they are all there (a tenth of a second each);
    // with the resolution the game chooses, and with all of the device's pixels.
    await page.close();
    const cases = [
      ['', 'level 1 as it starts, the game alone, as the game chooses'],
      ['&balls=100', 'level 1 with 100 balls in play, as the game chooses'],
      ['&balls=100&scale=1', "level 1 with 100 balls in play, at all of the device's pixels"],
    ];
    for (const [query, what] of cases) {
      const loaded = await context.newPage();
      await loaded.goto(url + 'index.html?island=1&level=1' + query);
      await waitFrames(loaded, 10);
      await loaded.waitForTimeout(15000);
      await loaded.evaluate(() => { window.marbelonFrames.times.length = 0; });
      await loaded.waitForTimeout(8000);
      if (query === '&balls=100') await loaded.screenshot({ path: path.join(artifacts, 'phone-100-balls.png') });
      console.log(`frame times, ${what}: ` + await frameTimes(loaded));
      await loaded.close();
    }
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => { console.error(e.message || e); process.exit(1); });
