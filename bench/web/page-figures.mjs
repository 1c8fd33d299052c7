// The page's size and how soon it shows the game: the wasm, JavaScript and data as served and
// compressed, and the time from the page's load to its first game frame in headless Chromium
// (the median of several loads, each in a fresh profile). Run with ./scripts/web figures.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { PHONE, buildDir, launchBrowser, newContext, openGame, startServer, waitForFirstFrame } from '../../tests/web/support.js';

const LOADS = Number(process.env.LOADS || 7);
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

for (const name of ['spiralmint.wasm', 'spiralmint.js', 'spiralmint.data', 'spiralmint.html']) {
  const bytes = fs.readFileSync(path.join(buildDir, name));
  const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
  const brotli = zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  console.log(`${name.padEnd(16)} ${kb(bytes.length).padStart(8)}   gzip ${kb(gzip).padStart(7)}   brotli ${kb(brotli).padStart(7)}`);
}

const site = await startServer();
const browser = await launchBrowser();
const times = [];
try {
  for (let load = 0; load < LOADS; load++) {
    const context = await newContext(browser, PHONE);
    const page = await openGame(context, site.url);
    await waitForFirstFrame(page);
    // Milliseconds from the start of the page's navigation (performance's time origin).
    times.push(Number(await page.evaluate(() => document.body.dataset.firstFrame)));
    await context.close();
  }
} finally {
  await browser.close();
  site.server.close();
}
times.sort((a, b) => a - b);
console.log(`first frame after the page's load: median ${times[times.length >> 1]} ms, ` +
            `fastest ${times[0]} ms, slowest ${times[times.length - 1]} ms (${LOADS} loads, phone profile)`);
