#pragma once
#include <string>
#include <vector>

#include "engine/nodes/PolygonSprite.h"

/// A polygonal cut-out of a picture (a sliced body's piece) that remembers the picture it was cut from, so
/// that a piece can be cut again. A vertex at (x, y) shows the picture's point x from its left edge and y
/// above its bottom edge.
class SpritePolygonEx : public engine::PolygonSprite {
public:
    /// The polygon (points in the picture's points, y up) on the picture; the zero rectangle stands for the
    /// whole picture. Autoreleased; a picture that cannot be loaded still gives the sprite, without texture
    /// and with zero texture coordinates (logged).
    static SpritePolygonEx* create(const std::string& file, const std::vector<engine::Vec2>& points,
                                   const engine::Rect& rect);

    /// Fetches the picture through the texture cache, keeps its file name, shows the triangulated polygon
    /// with anchor (0.5, 0.5). True, also when the picture is missing.
    virtual bool initWithPoly2tri(const std::string& file, const std::vector<engine::Vec2>& points,
                                  const engine::Rect& rect);
    /// The polygon data of the points triangulated as one simple polygon, with the rectangle; no triangles
    /// (logged) when the points cannot be triangulated.
    static engine::PolygonInfo createPolygonInfo(const std::vector<engine::Vec2>& points, const engine::Rect& rect);

    /// The picture file the sprite was made from.
    const std::string& getSpriteFileName() const { return spriteFileName_; }
    /// Replaces the file name; null empties it.
    void setSpriteFileName(const char* file) { spriteFileName_ = file ? file : ""; }

private:
    std::string spriteFileName_;
};
