// Runs before the game starts in the page. The store lives under /libsdl (SDL's folder for an
// app's own files in the browser): mounted on IndexedDB and loaded from it before main(), so the
// game opens the saved store; the game copies it back after every durable write.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('herotrio-store');
  FS.syncfs(true, function (err) {
    if (err) console.error('herotrio: the saved game could not be read from the browser\'s storage: ' + err);
    removeRunDependency('herotrio-store');
  });
  // Ask the browser to keep this site's storage when space runs low.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
});

// A hidden page (another tab, another app) gets no more frames, and may be closed without
// another: one frame right away lets the game see the page hidden (SDL reports it after this
// listener), pause and save, as a window losing focus does.
document.addEventListener('visibilitychange', function () {
  if (!document.hidden) return;
  setTimeout(function () {
    if (Module.herotrioRun) Module.ccall('herotrio_frame', null, ['number'], [Module.herotrioRun]);
  }, 0);
});
