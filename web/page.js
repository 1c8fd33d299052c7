// The page's side of the game, run before the game's code starts: the canvas, the loading bar,
// the one-tab rule and the save folder kept in the browser's IndexedDB.
(function () {
  'use strict';
  // Where SDL puts the game's data folder in a browser (its pref path under "/libsdl").
  const SAVE_ROOT = '/libsdl';
  // One name for every tab of this site: the browser grants it to one tab at a time.
  const LOCK_NAME = 'spiralmint-save';

  const page = (id) => document.getElementById(id);
  const canvas = page('canvas');
  // A touch on the game is the game's: no scrolling, zooming or text selection under the finger.
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  function showMessage(text) {
    const message = page('message');
    message.textContent = text;
    message.hidden = false;
    page('loading').hidden = true;
  }

  // A failed flush is said once in the console; the next durable write tries again.
  let flushing = false;
  let flushAgain = false;
  function flushSaves() {
    if (flushing) {
      flushAgain = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, (error) => {
      flushing = false;
      if (error) {
        console.error('spiralmint: the save could not be written to the browser\'s storage: ' + error);
      } else {
        // How many copies reached storage: tests wait for one after what they check was saved.
        document.body.dataset.savesStored = String(Number(document.body.dataset.savesStored || 0) + 1);
      }
      if (flushAgain) {
        flushAgain = false;
        flushSaves();
      }
    });
  }

  function loadSaves(done) {
    FS.mkdir(SAVE_ROOT);
    FS.mount(IDBFS, {}, SAVE_ROOT);
    FS.syncfs(true, (error) => {
      if (error) {
        // Nothing would be kept: better no game than one whose progress silently vanishes.
        showMessage('Spiral Mint cannot read its saved game from this browser\'s storage (' + error +
                    '). Allow this site to store data, then reload the page.');
        return;
      }
      done();
    });
  }

  // The browser holds the lock for this tab until it closes, however it closes.
  function takeTheSave(granted) {
    if (!navigator.locks) {
      console.warn('spiralmint: this browser has no Web Locks (or the page is not served securely); ' +
                   'a second tab on this save would not be kept out');
      granted();
      return;
    }
    navigator.locks.request(LOCK_NAME, { ifAvailable: true }, (lock) => {
      if (!lock) {
        showMessage('Spiral Mint is already open in another tab or window of this browser. ' +
                    'Play there, or close it and reload this page.');
        return undefined;
      }
      granted();
      return new Promise(() => {});  // held while the page lives
    });
  }

  // "?layout" keeps a report of the shown buttons and texts in /tmp/spiralmint-layout.json of the
  // page's files, for tests that play the page as a player would (as --layout does on the desktop).
  Module.arguments = new URLSearchParams(location.search).has('layout') ? ['--layout', '/tmp/spiralmint-layout.json'] : [];
  Module.canvas = canvas;
  Module.spiralmintFlushSaves = flushSaves;
  Module.setStatus = (text) => {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (progress) {
      page('bar').style.width = (100 * Number(progress[1]) / Math.max(1, Number(progress[2]))) + '%';
    }
  };
  Module.printErr = (text) => console.warn(text);
  Module.onAbort = (what) => showMessage('Spiral Mint stopped: ' + what + '. Reload the page to play on.');
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    addRunDependency('spiralmint-save');
    takeTheSave(() => loadSaves(() => removeRunDependency('spiralmint-save')));
  });
  // The game's first frame is on the canvas: the loading bar has done its work.
  Module.spiralmintFirstFrame = () => {
    page('loading').hidden = true;
    document.body.dataset.firstFrame = String(Math.round(performance.now()));
  };
  // The page going away or out of sight: whatever the game saved goes to storage now.
  window.addEventListener('pagehide', flushSaves);
})();
