// The game in Debian's Chromium, as a player meets it: it draws, a tap buys, a reload keeps the
// money, hiding the page saves and pauses it, a touch starts the sound, and a second tab on the
// same save is turned away.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, test } from 'node:test';

import {
  DESKTOP, PHONE, WAIT, colourSpread, find, launchBrowser, openGame, playGame, pressUntil, readLayout,
  readSave, shownAmount, startServer, waitForFirstFrame, waitForLayout,
} from './support.js';

let browser;
let site;

before(async () => {
  site = await startServer();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

// The splash has gone and the cards take presses.
const playing = (layout) => !layout.paused && find(layout, 'AddCoin', 'button')?.reachable;
const money = (layout) => shownAmount(find(layout, 'CurrencyText', 'text')?.text ?? '');
const storedSaves = (page) => page.evaluate(() => Number(document.body.dataset.savesStored || 0));
const waitForStoredSaves = (page, count) =>
  page.waitForFunction((least) => Number(document.body.dataset.savesStored || 0) >= least, count, WAIT);

describe('the page', () => {
  for (const [device, profile] of [['phone', PHONE], ['desktop', DESKTOP]]) {
    test(`draws the game filling the window of a ${device}, at its pixel ratio`, () =>
      playGame(browser, profile, site.url, async (page) => {
        const layout = await waitForLayout(page, playing, 'the game playing');
        const { width, height } = profile.viewport;
        assert.deepEqual(layout.window, [width, height]);
        assert.deepEqual(layout.screen, [width * profile.deviceScaleFactor, height * profile.deviceScaleFactor]);
        const shot = await page.screenshot();
        // SPIRALMINT_WEB_SHOTS=DIR keeps the pictures, to look at.
        if (process.env.SPIRALMINT_WEB_SHOTS) fs.writeFileSync(`${process.env.SPIRALMINT_WEB_SHOTS}/web-${device}.png`, shot);
        // A drawn game has its sky, track, coins and cards: many colours, none of them the whole frame.
        const spread = colourSpread(shot);
        assert.ok(spread.colours > 200, `only ${spread.colours} colours on the page`);
        assert.ok(spread.largestShare < 0.5, `one colour covers ${Math.round(spread.largestShare * 100)}% of the page`);
        assert.equal(await page.isVisible('#loading'), false, 'the loading bar is gone once the game shows');
      }));
  }
});

describe('play', () => {
  test('a tap on the coin card opens its advertisement, and closing it adds the coin', () =>
    playGame(browser, PHONE, site.url, async (page) => {
      // A new game cannot pay for a coin: the card offers it for an advertisement, which loads for
      // a moment after the start, so the card is tapped until the advertisement shows.
      await pressUntil(page, 'AddCoin', (shown) => find(shown, 'AdClose') || find(shown, 'AdSkip'), 'the advertisement');
      await pressUntil(page, 'AdClose', (shown) => !find(shown, 'AdClose') && find(shown, 'AddCoin', 'button'),
                       'the game after the advertisement');
      await waitForLayout(page, (shown) => find(shown, 'AddCoinLevel', 'text')?.text === 'LEVEL 2', 'the coin card\'s next level');
      const save = await readSave(page);
      const upgrade = save.m_IncrementalData.m_Maps[0].m_Data.find((entry) => entry.m_Id === 'AddCoin');
      assert.equal(upgrade?.m_LevelIndex, 1, 'the bought coin is in the save');
    }));

  test('a reload keeps the money earned, from the browser\'s storage', () =>
    playGame(browser, PHONE, site.url, async (page) => {
      const start = money(await waitForLayout(page, playing, 'the game playing'));
      // Money earned at a gate, and saved by the game's autosave.
      let saved = 0;
      await waitForLayout(page, () => saved > start, 'money earned at a gate in the save', async () => {
        saved = (await readSave(page)).m_Currencies.m_Coin.m_Value;
      });
      // What the save holds now reaches storage with the second copy from here (the first may have
      // begun before it).
      await waitForStoredSaves(page, (await storedSaves(page)) + 2);

      await page.reload();
      page.log.length = 0;
      await waitForFirstFrame(page);
      const back = await waitForLayout(page, playing, 'the game playing after the reload');
      assert.ok(money(back) >= saved, `after the reload the page shows ${money(back)}, less than the ${saved} saved`);
      assert.ok(!page.log.some((line) => line.includes('New Data Created')), 'the reload plays the saved game, not a new one');
    }));

  test('the page going out of sight saves at once and pauses the game; back in sight it plays on', () =>
    playGame(browser, PHONE, site.url, async (page) => {
      await waitForLayout(page, playing, 'the game playing');
      const stored = await storedSaves(page);
      const setVisibility = (hidden) => page.evaluate((isHidden) => {
        Object.defineProperty(document, 'hidden', { value: isHidden, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: isHidden ? 'hidden' : 'visible', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);

      await setVisibility(true);
      // Handled in the event itself, not at a later frame (a hidden page gets none).
      const away = await readLayout(page);
      assert.equal(away.paused, true, 'the game is paused while the page is hidden');
      await waitForStoredSaves(page, stored + 1);

      await setVisibility(false);
      const back = await waitForLayout(page, (shown) => !shown.paused && shown.frame > away.frame, 'the game playing again');
      assert.ok(back.time >= away.time);
    }));
});

describe('sound', () => {
  test('audio that the browser holds back starts with the player\'s touch', () =>
    playGame(browser, PHONE, site.url, async (page) => {
      const states = () => page.evaluate(() => Object.values(AL.contexts).map((context) => context.audioCtx.state));
      // Headless Chromium lets pages play at once; a phone's browser holds the audio back until a
      // gesture, as this does. Twice: a first gesture the browser did not count leaves the next to try.
      for (const round of [1, 2]) {
        await page.evaluate(() => Promise.all(Object.values(AL.contexts).map((context) => context.audioCtx.suspend())));
        assert.deepEqual(await states(), ['suspended'], `round ${round}`);
        await page.touchscreen.tap(195, 420);
        await page.waitForFunction(() => Object.values(AL.contexts).every((context) => context.audioCtx.state === 'running'),
                                   null, WAIT);
      }
    }));
});

describe('one save, one tab', () => {
  test('a second tab on the same save is turned away with a message, and plays once the first is closed', () =>
    playGame(browser, DESKTOP, site.url, async (first, context) => {
      const second = await openGame(context, site.url);
      await second.waitForSelector('#message', { state: 'visible', ...WAIT });
      assert.match(await second.textContent('#message'), /already open in another tab/);
      assert.equal(await second.evaluate(() => Module.calledRun === true), false, 'the second tab\'s game never started');
      assert.equal(await second.evaluate(() => document.body.dataset.firstFrame), undefined);

      await first.close({ runBeforeUnload: true });
      await second.reload();
      await waitForFirstFrame(second);
      assert.deepEqual(second.errors, []);
    }));
});
