// Measures the browser build: its download (each file gzipped, as a server would send it), the
// time to the first frame from 127.0.0.1, and each scene's frame time in headless Chromium next
// to the desktop build's (build/dev, when it is there). Prints a table; changes nothing.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const root = path.resolve(__dirname, '../../..');
const site = path.join(root, 'build/web');
const desktop = path.join(root, 'build/dev/app/quibbo');
const chromium = process.env.QUIBBO_CHROMIUM || '/usr/bin/chromium';
const W = 1280, H = 800;
const SCENES = (process.env.QUIBBO_SCENES || 'MainMenu MatchingMinigame MemoryMinigame ColoringMinigame TracingMinigame').split(/\s+/);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

function downloadSize() {
  let raw = 0, packed = 0;
  for (const name of fs.readdirSync(site)) {
    const bytes = fs.readFileSync(path.join(site, name));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    console.log(`  ${name.padEnd(22)} ${mb(bytes.length).padStart(10)} -> ${mb(gz).padStart(10)}`);
  }
  console.log(`download: ${mb(raw)} as files, ${mb(packed)} gzipped`);
}

async function page(browser, url, dpr) {
  const context = await browser.createBrowserContext();  // nothing cached from an earlier load
  const p = await context.newPage();
  await p.setViewport({ width: W, height: H, deviceScaleFactor: dpr, hasTouch: true, isMobile: true, isLandscape: true });
  await p.goto(url);
  await p.waitForFunction(() => window.quibboFirstFrame !== undefined, { timeout: 120000 });
  return { p, context };
}

async function firstFrame(browser, base, dpr) {
  const times = [];
  for (let i = 0; i < 3; ++i) {
    const { p, context } = await page(browser, base + '?nocache', dpr);
    times.push(await p.evaluate(() => window.quibboFirstFrame));
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`first frame at ${W}x${H}, pixel ratio ${dpr}: ${times.map((t) => Math.round(t)).join(', ')} ms (median ${Math.round(times[1])})`);
}

// The game's own work per frame (inside the main loop) and how many frames the page showed.
async function browserFrames(browser, base, scene) {
  const { p, context } = await page(browser, `${base}?nocache&scene=${scene}`, 1);
  await sleep(3000);  // past the scene's first rasters and its opening
  const a = await p.evaluate(() => ({ ...window.quibboFrames, at: performance.now() }));
  await sleep(5000);
  const b = await p.evaluate(() => ({ ...window.quibboFrames, at: performance.now() }));
  await context.close();
  const frames = b.count - a.count;
  return { loopMs: (b.ms - a.ms) / frames, fps: frames / ((b.at - a.at) / 1000) };
}

// The desktop's frame time: two headless runs of different lengths, so the start-up cancels out.
function desktopFrames(scene, extra = []) {
  if (!fs.existsSync(desktop)) return null;
  const env = { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy',
                QUIBBO_SETTINGS: path.join(fs.mkdtempSync('/tmp/quibbo-measure-'), 'settings.json') };
  const run = (frames) => {
    const start = process.hrtime.bigint();
    execFileSync(desktop, ['--scene', scene, '--frames', String(frames), '--frame-time', String(1 / 60),
                           '--window', `${W}x${H}`, '--seed', '1', ...extra], { env, stdio: 'ignore' });
    return Number(process.hrtime.bigint() - start) / 1e6;
  };
  return (run(660) - run(60)) / 600;
}

async function main() {
  if (!fs.existsSync(path.join(site, 'quibbo.wasm'))) throw new Error('no browser build: run ./dev web first');
  downloadSize();
  const server = await serve(site);
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    const base = `http://127.0.0.1:${server.port}/`;
    await firstFrame(browser, base, 1);
    await firstFrame(browser, base, 2);
    console.log('frame time per scene (ms): browser = the game\'s work inside the main loop and the frames a second the page');
    console.log('showed; desktop headless = update only; desktop drawn = update and SDL\'s software drawing (dummy video)');
    console.log(`  ${'scene'.padEnd(20)} ${'browser'.padStart(8)} ${'fps'.padStart(6)} ${'headless'.padStart(9)} ${'drawn'.padStart(7)}`);
    for (const scene of SCENES) {
      const b = await browserFrames(browser, base, scene);
      const d = desktopFrames(scene, ['--headless']), drawn = desktopFrames(scene);
      const f = (x) => (x === null ? '-' : x.toFixed(2));
      console.log(`  ${scene.padEnd(20)} ${f(b.loopMs).padStart(8)} ${b.fps.toFixed(1).padStart(6)} ${f(d).padStart(9)} ${f(drawn).padStart(7)}`);
    }
  } finally {
    await browser.close();
    await server.stop();
  }
}

main().catch((e) => { console.error('measuring failed: ' + e.message); process.exit(1); });
