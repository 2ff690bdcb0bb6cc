#pragma once
// The engine's source of atlas page textures: the texture registry first, then the texture cache.

#include "skeleton/Atlas.h"

namespace engine {

/// On the main thread a page takes its texture at once, loading the file through the texture cache
/// when needed, and holds one reference on it. On a worker thread nothing is loaded and no reference
/// is taken: a texture already registered or cached only gives the page its size, and the page takes
/// the texture at its first `AtlasPage::getTexture` on the main thread; a page found nowhere and
/// without a size of its own stays without texture. Holds no state, so one instance serves every thread.
class SkeletonTextureLoader : public AtlasTextureLoader {
public:
    /// The process-wide loader.
    static SkeletonTextureLoader* getInstance();

    void loadPage(AtlasPage& page, const std::string& path) override;
    /// Drops the page's reference; off the main thread the release is handed to the main thread.
    void unloadPage(AtlasPage& page) override;
};

}  // namespace engine
