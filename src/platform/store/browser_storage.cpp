#include "platform/store/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void PersistBrowserStorage() {
#ifdef __EMSCRIPTEN__
  // FS.syncfs is asynchronous: the game goes on while the copy runs (a few milliseconds).
  EM_ASM({
    var s = Module.herotrioSync || (Module.herotrioSync = {busy: false, again: false});
    function run() {
      s.busy = true;
      FS.syncfs(false, function(err) {
        if (err) console.error('herotrio: saving to the browser storage failed: ' + err);
        s.busy = false;
        if (s.again) {
          s.again = false;
          run();
        }
      });
    }
    if (s.busy) s.again = true; else run();
  });
#endif
}

}  // namespace engine
