#pragma once
#include <string>

#include "engine/Node.h"

namespace engine {

/// A tiled map of the TMX format. No map is shipped and maps are not read: creation always fails, and
/// layout readers skip the object as they do for any map that does not load.
class TMXTiledMap : public Node {
public:
    /// Always null, with a log line naming the file.
    static TMXTiledMap* create(const std::string& tmxFile);

private:
    TMXTiledMap() = default;
};

}  // namespace engine
