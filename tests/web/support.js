// What the browser tests share: a static server for the built page, Debian's Chromium driven by
// playwright-core, and the game's layout report read from the page's files.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const buildDir = path.resolve(process.env.SPIRALMINT_WEB_BUILD || path.join(here, '../../build/web'));
const LAYOUT_FILE = '/tmp/spiralmint-layout.json';
const SAVE_FILE = '/libsdl/Korvel/SpiralMint/data.json';
// Generous: a software-rendered frame on a loaded two-core machine is slow, and a wait ends as
// soon as what it waits for shows.
export const WAIT = { timeout: 60_000 };

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// Serves the built page on 127.0.0.1 at a free port.
export async function startServer() {
  for (const file of ['spiralmint.html', 'spiralmint.js', 'spiralmint.wasm', 'spiralmint.data']) {
    if (!fs.existsSync(path.join(buildDir, file))) {
      throw new Error(`${file} is not in ${buildDir}: build the page first with ./scripts/web build`);
    }
  }
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://page').pathname);
    fs.readFile(path.join(buildDir, name), (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'content-type': TYPES[path.extname(name)] || 'application/octet-stream' }).end(bytes);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/spiralmint.html` };
}

// Chromium from $CHROMIUM or the PATH, as a player's own may be installed anywhere.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on the PATH: install Debian\'s with ./scripts/setup web, or set CHROMIUM');
}

export async function launchBrowser() {
  const args = [
    // This machine's network is closed: no background connections, no component or sync updates.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
    // WebGL 2 on the CPU, where there is no GPU.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root without it
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
export const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

// A fresh browser profile (empty storage) of a phone or a desktop.
export async function newContext(browser, device) {
  const context = await browser.newContext(device);
  context.touch = Boolean(device.hasTouch);
  return context;
}

// Opens the game with its layout report; the page's errors are collected for the test to check.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.touch = context.touch;
  page.errors = [];
  page.log = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  page.on('console', (message) => page.log.push(message.text()));
  await page.goto(`${url}?layout`);
  return page;
}

// A game in a fresh profile of `device`, at its first frame, for `play`; whatever it does, the
// page must raise no error, and the profile goes with it.
export async function playGame(browser, device, url, play) {
  const context = await newContext(browser, device);
  try {
    const page = await openGame(context, url);
    await waitForFirstFrame(page);
    await play(page, context);
    assert.deepEqual(page.errors, [], 'the page raised no error');
  } finally {
    await context.close();
  }
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => document.body.dataset.firstFrame !== undefined, null, WAIT);
}

export async function readLayout(page) {
  const text = await page.evaluate((file) => {
    try {
      return FS.readFile(file, { encoding: 'utf8' });
    } catch {
      return null;  // not written yet
    }
  }, LAYOUT_FILE);
  return text === null ? null : JSON.parse(text);
}

export async function readSave(page) {
  return JSON.parse(await page.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), SAVE_FILE));
}

export function find(layout, name, kind) {
  return layout?.elements.find((element) => element.name === name && (!kind || element.kind === kind)) ?? null;
}

// Polls the layout report (written every few frames) until `holds` accepts it; `look`, when
// given, reads whatever else `holds` needs before each try.
export async function waitForLayout(page, holds, what, look = async () => {}) {
  const deadline = Date.now() + WAIT.timeout;
  for (;;) {
    await look();
    const layout = await readLayout(page);
    if (layout && holds(layout)) return layout;
    if (Date.now() > deadline) throw new Error(`the page never showed ${what}; last layout: ${JSON.stringify(layout)?.slice(0, 2000)}`);
    await page.waitForTimeout(100);
  }
}

// The middle of an element in the page's CSS pixels (the layout is in the canvas's pixels).
export function centre(layout, element) {
  const [x, y, width, height] = element.rect;
  const scale = layout.window[0] / layout.screen[0];
  return { x: (x + width / 2) * scale, y: (y + height / 2) * scale };
}

// Presses a shown button (a finger on a touch page, else the mouse) until `done` holds.
export async function pressUntil(page, name, done, what) {
  const deadline = Date.now() + WAIT.timeout;
  for (;;) {
    const layout = await waitForLayout(page, (shown) => find(shown, name, 'button')?.reachable, `the button ${name}`);
    const { x, y } = centre(layout, find(layout, name, 'button'));
    if (page.touch) await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y);
    const until = Date.now() + 2_000;
    while (Date.now() < until) {
      const now = await readLayout(page);
      if (now && done(now)) return now;
      await page.waitForTimeout(100);
    }
    if (Date.now() > deadline) throw new Error(`pressing ${name} never led to ${what}`);
  }
}

// "1.5K" and the like, as the money is shown.
export function shownAmount(text) {
  const match = /^([\d.]+)\s*([KMBTQ]?)$/.exec(text.trim());
  if (!match) return NaN;
  return Number(match[1]) * 1000 ** ' KMBTQ'.indexOf(match[2] || ' ');
}

// How many distinct colours a PNG has, and the largest share of its pixels that one colour takes.
export function colourSpread(png) {
  const { width, height, pixels } = decodePng(png);
  const counts = new Map();
  for (let i = 0; i < width * height; i++) {
    const key = pixels.readUInt32BE(i * 4);
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return { colours: counts.size, largestShare: Math.max(...counts.values()) / (width * height) };
}

// Chromium's screenshots: 8-bit RGBA or RGB, not interlaced.
function decodePng(png) {
  let offset = 8;
  let width = 0, height = 0, channels = 4;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 6 && body[9] !== 2)) throw new Error('an unexpected PNG form');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? rows[(y - 1) * stride + x - channels] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      rows[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  const pixels = Buffer.alloc(width * height * 4, 0xff);
  for (let i = 0; i < width * height; i++) rows.copy(pixels, i * 4, i * channels, i * channels + channels);
  return { width, height, pixels };
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}
