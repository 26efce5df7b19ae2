#include "engine/store/BrowserPersistence.h"

#include "engine/store/KeyValueStore.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void PersistSaveFiles() {
#ifdef __EMSCRIPTEN__
  // The page's script coalesces requests: one copy in flight at a time, a second one queued.
  EM_ASM({
    if (Module.marbelonPersist) Module.marbelonPersist();
  });
#endif
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// Called by the page when it is hidden or left: the animation frames stop then, so the store's
// own timer would not commit what the last half second wrote.
extern "C" EMSCRIPTEN_KEEPALIVE void marbelon_save_now() {
  if (engine::HasStore()) engine::Store().Commit();
  engine::PersistSaveFiles();
}
#endif
