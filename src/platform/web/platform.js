// The browser's half of the platform layer, run before the game starts:
// the player's files kept in IndexedDB, sound once the player first touches
// the page, and the end of a run handed to the page.

// SDL keeps the preference folder (save file, settings) under /libsdl. It is
// read back from IndexedDB before the game starts and written out again after
// every change to it, so that closing the tab loses nothing that was saved.
var helihaulStorage = {
  root: '/libsdl',
  busy: false,    // a write-out is running
  again: false,   // and another one is due when it ends
  queued: false,  // a write-out is waiting for the current frame to end
  flushes: 0,
  error: null,
};

function helihaulFlush() {
  var s = helihaulStorage;
  if (s.busy) {
    s.again = true;
    return;
  }
  s.busy = true;
  FS.syncfs(false, function (err) {
    s.busy = false;
    s.flushes++;
    if (err) {
      s.error = String(err);
      console.error('helihaul: cannot keep the saved game in the browser storage: ' + err);
    }
    if (s.again) {
      s.again = false;
      helihaulFlush();
    }
  });
}

// The save writes a temporary file, renames it over the old one and keeps a
// copy: one write-out once the frame that did all that has ended.
function helihaulChanged(path) {
  var s = helihaulStorage;
  if (typeof path !== 'string' || path.indexOf(s.root + '/') !== 0 || s.queued) return;
  s.queued = true;
  Promise.resolve().then(function () {
    s.queued = false;
    helihaulFlush();
  });
}

function helihaulWatchWrites() {
  var close = FS.close, rename = FS.rename, unlink = FS.unlink;
  var kAccessModes = 3;  // O_WRONLY or O_RDWR in the low bits
  FS.close = function (stream) {
    var wrote = stream && (stream.flags & kAccessModes) !== 0 ? stream.path : null;
    var result = close.apply(this, arguments);
    helihaulChanged(wrote);
    return result;
  };
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    helihaulChanged(to);
    return result;
  };
  FS.unlink = function (path) {
    var result = unlink.apply(this, arguments);
    helihaulChanged(path);
    return result;
  };
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var s = helihaulStorage;
  FS.mkdir(s.root);
  FS.mount(IDBFS, {}, s.root);
  addRunDependency('helihaul-storage');
  FS.syncfs(true, function (err) {
    if (err) {
      s.error = String(err);
      console.error('helihaul: cannot read the saved game from the browser storage: ' + err);
    }
    helihaulWatchWrites();
    removeRunDependency('helihaul-storage');
  });
});

// Browsers keep a page silent until the player touches it; SDL made its audio
// context before that, so it is woken at the first touch, click or key. SDL
// asks for the same on key, mouse and touch start; phones' browsers that
// allow sound only from the end of a touch need touchend as well.
(function () {
  function wake() {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (name) {
    window.addEventListener(name, wake, { capture: true, passive: true });
  });
})();

// Called by the game when its run ends: exit code, the problem line (empty
// when none) and the report, as the command line's --report would write it.
Module.helihaulEnded = function (exitCode, problem, report) {
  var parsed = null;
  try {
    parsed = report ? JSON.parse(report) : null;
  } catch (e) {
    problem = problem || 'the report could not be read: ' + e;
  }
  window.helihaul = { state: 'ended', exitCode: exitCode, problem: problem || null, report: parsed };
  if (Module.onHelihaulEnded) Module.onHelihaulEnded(window.helihaul);
};
