// Plays the browser build in headless Chromium as a phone would (scripts/web-test): a
// screen of 360 x 640 CSS pixels at pixel ratio 3 with touch. It loads the page, waits
// for the first picture, taps PLAY (which starts the sound) and drags the joystick,
// pauses with the back gesture, plays with the built-in player (whose pickups vibrate
// the phone), hides the page (another tab comes to the front) and loads it again to see
// that the save came back from IndexedDB. Prints a line per check, one JSON line of
// figures (webWasmBytes, webWasmGzipBytes, webFirstFrameMs, webFrameMs), then
// "N passed, N failed"; exits 1 when a check failed.
//   node browser-test.mjs WWW_FOLDER CHROMIUM SCREENSHOT_FILE

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const [www, chromium, screenshot] = process.argv.slice(2);
if (!www || !chromium || !screenshot) {
  console.error('usage: node browser-test.mjs WWW_FOLDER CHROMIUM SCREENSHOT_FILE');
  process.exit(2);
}

const phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const loadTimeoutMs = 60_000;
// Waits look every 100 ms: a hidden page has no animation frames to look at.
const polling = 100;
const playTimeoutMs = 300_000;  // 60 s of game time, even on a slow software renderer

const results = { passed: 0, failed: 0 };
const figures = {};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Runs one check; a thrown error or a false `ok` fails it with its reason.
async function check(name, body) {
  try {
    const detail = await body();
    results.passed++;
    console.log(`PASS ${name}${detail ? ` (${detail})` : ''}`);
  } catch (error) {
    results.failed++;
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

function expect(condition, reason) {
  if (!condition) throw new Error(reason);
}

const report = (page) => page.evaluate(() => window.sandforge.report());

async function waitForReport(page, test, what, timeoutMs) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const now = await report(page);
    if (now && test(now)) return now;
    if (Date.now() > until) throw new Error(`${what} did not come within ${timeoutMs / 1000} s`);
    await sleep(200);
  }
}

async function load(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.sandforge && window.sandforge.firstFrameMs !== null,
    { timeout: loadTimeoutMs, polling });
  return page.evaluate(() => window.sandforge.firstFrameMs);
}

// A finger's drag in CSS pixels, moved in small steps, held at its end.
async function drag(page, from, to, holdMs) {
  await page.touchscreen.touchStart(from.x, from.y);
  const steps = 10;
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    await sleep(30);
  }
  await sleep(holdMs);
  await page.touchscreen.touchEnd();
}

// Mean time between drawn frames over `ms` of play, from the page's own animation frames.
const meanFrameMs = (page, ms) => page.evaluate((span) => new Promise((resolve) => {
  let frames = 0;
  let first = null;
  const tick = (now) => {
    if (first === null) first = now;
    else frames++;
    if (now - first < span) requestAnimationFrame(tick);
    else resolve((now - first) / Math.max(1, frames));
  };
  requestAnimationFrame(tick);
}), ms);

// Brings another tab to the front, as switching apps does, until `body` is done; the
// page must have hidden itself and copied its save to IndexedDB by then.
async function whileHidden(page, body) {
  const copies = await page.evaluate(() => window.sandforge.savesCopied);
  const other = await page.browser().newPage();
  await other.bringToFront();
  try {
    await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 10_000, polling });
    await page.waitForFunction((before) => window.sandforge.savesCopied > before && !window.sandforge.saving(),
      { timeout: 10_000, polling }, copies).catch(() => {
      throw new Error('no copy of the save reached IndexedDB');
    });
    await body();
  } finally {
    await page.bringToFront();
    await other.close();
  }
}

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);

const wasm = fs.readFileSync(path.join(www, 'sandforge.wasm'));
figures.webWasmBytes = wasm.length;
figures.webWasmGzipBytes = zlib.gzipSync(wasm, { level: 9 }).length;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sandforge-chromium-'));
const server = await serve(www, '127.0.0.1', 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const args = [
  '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
  // The network is closed: nothing of the browser's own may reach for it.
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-quic', `--user-data-dir=${profile}`,
  // Containers and fresh roots may give /dev/shm little room or none.
  '--disable-dev-shm-usage',
];
if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
let browser;
try {
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, protocolTimeout: playTimeoutMs });
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !/Failed to load resource/.test(message.text())) problems.push(message.text());
  });
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
  // The phone's vibration, counted (headless Chromium has no motor to drive).
  await page.evaluateOnNewDocument(() => {
    window.vibrations = 0;
    navigator.vibrate = () => {
      window.vibrations++;
      return true;
    };
  });
  const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));

  await check('the page loads and draws its first frame', async () => {
    figures.webFirstFrameMs = Math.round(await load(page, `${base}?reset=1`));
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    expect(canvas[0] === 1080 && canvas[1] === 1920, `the canvas is ${canvas.join(' x ')}, not the screen's 1080 x 1920`);
    return `${figures.webFirstFrameMs} ms after navigation`;
  });

  await check('the canvas follows the phone turning', async () => {
    const size = () => page.evaluate(() => `${Module.canvas.width} x ${Module.canvas.height}`);
    await page.setViewport({ ...phone, width: phone.height, height: phone.width });
    await page.waitForFunction(() => Module.canvas.width === 1920 && Module.canvas.height === 1080,
      { timeout: 5000, polling })
      .catch(async () => { throw new Error(`turned, the canvas is ${await size()}`); });
    await page.setViewport(phone);
    await page.waitForFunction(() => Module.canvas.width === 1080 && Module.canvas.height === 1920,
      { timeout: 5000, polling })
      .catch(async () => { throw new Error(`turned back, the canvas is ${await size()}`); });
  });

  await check('tapping PLAY starts the game', async () => {
    expect(await audioState() === 'none', 'the sound started before the first touch');
    const button = await page.evaluate(() => window.sandforge.locate('StartButton'));
    expect(button, 'no StartButton on the screen');
    await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
    // The tutorial shows its first instruction a second after the game has started.
    const started = await waitForReport(page, (r) => r.tutorialText !== '', 'the tutorial', 10_000);
    return `the tutorial says "${started.tutorialText}"`;
  });

  await check('the first touch starts the sound', async () => {
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running',
      { timeout: 5000, polling }).catch(async () => { throw new Error(`the sound is ${await audioState()}`); });
    const clicks = (await report(page)).sounds.click;
    expect(clicks >= 1, `the PLAY button's click was started ${clicks} times`);
  });

  await check('dragging the joystick moves the player', async () => {
    const before = (await report(page)).player.position;
    await drag(page, { x: 180, y: 500 }, { x: 180, y: 420 }, 1500);
    const after = (await report(page)).player.position;
    const moved = distance(before, after);
    expect(moved > 1, `the player moved ${moved.toFixed(2)} m`);
    return `${moved.toFixed(1)} m`;
  });

  await check('the back gesture pauses the game; Resume goes on', async () => {
    await page.evaluate(() => history.back());
    const resume = await page.waitForFunction(() => window.sandforge.locate('ResumeButton'), { timeout: 5000, polling })
      .then((handle) => handle.jsonValue())
      .catch(() => { throw new Error('no pause panel after the back gesture'); });
    const paused = (await report(page)).gameSeconds;
    await sleep(1000);
    const later = (await report(page)).gameSeconds;
    expect(later === paused, `game time went on from ${paused} to ${later} s while paused`);
    await page.touchscreen.tap(resume.x + resume.width / 2, resume.y + resume.height / 2);
    await waitForReport(page, (r) => r.gameSeconds > later, 'game time after Resume', 10_000);
  });

  let atHide = null;
  await check('the built-in player mines sand in 60 s of game time at speed 4', async () => {
    await load(page, `${base}?reset=1&autoplay=1&speed=4`);
    await waitForReport(page, (r) => r.gameSeconds >= 20, '20 s of game time', playTimeoutMs);
    await page.screenshot({ path: screenshot });
    figures.webFrameMs = Number((await meanFrameMs(page, 5000)).toFixed(1));
    atHide = await waitForReport(page, (r) => r.gameSeconds >= 60, '60 s of game time', playTimeoutMs);
    expect(atHide.sandMined >= 3, `sandMined is ${atHide.sandMined}`);
    const vibrations = await page.evaluate(() => window.vibrations);
    expect(atHide.haptics > 0 && vibrations > 0, `${atHide.haptics} pulses asked for, ${vibrations} vibrations`);
    return `sandMined ${atHide.sandMined}, ${atHide.stationsBought} stations bought, ${vibrations} vibrations`;
  });

  await check('hiding the page pauses and saves the game into IndexedDB; showing it resumes', async () => {
    expect(atHide, 'no game to hide');
    let stopped = null;
    await whileHidden(page, async () => {
      stopped = await report(page);
    });
    await waitForReport(page, (r) => r.gameSeconds > stopped.gameSeconds, 'the game going on once shown again', 10_000);
  });

  await check('the money and purchases come back after a reload', async () => {
    // The save copied when the page was hidden is what the page loads again, before it is shown.
    await whileHidden(page, async () => {
      atHide = await report(page);
      expect(atHide.stationsBought > 0, 'nothing was bought to come back');
      await page.goto(base, { waitUntil: 'load' });
      await page.waitForFunction(() => window.sandforge && window.sandforge.report() !== null,
        { timeout: loadTimeoutMs, polling });
    });
    const back = await report(page);
    for (const field of ['money', 'level', 'stationsBought', 'upgradesBought']) {
      expect(back[field] === atHide[field], `${field} is ${back[field]}, was ${atHide[field]}`);
    }
    await page.waitForFunction(() => window.sandforge.firstFrameMs !== null, { timeout: loadTimeoutMs, polling });
    return `money ${back.money}, ${back.stationsBought} stations, ${back.upgradesBought} upgrades`;
  });

  await check('the page showed no errors', async () => {
    expect(problems.length === 0, problems.slice(0, 3).join(' | '));
  });

  await check('without WebGL 2 the page says what it needs and loads nothing', async () => {
    const bare = await browser.newPage();
    try {
      await bare.evaluateOnNewDocument(() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
        };
      });
      await bare.goto(base, { waitUntil: 'load' });
      const text = await bare.$eval('#message', (message) => message.textContent);
      expect(/WebGL 2/.test(text), `the page says "${text}"`);
      const scripts = await bare.evaluate(() => [...document.scripts].filter((script) => script.src).length);
      expect(scripts === 0, `${scripts} of the game's scripts were loaded`);
    } finally {
      await bare.close();
    }
  });
} catch (error) {
  results.failed++;
  console.log(`FAIL the browser test could not run: ${error.message}`);
} finally {
  if (browser) await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

console.log(`screenshot at 20 s of play: ${screenshot}`);
console.log(JSON.stringify(figures));
console.log(`${results.passed} passed, ${results.failed} failed`);
process.exit(results.failed === 0 ? 0 : 1);
