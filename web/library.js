// What the game's C++ calls in the page (see app/web and src/platform/storage/web).
addToLibrary({
  // After every durable write: the data folder goes to IndexedDB (see page.js).
  spiralmint_flush_saves: function () {
    if (Module.spiralmintFlushSaves) Module.spiralmintFlushSaves();
  },

  spiralmint_first_frame: function () {
    if (Module.spiralmintFirstFrame) Module.spiralmintFirstFrame();
  },

  // Browsers keep a page's audio suspended until the player touches, clicks or types. Every such
  // gesture resumes the game's audio unless the game itself paused it (in the background); a
  // gesture that the browser did not count (a touch that became a scroll) leaves the next to try.
  spiralmint_resume_audio_on_gestures__deps: ['$AL'],
  spiralmint_resume_audio_on_gestures: function () {
    const resume = () => {
      if (AL.paused) return;
      for (const id in AL.contexts) {
        const context = AL.contexts[id];
        if (context && context.audioCtx && context.audioCtx.state === 'suspended') {
          context.audioCtx.resume();
        }
      }
    };
    for (const kind of ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown']) {
      document.addEventListener(kind, resume, { capture: true, passive: true });
    }
  },
});
