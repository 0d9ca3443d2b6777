#!/usr/bin/env node
// The web build in the system's Chromium, driven as a phone would be: the page loads and shows
// the menu, fingers sent through the DevTools protocol play "Level 1-1" by its solution's holds
// and taps to the finish dialog, a reload keeps the stars it earned, and the frame time in a
// level under 4x CPU throttling is printed.
//   node tests/web/browser_test.js [--shots DIR]   (build-web/ must hold a build: ./web --build)
// --shots also saves the menu, a level with its pad and the pause dialog at a phone's and a
// tablet's size. Ends with a line counting the checks that held and failed.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '../..');
const site = path.join(root, 'build-web');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const shotsDir = process.argv.includes('--shots') ? process.argv[process.argv.indexOf('--shots') + 1] : null;

const phone = { width: 915, height: 412, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
// The play-through draws at one pixel per CSS pixel: Chromium's software WebGL here takes about
// 80 ms a frame at the phone's 2.6 (12 fps), 20 ms at 1; the fingers keep to the game's clock
// either way, but a touch lands up to a frame late.
const phoneRun = { ...phone, deviceScaleFactor: 1 };
const tablet = { width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// ---- the page's server --------------------------------------------------------------------

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- the game's own view of its controls ---------------------------------------------------

// The rectangle (page fractions) of a control or an object path, or null while it is not shown.
function rectOf(page, target) {
  return page.evaluate((t) => {
    if (!window.Module || !Module.herotrioRun) return null;
    const out = Module._malloc(16);
    const shown = Module.ccall('herotrio_rect', 'number', ['number', 'string', 'number'], [Module.herotrioRun, t, out]);
    const r = Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + 4));
    Module._free(out);
    return shown ? r : null;
  }, target);
}

// The game's clock: the script's times are the game's seconds, however fast the page draws.
const gameTime = (page) => page.evaluate(() => Module.ccall('herotrio_time', 'number', ['number'], [Module.herotrioRun]));

// The game's clock when a control came to stay: shown in polls 100 ms apart (the level's pad
// shows for a moment while the loading scene hands over).
async function settledAt(page, target, seconds) {
  const end = Date.now() + seconds * 1000;
  let since = null;
  while (Date.now() < end) {
    const shown = await rectOf(page, target);
    const now = await gameTime(page);
    if (!shown) since = null;
    else if (since === null) since = now;
    else if (now - since > 0.1) return since;
    await sleep(2);
  }
  throw new Error(`"${target}" not shown for good within ${seconds} s`);
}

// The game's status (its Enum::GameStatus values).
const Status = { MenuLevel: 2, Playing: 6, GameFinish: 9, Pause: 10 };
const gameStatus = (page) => page.evaluate(() => Module.ccall('herotrio_status', 'number', [], []));

// The game's clock when the status first reads `status`.
async function statusAt(page, status, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if ((await gameStatus(page)) === status) return gameTime(page);
    await sleep(2);
  }
  throw new Error(`status ${status} not reached within ${seconds} s`);
}

async function waitFor(page, target, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const r = await rectOf(page, target);
    if (r) return r;
    if (Date.now() > end) throw new Error(`"${target}" not shown within ${seconds} s`);
    await sleep(16);
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- fingers -------------------------------------------------------------------------------

// One finger a pointer, each with its own id: a touch event names the finger that changed,
// the others staying down.
class Fingers {
  constructor(page, viewport) {
    this.cdp = null;
    this.page = page;
    this.viewport = viewport;
    this.down = new Map();  // target -> {x, y, id}
    this.nextId = 1;
  }
  async open() { this.cdp = await this.page.target().createCDPSession(); }
  async press(target) {
    const r = await rectOf(this.page, target);
    if (!r) throw new Error(`no control "${target}" to touch`);
    const p = { x: (r[0] + r[2] / 2) * this.viewport.width, y: (r[1] + r[3] / 2) * this.viewport.height, id: this.nextId++ };
    this.down.set(target, p);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [p] });
  }
  async lift(target) {
    const p = this.down.get(target);
    if (!p) return;
    this.down.delete(target);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [p] });
  }
  async tap(target) {
    await this.press(target);
    await this.lift(target);
  }
  async liftAll() { for (const t of [...this.down.keys()]) await this.lift(t); }
}

// An input script's lines: "<seconds> hold|release|tap <control>".
function readScript(file) {
  return fs.readFileSync(file, 'utf8').split('\n').map((l) => l.replace(/#.*/, '').trim()).filter(Boolean).map((l) => {
    const [time, verb, ...rest] = l.split(/\s+/);
    return { time: Number(time), verb, target: rest.join(' ') };
  });
}

// ---- pixels --------------------------------------------------------------------------------

// The page's pixels as RGBA, from a PNG screenshot decoded by the page itself.
async function pixels(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return { width: c.width, height: c.height, data: Array.from(g.getImageData(0, 0, c.width, c.height).data) };
  }, png);
}

// The mean colour of a rectangle given in page fractions.
function meanColour(shot, r) {
  const x0 = Math.floor(r[0] * shot.width), y0 = Math.floor(r[1] * shot.height);
  const x1 = Math.ceil((r[0] + r[2]) * shot.width), y1 = Math.ceil((r[1] + r[3]) * shot.height);
  const sum = [0, 0, 0];
  let n = 0;
  for (let y = Math.max(0, y0); y < Math.min(shot.height, y1); ++y) {
    for (let x = Math.max(0, x0); x < Math.min(shot.width, x1); ++x) {
      const i = 4 * (y * shot.width + x);
      for (let k = 0; k < 3; ++k) sum[k] += shot.data[i + k];
      ++n;
    }
  }
  return sum.map((v) => v / Math.max(1, n));
}

const colourfulness = (c) => Math.max(...c) - Math.min(...c);

// ---- the run -------------------------------------------------------------------------------

let passed = 0, failed = 0;
function check(ok, what, detail) {
  if (ok) ++passed;
  else ++failed;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
  return ok;
}

async function launch(profile) {
  const args = ['--headless', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=document-user-activation-required',
    '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, args, userDataDir: profile, headless: true, protocolTimeout: 120000 });
}

async function openGame(browser, url, viewport, log) {
  const page = await browser.newPage();
  page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`page error: ${e.message}`));
  await page.setViewport(viewport);
  const start = Date.now();
  await page.goto(url);
  await waitFor(page, 'play', 30);
  return { page, menuSeconds: (Date.now() - start) / 1000 };
}

// The city 1 board as drawn: the colourfulness of Level 1-1's stars (earned ones gold, the
// others grey) and whether Level 1-2 shows its lock.
async function boardStars(page, fingers, byKey = false) {
  if (byKey) await page.keyboard.press('Enter');
  else await fingers.tap('play');
  await waitFor(page, 'city-1', 10);
  await fingers.tap('city-1');
  await waitFor(page, 'level-Level 1-1', 10);
  await sleep(700);  // the board's opening animation
  const shot = await pixels(page);
  const stars = [];
  for (let i = 1; i <= 3; ++i) {
    const r = await rectOf(page, `/Canvas/WorldMap/Board_1/Level_Level_1-1/Star${i}`);
    // The star's middle: its points leave the corners to the board.
    stars.push(r ? colourfulness(meanColour(shot, [r[0] + 0.35 * r[2], r[1] + 0.35 * r[3], 0.3 * r[2], 0.3 * r[3]])) : -1);
  }
  return { stars, nextLocked: (await rectOf(page, '/Canvas/WorldMap/Board_1/Level_Level_1-2/Lock')) !== null };
}

async function frameTimes(page, seconds) {
  return page.evaluate((s) => new Promise((resolve) => {
    const times = [];
    const end = performance.now() + s * 1000;
    function frame(t) {
      times.push(t);
      if (t < end) requestAnimationFrame(frame);
      else resolve(times.slice(1).map((v, i) => v - times[i]));
    }
    requestAnimationFrame(frame);
  }), seconds);
}

async function screenshots(browser, url) {
  fs.mkdirSync(shotsDir, { recursive: true });
  for (const [name, viewport] of [['phone', phone], ['tablet', tablet]]) {
    const log = [];
    const { page } = await openGame(browser, url, viewport, log);
    const fingers = new Fingers(page, viewport);
    await fingers.open();
    await sleep(500);
    await page.screenshot({ path: path.join(shotsDir, `${name}-menu.png`) });
    await fingers.tap('play');
    await waitFor(page, 'city-1', 10);
    await fingers.tap('city-1');
    await waitFor(page, 'level-Level 1-1', 10);
    await sleep(500);
    await fingers.tap('level-Level 1-1');
    await settledAt(page, 'right', 30);
    await fingers.press('right');
    await sleep(1500);
    await page.screenshot({ path: path.join(shotsDir, `${name}-level.png`) });
    await fingers.liftAll();
    await fingers.tap('pause');
    await waitFor(page, 'resume', 10);
    await sleep(500);
    await page.screenshot({ path: path.join(shotsDir, `${name}-pause.png`) });
    console.log(`web: screenshots of the ${name} in ${shotsDir}`);
    if (log.some((l) => l.startsWith('page error'))) console.log(log.join('\n'));
    await page.close();
  }
}

async function main() {
  if (!fs.existsSync(path.join(site, 'index.html'))) {
    console.log('web: no build in build-web/ (./web --build makes it)');
    process.exit(1);
  }
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'herotrio-chromium-'));
  const browser = await launch(profile);
  const log = [];
  try {
    if (shotsDir) {
      await screenshots(browser, url);
      return;
    }
    // The menu.
    let { page, menuSeconds } = await openGame(browser, url, phoneRun, log);
    console.log(`web: page to menu in ${menuSeconds.toFixed(2)} s from a local server`);
    await sleep(300);
    const menu = await pixels(page);
    const playColour = meanColour(menu, await rectOf(page, 'play'));
    const sky = meanColour(menu, [0.02, 0.02, 0.1, 0.08]);
    check(playColour[0] > 180 && playColour[1] > 140 && playColour[2] < 120, 'the menu shows its yellow play button',
      `mean colour ${playColour.map(Math.round)}`);
    check(sky[2] > 180 && sky[2] > sky[0], 'the menu shows its sky', `mean colour ${sky.map(Math.round)}`);

    let fingers = new Fingers(page, phoneRun);
    await fingers.open();
    // The menu's links open in a new tab, the game staying where it was.
    const opened = new Promise((resolve) => browser.once('targetcreated', resolve));
    await fingers.tap('more-games');
    const tab = await Promise.race([opened, sleep(5000).then(() => null)]);
    check(tab !== null && tab.type() === 'page', 'a menu link opens in a new tab', tab ? tab.url() : 'no tab');
    if (tab && (await tab.page())) await (await tab.page()).close();
    await page.bringToFront();
    const audioBefore = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    const before = await boardStars(page, fingers);
    const audioAfter = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    // Headless Chromium lets a page's audio start before any touch, so only the state after the
    // first touches is checked (a phone's browser holds it until then; SDL resumes it on a touch).
    check(audioAfter === 'running', 'the sound plays once touched', `audio ${audioBefore} before the first touch, ${audioAfter} after`);

    // Level 1-1 by its solution, the script's clock starting with the level's first frame.
    // A level played by its script starts a second before it turns to Playing (its opening).
    // The page watches each frame, so the fingers land in the frame the script names.
    await page.evaluate((playing) => {
      window.herotrioPlayingAt = null;
      const watch = () => {
        if (Module.ccall('herotrio_status', 'number', [], []) === playing) {
          window.herotrioPlayingAt = Module.ccall('herotrio_time', 'number', ['number'], [Module.herotrioRun]);
        } else requestAnimationFrame(watch);
      };
      requestAnimationFrame(watch);
    }, Status.Playing);
    await fingers.tap('level-Level 1-1');
    await page.waitForFunction(() => window.herotrioPlayingAt !== null, { timeout: 30000 });
    const start = (await page.evaluate(() => window.herotrioPlayingAt)) - 1.0;
    const wallStart = Date.now();
    for (const line of readScript(path.join(root, 'assets/solutions/Level 1-1.txt'))) {
      // Due once the frames played reach its time: it then acts in the next frame, as it would
      // in the headless runner.
      await page.waitForFunction((due) => Module.ccall('herotrio_time', 'number', ['number'], [Module.herotrioRun]) >= due,
        { polling: 'raf', timeout: 60000 }, start + line.time - 1e-6);
      if (line.verb === 'hold') await fingers.press(line.target);
      else if (line.verb === 'release') await fingers.lift(line.target);
      else if (line.verb === 'tap') await fingers.tap(line.target);
    }
    let finished = true;
    try {
      await statusAt(page, Status.GameFinish, 30);
      // The finish may first show an advertisement, closed as a player would.
      const end = Date.now() + 15000;
      while (!(await rectOf(page, 'next'))) {
        if (Date.now() > end) throw new Error('no finish dialog within 15 s of the finish');
        if (await rectOf(page, 'ad-close')) await fingers.tap('ad-close');
        await sleep(100);
      }
    } catch (e) {
      finished = false;
      console.log(`web: the run ended at status ${await gameStatus(page)}: ${e.message}`);
    }
    await fingers.liftAll();
    check(finished, 'fingers play Level 1-1 by its solution to the finish dialog', `${((Date.now() - wallStart) / 1000).toFixed(1)} s`);
    // The store's copy to the browser's storage runs after each durable write: wait for it.
    await page.waitForFunction(() => !Module.herotrioSync || !Module.herotrioSync.busy, { timeout: 5000 });
    await page.close();

    // A reload (a new page of the same profile) keeps the stars.
    ({ page } = await openGame(browser, url, phoneRun, log));
    fingers = new Fingers(page, phoneRun);
    await fingers.open();
    // The keyboard opens the map this time, as on the desktop.
    const after = await boardStars(page, fingers, true);
    const earned = after.stars.filter((c, i) => c > before.stars[i] + 40).length;
    check(earned === 3, 'a reload keeps the three stars earned',
      `star colourfulness ${before.stars.map(Math.round)} before, ${after.stars.map(Math.round)} after`);
    check(before.nextLocked && !after.nextLocked, 'a reload keeps Level 1-2 open');

    // Frame time in the level under 4x CPU throttling.
    await fingers.tap('level-Level 1-1');
    await settledAt(page, 'right', 30);
    await fingers.press('right');
    const cdp = await page.target().createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await sleep(500);
    const times = (await frameTimes(page, 4)).sort((a, b) => a - b);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await fingers.liftAll();
    const mean = times.reduce((a, b) => a + b, 0) / times.length;
    const p95 = times[Math.floor(times.length * 0.95)];
    console.log(`web: frame time in Level 1-1 under 4x CPU throttling: mean ${mean.toFixed(1)} ms ` +
      `(${(1000 / mean).toFixed(0)} fps), 95th percentile ${p95.toFixed(1)} ms, over ${times.length} frames`);
    // Another tab in front hides the page: back in front, the level is paused, as on a phone
    // switching apps.
    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(500);
    const hidden = await page.evaluate(() => document.visibilityState);
    const status = await gameStatus(page);
    check(hidden === 'hidden' && status === Status.Pause, 'a hidden page pauses the level while hidden',
      `page ${hidden}, status ${status}`);
    await page.bringToFront();
    await other.close();
    const errors = log.filter((l) => l.startsWith('page error') || l.startsWith('error: herotrio'));
    check(errors.length === 0, 'no page errors', errors.join('; '));
  } finally {
    if (failed) console.log(log.join('\n'));
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => {
  if (!shotsDir) console.log(`web: browser checks: ${passed} ok, ${failed} failing`);
  process.exit(failed ? 1 : 0);
}, (e) => {
  console.log(`FAIL ${e.stack || e}`);
  console.log(`web: browser checks: ${passed} ok, ${failed + 1} failing`);
  process.exit(1);
});
