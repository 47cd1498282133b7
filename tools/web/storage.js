// Keeps the game's settings folder in the browser's IndexedDB: read in before the game starts,
// written back after every save. A store that cannot be read leaves the game on its defaults.
// The raster cache stays off: the page's memory file system forgets it at every visit, so
// writing it would only delay the first frame and hold memory.
(function () {
  var dir = '/home/web_user/.local/share/quibbo';
  var writing = false, again = false;

  function write() {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) console.warn('quibbo: the settings could not be kept in the browser (' + err + ')');
      if (again) { again = false; write(); }
    });
  }

  if (!Module.preRun) Module.preRun = [];
  else if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
  Module.preRun.push(function () {
    ENV.QUIBBO_CACHE = '';
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    addRunDependency('quibbo-settings');
    FS.syncfs(true, function (err) {
      if (err) console.warn('quibbo: the saved settings could not be read (' + err + '); starting from the defaults');
      removeRunDependency('quibbo-settings');
    });
  });
  Module.quibboSettingsSaved = write;
})();
