// Plays the browser build in Debian's headless Chromium with touch events, as a child would:
// the menu's scenery (one finger, then two at once) and a game button, one round of the feeding
// game by dragging, the browser's back to the menu, a reload that must find the settings kept,
// a damaged store that must start from the defaults, and a start with the server gone (the service worker's copy). It reads what happened from the game's event log, which the page prints to the console
// (?events), and leaves screenshots and that log in build/web-test/ to look at.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { Layout } = require('./layout');
const { serve } = require('./serve');

const root = path.resolve(__dirname, '../../..');
const site = path.join(root, 'build/web');
const shots = path.join(root, 'build/web-test');
const chromium = process.env.QUIBBO_CHROMIUM || '/usr/bin/chromium';
const W = 1280, H = 800;
const SETTINGS = '/home/web_user/.local/share/quibbo/settings.json';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The event log as it arrives on the console: one JSON object a line.
class Events {
  constructor() { this.lines = []; this.messages = []; }
  listen(page) {
    page.on('console', (m) => {
      const text = m.text();
      if (text.startsWith('{')) { try { this.lines.push(JSON.parse(text)); } catch (e) { /* not ours */ } }
      else {
        this.messages.push(text);
        if (process.env.QUIBBO_WEB_TEST_VERBOSE) console.log('page:', text);
      }
    });
    page.on('pageerror', (e) => { console.error('page error:', e.message); this.failed = e.message; });
  }
  mark() { return this.lines.length; }
  since(mark, pred) { return this.lines.slice(mark).filter(pred); }
  async waitFor(pred, ms, what, mark = 0) {
    const end = Date.now() + ms;
    for (;;) {
      const hit = this.lines.slice(mark).find(pred);
      if (hit) return hit;
      if (Date.now() > end) throw new Error('waited in vain for ' + what);
      await sleep(50);
    }
  }
  save(file) { fs.writeFileSync(file, this.lines.map((l) => JSON.stringify(l)).join('\n') + '\n'); }
}

const isScene = (name) => (e) => e.event === 'scene' && e.name === name;
const isAudio = (key) => (e) => e.event === 'audio' && e.key === key;

async function tap(page, [x, y]) {
  await page.touchscreen.touchStart(x, y);
  await sleep(80);
  await page.touchscreen.touchEnd();
  await sleep(80);
}

// Two fingers down at once, then both up: each lands on its own object.
async function tapTwo(page, a, b) {
  const first = await page.touchscreen.touchStart(a[0], a[1]);
  const second = await page.touchscreen.touchStart(b[0], b[1]);
  await sleep(80);
  await first.end();
  await second.end();
  await sleep(80);
}

// Press, move in small steps, hold while the food catches up, let go.
async function drag(page, from, to) {
  const finger = await page.touchscreen.touchStart(from[0], from[1]);
  await sleep(100);
  for (let i = 1; i <= 8; ++i) {
    await finger.move(from[0] + (to[0] - from[0]) * i / 8, from[1] + (to[1] - from[1]) * i / 8);
    await sleep(40);
  }
  await sleep(500);
  await finger.end();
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

// The menu: the planet answers a tap, two fingers reach two pieces of scenery at once, and the
// feeding game's button opens it through the fader.
async function playMenu(page, events, layout) {
  await events.waitFor(isScene('MainMenu'), 10000, 'the main menu');
  await sleep(7000);  // the opener plays before the menu takes touches
  await page.screenshot({ path: path.join(shots, 'menu.png') });
  const planet = layout.menuScenery('planetPlace'), temple = layout.menuScenery('templePlace');

  let mark = events.mark();
  await tap(page, planet);
  await sleep(500);
  const tapped = (name) => events.since(mark, (e) => e.event === 'tap').some((e) => e.object === name);
  check(tapped('Planet'), 'the planet took a tap');
  // Its sound was decoded ahead on the page's one thread, in the frames after the first.
  check(events.since(mark, isAudio('mm_planet')).length > 0, 'the planet answered its first tap with its sound');

  mark = events.mark();
  await tapTwo(page, planet, temple);
  await sleep(500);
  check(tapped('Planet') && tapped('Temple'), 'two fingers at once reached the planet and the temple');

  mark = events.mark();
  await tap(page, layout.menuButton('Feeding'));
  await events.waitFor(isScene('MatchingMinigame'), 15000, 'the feeding game', mark);
  check(true, 'the apple button opened the feeding game');
}

// One round: each food on the table in turn to each monster, until the food sounds say the one a
// monster wants was eaten or the sad voice says it was not; done when all are eaten and the win
// sounds.
async function playFeeding(page, events, layout) {
  await sleep(1000);
  await page.screenshot({ path: path.join(shots, 'feeding.png') });
  const places = layout.feedingFoods(), monsters = layout.feedingMonsters();
  const eaten = new Set();
  const ate = isAudio('m_food_sounds'), refused = isAudio('m_qb_imp_sad');
  for (let round = 0; round < 12 && eaten.size < places.length; ++round) {
    for (let p = 0; p < places.length; ++p) {
      if (eaten.has(p)) continue;
      for (const monster of monsters) {
        const mark = events.mark();
        await drag(page, places[p], monster);
        const answer = await events.waitFor((e) => ate(e) || refused(e), 5000, 'an answer to a food', mark).catch(() => null);
        if (answer && ate(answer)) { eaten.add(p); break; }
        await sleep(1000);  // a refused food glides home before it can be picked up again
      }
    }
  }
  check(eaten.size === places.length, 'every food was eaten by touch-dragging');
  await events.waitFor(isAudio('game_won'), 10000, 'the win');
  check(true, 'the round was won');
  await sleep(1500);
  await page.screenshot({ path: path.join(shots, 'won.png') });
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  if (!fs.existsSync(path.join(site, 'quibbo.wasm'))) throw new Error('no browser build: run ./dev web first');
  const layout = new Layout(path.join(root, 'content/scenes'), W, H);
  const server = await serve(site);
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
  const events = new Events(), again = new Events();
  try {
    const url = `http://127.0.0.1:${server.port}/?events&windowed`;
    const { page, firstFrameMs } = await open(browser, url, events);
    console.log(`first frame after ${firstFrameMs} ms`);
    await playMenu(page, events, layout);
    await playFeeding(page, events, layout);

    // The browser's back, as a tablet's back gesture: the game's back key, to the menu.
    const mark = events.mark();
    await page.evaluate(() => history.back());
    await events.waitFor(isScene('MainMenu'), 10000, 'the menu after the browser\'s back', mark);
    check(true, 'the browser\'s back led to the menu');

    // The settings file the game wrote, then a reload: the same file comes back from IndexedDB.
    await sleep(1000);
    const before = await page.evaluate((p) => FS.readFile(p, { encoding: 'utf8' }), SETTINGS);
    const changed = events.lines.filter((e) => e.event === 'settings').length;
    check(changed > 0 && before.length > 2, 'the game stored its settings');
    const reloaded = await open(browser, url, again);
    await again.waitFor((e) => e.event === 'scene', 10000, 'the game after the reload');
    const after = await reloaded.page.evaluate((p) => FS.readFile(p, { encoding: 'utf8' }), SETTINGS);
    check(JSON.stringify(JSON.parse(after)) === JSON.stringify(JSON.parse(before)), 'the settings were kept across the reload');
    check(again.lines.filter((e) => e.event === 'settings').length < changed, 'the reloaded game did not start from the defaults');
    await sleep(1500);  // the loading screen fades out
    await reloaded.page.screenshot({ path: path.join(shots, 'reloaded.png') });

    // A damaged store: the game starts from the defaults, says which file, and keeps it aside.
    await reloaded.page.evaluate((p) => new Promise((resolve, reject) => {
      FS.writeFile(p, '{ "LANGUAGE": ');
      FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
    }), SETTINGS);
    const told = new Events();
    const damaged = await open(browser, url, told);
    await told.waitFor((e) => e.event === 'scene', 10000, 'the game after the damage');
    const aside = await damaged.page.evaluate((p) => FS.analyzePath(p + '.damaged').exists, SETTINGS);
    check(aside && told.messages.some((m) => m.includes(SETTINGS)), 'a damaged store started from the defaults, its file named and kept aside');

    // Offline: once the service worker holds its copy, the game starts with the server gone.
    await reloaded.page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active));
    await server.stop();
    const offline = await open(browser, url, new Events());
    check(offline.firstFrameMs > 0, 'with the server gone the game started from the offline copy');
    const failed = events.failed || again.failed || told.failed;
    if (failed) throw new Error('the page reported an error: ' + failed);
    console.log('the browser test passed; screenshots in build/web-test/');
  } finally {
    events.save(path.join(shots, 'events.jsonl'));
    again.save(path.join(shots, 'events-reloaded.jsonl'));
    await browser.close();
    await server.stop();
  }
}

main().catch((e) => { console.error('browser test failed: ' + e.message); process.exit(1); });
