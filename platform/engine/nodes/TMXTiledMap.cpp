/*
 * Logs the requested name and returns null; no map object is ever built.
 */
#include "engine/nodes/TMXTiledMap.h"

#include "base/Log.h"

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    log("tiled map: %s not loaded (tiled maps are not supported)", tmxFile.c_str());
    return nullptr;
}

}  // namespace engine
