#pragma once
#include <map>
#include <string>

#include "state/Singleton.h"

class GXSprite;

/// Makes copies of pictures with hue, saturation and lightness shifted (rendered once through a
/// `ColorAdjustableSpr`, at the call) and keeps such copies by key until it is destroyed. Its owner creates
/// and destroys it; while it lives it is `ms_Singleton`. Main thread only.
class HSLSprGenerator : public Singleton<HSLSprGenerator> {
public:
    HSLSprGenerator() = default;
    /// Releases every kept sprite.
    ~HSLSprGenerator();

    /// A new autoreleased framework sprite showing the sprite's texture shifted by the values, upright like a
    /// picture from a file, readable at once, with the source's x and y scale (nothing else of its
    /// placement). Null for a null sprite, a size under 1 point, or a target the engine cannot make.
    static GXSprite* createSprbyHS(GXSprite* sprite, float hue, float saturation, float lightness);
    /// createSprbyHS on the picture of the file (premultiplied); null when it cannot be loaded.
    static GXSprite* generateSprbyHS(const std::string& file, float hue, float saturation, float lightness);
    /// createSprbyHS on the sprite.
    static GXSprite* generateSprbyHS(GXSprite* sprite, float hue, float saturation, float lightness);

    /// The sprite kept under the key (whatever values it was made with); otherwise createSprbyHS, kept under
    /// the key unless it is null.
    GXSprite* generateSprbyHSInMap(GXSprite* sprite, const std::string& key, float hue, float saturation,
                                   float lightness);
    /// As above on the picture of the file (premultiplied), which is loaded also when the key is kept.
    GXSprite* generateSprbyHSInMap(const std::string& file, const std::string& key, float hue, float saturation,
                                   float lightness);
    /// The sprite kept under the key, or null.
    GXSprite* getGeneratedSprByKey(const std::string& key) const;

private:
    std::map<std::string, GXSprite*> generatedSprites_;
};
