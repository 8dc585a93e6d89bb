// The game's side of the page, built into sandforge.js ahead of the game's own code. It
// turns the address's query into the game's flags, mounts the save's folder over
// IndexedDB and reads it in before the game starts, copies it back after every save
// point, turns the phone's back gesture into the game's pause (a second one leaves the
// page), wakes the sound on the first touch, and gives the page window.sandforge:
//   report()        the running game's report (the fields --report writes), or null
//   locate(name)    where the widget `name` is, in CSS pixels of the canvas, or null
//   firstFrameMs    milliseconds from the start of the page's navigation to the first picture
//   saving()        whether a copy of the save to IndexedDB is under way
//   savesCopied     how many copies have gone into IndexedDB
// The page hears 'sandforge-first-frame' and 'sandforge-failed' (detail: the exit status).

(function () {
  var folder = '/save';
  var query = new URLSearchParams(location.search);
  var flags = [];
  if (query.has('reset') && query.get('reset') !== '0') flags.push('--reset');
  if (query.has('autoplay') && query.get('autoplay') !== '0') flags.push('--autoplay');
  ['seed', 'speed'].forEach(function (name) {
    if (query.has(name)) flags.push('--' + name, query.get(name));
  });
  // A reload after a reset keeps the progress made since.
  if (query.has('reset')) {
    query.delete('reset');
    var rest = query.toString();
    history.replaceState(history.state, '', location.pathname + (rest ? '?' + rest : '') + location.hash);
  }
  function side(pixels) {
    return String(Math.min(8192, Math.max(16, Math.round(pixels))));
  }
  Module['arguments'] = flags.concat(['--save', folder + '/settings.db',
    '--width', side(innerWidth), '--height', side(innerHeight)]);

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('sandforge-save');
    FS.syncfs(true, function (error) {
      if (error) err('sandforge: the save could not be read from IndexedDB (' + error + '); starting without it');
      removeRunDependency('sandforge-save');
    });
  });

  var page = 0;
  var copy = { running: false, again: false };
  var api = {
    firstFrameMs: null,
    savesCopied: 0,
    report: function () {
      return page ? JSON.parse(Module.ccall('sandforge_report', 'string', ['number'], [page])) : null;
    },
    locate: function (name) {
      var at = page ? JSON.parse(Module.ccall('sandforge_locate', 'string', ['number', 'string'], [page, name])) : null;
      if (!at) return null;
      var canvas = Module['canvas'].getBoundingClientRect();
      return { x: canvas.left + at.x * canvas.width, y: canvas.top + at.y * canvas.height,
               width: at.width * canvas.width, height: at.height * canvas.height };
    },
    saving: function () { return copy.running || copy.again; },
  };
  window.sandforge = api;

  Module['sandforgeFlushSave'] = function flushSave() {
    if (copy.running) {
      copy.again = true;
      return;
    }
    copy.running = true;
    FS.syncfs(false, function (error) {
      copy.running = false;
      if (error) err('sandforge: the save could not be copied to IndexedDB (' + error + ')');
      else api.savesCopied++;
      if (copy.again) {
        copy.again = false;
        flushSave();
      }
    });
  };
  Module['sandforgeBind'] = function (pointer) {
    page = pointer;
    addEventListener('pagehide', function () { Module['_sandforge_page_lifecycle'](1); });
    addEventListener('pageshow', function (event) {
      if (event.persisted) Module['_sandforge_page_lifecycle'](0);
    });
    // One history entry of our own catches the back gesture: while the game plays it
    // pauses (and the entry is set again); on the pause panel the page is left.
    history.pushState({ sandforge: true }, '');
    addEventListener('popstate', function () {
      if (Module['_sandforge_back'](page)) history.pushState({ sandforge: true }, '');
      else history.back();
    });
    // Browsers let sound start only from the end of a touch or click; SDL's audio may
    // have been made a moment before it.
    ['touchend', 'click', 'keydown'].forEach(function (type) {
      addEventListener(type, function () {
        var audio = Module['SDL2'] && Module['SDL2'].audioContext;
        if (audio && audio.state === 'suspended') audio.resume();
      }, { passive: true });
    });
  };
  Module['sandforgeFirstFrame'] = function () {
    api.firstFrameMs = performance.now();
    dispatchEvent(new Event('sandforge-first-frame'));
  };
  Module['sandforgeFailed'] = function (status) {
    dispatchEvent(new CustomEvent('sandforge-failed', { detail: status }));
  };
})();
