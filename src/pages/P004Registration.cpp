#include "app/GameReset.h"
#include "app/PLoader.h"
#include "pages/P004.h"

namespace {
// The album's layout is read while the page is built; the loading screen queues nothing for it.
const PLoader registration(GAME_PHOTO_ALBUM, &P004::createSceneNode, nullptr);
const PageResetRegistration resetRegistration(&P004::resetForTesting);
}  // namespace
