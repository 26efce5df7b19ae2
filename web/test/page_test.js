// The browser build in headless Chromium, as a phone (412x915, touch): the first frames, a
// picture that is not blank, a tap on the boosts button that opens its popup, and a reload that
// finds the save. Also prints the frame times the page measured.
//
//   node web/test/page_test.js [build-web]
'use strict';
const { chromium } = require('playwright-core');
const { spawn } = require('child_process');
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

async function waitFrames(page, count) {
  await page.waitForFunction((n) => window.marbelonFrames && window.marbelonFrames.count >= n, count,
                             { timeout: 120000 });
}

function check(condition, what) {
  if (!condition) throw new Error('FAILED: ' + what);
  console.log('ok: ' + what);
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

    const size = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, css: c.clientWidth, dpr: devicePixelRatio,
               scrolls: document.documentElement.scrollHeight > innerHeight };
    });
    check(size.width >= size.css * size.dpr - 1, `the canvas follows the pixel ratio (${size.width}x${size.height})`);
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

    const frames = await page.evaluate(() => window.marbelonFrames.times.slice());
    frames.sort((a, b) => a - b);
    const at = (q) => frames[Math.min(frames.length - 1, Math.floor(q * frames.length))].toFixed(1);
    console.log(`frame times over the last ${frames.length} frames: median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms`);

    await page.waitForFunction(() => window.marbelonPersist.done > 0, null, { timeout: 30000 });
    const saved = await page.evaluate(() => window.marbelonPersist.done);
    check(saved > 0, `the save was copied to IndexedDB (${saved} times)`);
    await page.reload();
    await waitFrames(page, 10);
    const found = await page.evaluate(() => {
      const file = '/save/marbelon/save.db';
      const bytes = Module.FS.readFile(file);
      return { size: bytes.length, hasKeys: new TextDecoder('latin1').decode(bytes).includes('level_button_1_1UB1lvl') };
    });
    check(found.size > 0 && found.hasKeys, `after a reload the save is there (${found.size} bytes, the game's keys in it)`);
    check(errors.length === 0, 'no errors on the page' + (errors.length ? ': ' + errors.join(' | ') : ''));
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => { console.error(e.message || e); process.exit(1); });
