#pragma once
#include <string>
#include <unordered_map>

#include "base/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;

/// Sprite frames by name, filled from sprite-sheet property lists. Main thread only.
///
/// A sheet is a property list (found through the search paths) whose dictionary has "frames" (frame name ->
/// dictionary) and "metadata" (with "textureFileName", or "realTextureFileName", relative to the sheet's
/// folder). Each frame has "frame" (or "textureRect"), a
/// rectangle string "{{x,y},{w,h}}" in texture pixels, y down; "offset" (or "spriteOffset") "{x,y}";
/// "rotated" (or "textureRotated"), true when the region is stored turned 90 degrees clockwise; and
/// "sourceSize" (or "spriteSourceSize") "{w,h}", the untrimmed size. Missing keys read as zero or false; a
/// missing source size is the rectangle's size. Frames without a rectangle are skipped.
class SpriteFrameCache {
public:
    /// The process-wide cache.
    static SpriteFrameCache* getInstance();

    /// Adds the sheet's frames on the texture its metadata names; nothing (logged) when the sheet or the
    /// texture cannot be read. Frames of names already cached are replaced.
    void addSpriteFramesWithFile(const std::string& plist);
    /// Adds the sheet's frames on the given picture file (through the search paths) instead.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    /// Adds the frames of a sheet dictionary on the texture (null adds nothing).
    void addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture);
    /// Caches the frame under the name (holding it); a null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame of the name, or null.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// Drops the cache's reference on the frame of the name.
    void removeSpriteFrameByName(const std::string& name);
    /// Drops every frame that only the cache holds.
    void removeUnusedSpriteFrames();
    /// Drops every frame.
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, SpriteFrame*> frames_;
};

}  // namespace engine
