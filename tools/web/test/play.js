// Plays the browser build in Debian's headless Chromium with touch events, as a child would:
// the menu's scenery and a game button, one round of the feeding game by dragging, then a reload
// that must find the settings kept. It reads what happened from the game's event log, which the
// page prints to the console (?events), and leaves screenshots in build/web-test/ to look at.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const path = require('path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '../../..');
const site = path.join(root, 'build/web');
const shots = path.join(root, 'build/web-test');
const chromium = process.env.QUIBBO_CHROMIUM || '/usr/bin/chromium';
const W = 1280, H = 800;  // the page is laid out as the desktop screenshots at this size
const SETTINGS = '/home/web_user/.local/share/quibbo/settings.json';

// A free port on the loopback interface.
function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}

async function serve(port) {
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
                       { stdio: 'ignore' });
  for (let i = 0; i < 100; ++i) {
    const up = await new Promise((r) => { const c = net.connect(port, '127.0.0.1', () => { c.end(); r(true); }); c.on('error', () => r(false)); });
    if (up) return server;
    await sleep(100);
  }
  server.kill();
  throw new Error('the page server did not start');
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The event log as it arrives on the console: one JSON object a line.
class Events {
  constructor() { this.lines = []; }
  listen(page) {
    page.on('console', (m) => {
      const text = m.text();
      if (text.startsWith('{')) { try { this.lines.push(JSON.parse(text)); } catch (e) { /* not ours */ } }
      else if (process.env.QUIBBO_WEB_TEST_VERBOSE) console.log('page:', text);
    });
    page.on('pageerror', (e) => { console.error('page error:', e.message); this.failed = e.message; });
  }
  mark() { return this.lines.length; }
  since(mark, pred) { return this.lines.slice(mark).filter(pred); }
  async waitFor(pred, ms, what) {
    const end = Date.now() + ms;
    for (;;) {
      const hit = this.lines.find(pred);
      if (hit) return hit;
      if (Date.now() > end) throw new Error('waited in vain for ' + what);
      await sleep(50);
    }
  }
}

async function tap(page, x, y) {
  await page.touchscreen.touchStart(x, y);
  await sleep(80);
  await page.touchscreen.touchEnd();
  await sleep(80);
}

// Press, move in small steps, hold while the food catches up, let go.
async function drag(page, from, to) {
  await page.touchscreen.touchStart(from[0], from[1]);
  await sleep(100);
  for (let i = 1; i <= 8; ++i) {
    await page.touchscreen.touchMove(from[0] + (to[0] - from[0]) * i / 8, from[1] + (to[1] - from[1]) * i / 8);
    await sleep(40);
  }
  await sleep(600);
  await page.touchscreen.touchEnd();
}

function check(ok, what) {
  if (!ok) throw new Error(what);
  console.log('ok  ' + what);
}

async function open(browser, url, events) {
  const page = await browser.newPage();
  await page.setViewport({ width: W, height: H, deviceScaleFactor: 1, hasTouch: true, isMobile: true, isLandscape: true });
  events.listen(page);
  const start = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.quibboFirstFrame !== undefined, { timeout: 120000 });
  return { page, firstFrameMs: Date.now() - start };
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  if (!fs.existsSync(path.join(site, 'quibbo.wasm'))) throw new Error('no browser build: run ./dev web first');
  const port = await freePort();
  const server = await serve(port);
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    const url = `http://127.0.0.1:${port}/?events&windowed`;
    const events = new Events();
    const { page, firstFrameMs } = await open(browser, url, events);
    console.log(`first frame after ${firstFrameMs} ms`);
    await events.waitFor((e) => e.event === 'scene' && e.name === 'MainMenu', 10000, 'the main menu');
    await sleep(7000);  // the opener plays before the menu takes touches
    await page.screenshot({ path: path.join(shots, 'menu.png') });

    // Scenery: the planet answers a tap.
    let mark = events.mark();
    await tap(page, 1055, 225);
    await sleep(500);
    check(events.since(mark, (e) => e.event === 'tap').some((e) => /Planet/.test(e.object)), 'the planet took a tap');

    // The feeding game's button, through the fader.
    mark = events.mark();
    await tap(page, 537, 378);
    await events.waitFor((e) => e.event === 'scene' && e.name === 'MatchingMinigame', 15000, 'the feeding game');
    check(true, 'the apple button opened the feeding game');
    await sleep(1000);
    await page.screenshot({ path: path.join(shots, 'feeding.png') });

    // One round: each food in turn to each monster until all six are eaten and the round is won.
    const places = [290, 428, 568, 710, 850, 992].map((x) => [x, 595]);
    const monsters = [[430, 470], [850, 460]];
    const eaten = new Set();
    const won = () => events.lines.some((e) => e.event === 'audio' && e.key === 'game_won');
    const named = (m) => events.since(m, (e) => e.event === 'audio' && e.channel === 'Game' && !/^m_/.test(e.key) && e.key !== 'game_won');
    for (let tries = 0; tries < 60 && !won(); ++tries) {
      for (let p = 0; p < places.length && !won(); ++p) {
        if (eaten.has(p)) continue;
        for (const monster of monsters) {
          const m = events.mark();
          await drag(page, places[p], monster);
          await sleep(900);
          if (named(m).length > 0) { eaten.add(p); break; }
        }
      }
      if (eaten.size === places.length) break;
      await sleep(500);
    }
    await sleep(1500);
    await page.screenshot({ path: path.join(shots, 'won.png') });
    check(eaten.size === places.length, 'every food was eaten by touch-dragging');
    await events.waitFor((e) => e.event === 'audio' && e.key === 'game_won', 10000, 'the win');
    check(true, 'the round was won');

    // The settings file the game wrote, then a reload: the same file comes back from IndexedDB.
    await sleep(1000);
    const before = await page.evaluate((p) => FS.readFile(p, { encoding: 'utf8' }), SETTINGS);
    const changed = events.lines.filter((e) => e.event === 'settings').length;
    check(changed > 0 && before.length > 2, 'the game stored its settings');
    const again = new Events();
    const reloaded = await open(browser, url, again);
    await again.waitFor((e) => e.event === 'scene', 10000, 'the game after the reload');
    const after = await reloaded.page.evaluate((p) => FS.readFile(p, { encoding: 'utf8' }), SETTINGS);
    check(JSON.stringify(JSON.parse(after)) === JSON.stringify(JSON.parse(before)), 'the settings were kept across the reload');
    check(again.lines.filter((e) => e.event === 'settings').length < changed, 'the reloaded game did not start from the defaults');
    await reloaded.page.screenshot({ path: path.join(shots, 'reloaded.png') });
    if (events.failed || again.failed) throw new Error('the page reported an error: ' + (events.failed || again.failed));
    console.log('the browser test passed; screenshots in build/web-test/');
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => { console.error('browser test failed: ' + e.message); process.exit(1); });
