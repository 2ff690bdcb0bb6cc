#pragma once
// Texture atlas in the text format: pages (one texture each) holding named rectangular regions.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;
struct AtlasPage;

/// Where an atlas gets its page textures (the engine's: `SkeletonTextureLoader`). The loader must
/// outlive every atlas made with it.
class AtlasTextureLoader {
public:
    virtual ~AtlasTextureLoader() = default;
    /// Gives `page.texture` (holding one reference, or leaving it null when the texture is not
    /// available) and, unless the atlas gave them, `page.width`/`page.height` in pixels. A loader that
    /// cannot take the texture on the calling thread sets `page.texturePending` instead; the page's
    /// first `getTexture` then calls it again.
    virtual void loadPage(AtlasPage& page, const std::string& path) = 0;
    /// Drops what `loadPage` took for the page.
    virtual void unloadPage(AtlasPage& page) = 0;
};

/// One texture of an atlas.
struct AtlasPage {
    /// The page line as written in the atlas.
    std::string name;
    /// The texture file: the atlas's folder plus the name.
    std::string path;
    /// Attribute texts as written ("RGBA8888", "Linear", "none"); empty when absent.
    std::string format;
    std::string minFilter;
    std::string magFilter;
    std::string repeat;
    /// Pixel size from the page's "size:" line or from the loaded texture; 0 when neither is known.
    int width = 0;
    int height = 0;
    /// The page texture (one reference held through the loader), or null; read it through `getTexture`.
    Texture2D* texture = nullptr;
    /// The texture is still to be taken (the page was read on a worker thread).
    bool texturePending = false;
    /// The loader of the atlas, or null.
    AtlasTextureLoader* loader = nullptr;

    /// The page texture, taken through the loader first when it is still pending; null when it is not
    /// available. Main thread.
    Texture2D* getTexture();
};

/// A named rectangle of a page.
struct AtlasRegion {
    std::string name;
    /// The page holding the region; owned by the atlas.
    AtlasPage* page = nullptr;
    /// Top-left corner on the page, in pixels.
    int x = 0;
    int y = 0;
    /// Size of the picture in pixels, before any rotation on the page.
    int width = 0;
    int height = 0;
    /// Texture coordinates of the rectangle on the page: (u, v) top-left, (u2, v2) bottom-right.
    float u = 0, v = 0, u2 = 0, v2 = 0;
    /// Stored on the page turned 90 degrees clockwise (it then covers height x width pixels).
    bool rotate = false;
    /// Size of the picture before whitespace was stripped; a negative height flips it vertically.
    float originalWidth = 0;
    float originalHeight = 0;
    /// Position of the stripped picture inside the original, from the bottom-left, in pixels.
    float offsetX = 0;
    float offsetY = 0;
    /// Frame index of numbered regions, -1 when unnumbered.
    int index = -1;
};

/// A parsed atlas. Pages and regions live as long as the atlas. A region that does not lie wholly on its
/// page (when the page's size is known) is dropped with a log line.
class Atlas {
public:
    /// Reads an atlas file found through the search paths; page textures are the folder of `path`
    /// as given plus the page line. Null (with a log line) when the file cannot be read or is
    /// malformed. `loader` may be null (no textures).
    static std::unique_ptr<Atlas> createFromFile(const std::string& path, AtlasTextureLoader* loader);
    /// Parses atlas text; `directory` is put before each page line (empty, or ending with "/").
    /// Null with a log line when malformed.
    static std::unique_ptr<Atlas> createFromText(const std::string& text, const std::string& directory,
                                                 AtlasTextureLoader* loader);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// The first region of that name, or null.
    const AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<std::unique_ptr<AtlasPage>>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }

private:
    Atlas() = default;
    friend class AtlasParser;

    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::vector<AtlasRegion> regions_;
    AtlasTextureLoader* loader_ = nullptr;
};

}  // namespace engine
