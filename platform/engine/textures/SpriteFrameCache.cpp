/*
 * Reads sprite-sheet property lists and holds one reference on each frame under its name. Both
 * addSpriteFramesWithFile forms read the sheet, settle on a picture and pass the two to
 * addSpriteFramesWithDictionary, which turns entries into frames and stores them through
 * addSpriteFrame. A frame holds its texture, so the texture cache sees a sheet's picture as unused
 * only after its frames are gone.
 */
#include "engine/textures/SpriteFrameCache.h"

#include <vector>

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

// Each value of a frame may come under either of two key spellings.
const Value& either(const ValueMap& map, const char* first, const char* second) {
    // The first spelling wins when both are present, even if its value is empty. The result refers
    // into the map or to the shared null value, so the map must outlive it.
    if (map.count(first)) return map.at(first);
    if (map.count(second)) return map.at(second);
    return Value::Null;
}

std::string folderOf(const std::string& path) {
    // The slash is kept so that a file name can be appended: "ui/icons.plist" gives "ui/", while
    // "icons.plist" gives an empty folder.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The sheet's dictionary, and where it was found; false (logged) when it is missing or unreadable.
bool readSheet(const std::string& plist, ValueMap* sheet, std::string* fullPath) {
    FileUtils* files = FileUtils::getInstance();
    *fullPath = files->fullPathForFilename(plist);
    if (!fullPath->empty()) *sheet = files->getValueMapFromFile(*fullPath);
    // A file that yields an empty dictionary counts as unreadable too.
    if (!sheet->empty()) return true;
    log("sprite frames: cannot read %s", plist.c_str());
    return false;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static auto* cache = new SpriteFrameCache();
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    ValueMap sheet;
    std::string fullPath;
    if (!readSheet(plist, &sheet, &fullPath)) return;
    // Both branches yield a temporary map, which the const reference keeps alive until the
    // function ends.
    const ValueMap& metadata = sheet.count("metadata") ? sheet.at("metadata").asValueMap() : ValueMap();
    std::string textureName = either(metadata, "realTextureFileName", "textureFileName").asString();
    if (textureName.empty()) {
        log("sprite frames: %s names no texture", plist.c_str());
        return;
    }
    if (textureName[0] != '/') textureName = folderOf(fullPath) + textureName;
    addSpriteFramesWithDictionary(sheet, TextureCache::getInstance()->addImage(textureName));
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    ValueMap sheet;
    std::string fullPath;
    if (!readSheet(plist, &sheet, &fullPath)) return;
    addSpriteFramesWithDictionary(sheet, TextureCache::getInstance()->addImage(textureFile));
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture) {
    if (!texture || !sheet.count("frames")) return;
    for (const auto& entry : sheet.at("frames").asValueMap()) {
        const ValueMap& frame = entry.second.asValueMap();
        const std::string rectText = either(frame, "frame", "textureRect").asString();
        if (rectText.empty()) continue;
        const Rect rect = RectFromString(rectText);
        const std::string sizeText = either(frame, "sourceSize", "spriteSourceSize").asString();
        // Without a source size the picture counts as untrimmed: "{{10,20},{30,40}}" alone gives
        // an original size of 30 x 40.
        const Size originalSize = sizeText.empty() ? rect.size : SizeFromString(sizeText);
        const Vec2 offset = PointFromString(either(frame, "offset", "spriteOffset").asString());
        const bool rotated = either(frame, "rotated", "textureRotated").asBool();
        addSpriteFrame(SpriteFrame::createWithTexture(texture, rect, rotated, offset, originalSize), entry.first);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retaining comes before releasing the old frame, so adding the same frame again under its
    // name goes from one reference to two and back, never to zero.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_.emplace(name, frame);
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of one is the reference taken in addSpriteFrame, so nothing else holds the
        // frame.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : frames_) entry.second->release();
    frames_.clear();
}

}  // namespace engine
