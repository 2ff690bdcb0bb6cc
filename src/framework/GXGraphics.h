#pragma once
#include <stack>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace engine {
class Image;
}  // namespace engine

/// Static functions on images held as RGBA, 8 bits a channel, pixel (x, y) at byte (x + y x width) x 4.
/// Never instantiated, no state. Coordinates of the pixel functions are the caller's to keep inside the
/// image.
class GXGraphics {
public:
    GXGraphics() = delete;

    /// The stack of seed points the boundary fill works through, last in first out.
    using SeedStack = std::stack<engine::Vec2>;

    /// The colour of pixel (x, y).
    static engine::Color4B getImagePointColor(const engine::Image* image, int x, int y);
    /// The colour of pixel (x, y), written into `colour`.
    static void getImagePointColor(const engine::Image* image, int x, int y, engine::Color4B& colour);
    /// Writes all four channels of pixel (x, y).
    static void setImagePointColor(engine::Image* image, int x, int y, const engine::Color4B& colour);

    /// Premultiplies every pixel in place: each colour channel becomes trunc(channel x alpha / 255).
    static void blendAlpha(engine::Image* image);
    /// Undoes premultiplication in place: trunc(channel / (alpha / 255)), clamped to 255; alpha stays, and
    /// a pixel of alpha 0 keeps zero channels (any other channel becomes 255).
    static void unblendAlpha(engine::Image* image);

    /// Paints the fill colour over the 4-connected area around the seed (clamped into the image) that
    /// boundary pixels enclose: pixels whose channel-wise distance (sum of the four absolute differences)
    /// to one of the boundary colours is at most the tolerance. Row spans are painted leftwards down to
    /// column 1 and rightwards up to column width - 2, so the last column is never painted and the first
    /// column and the first and last rows only when the seed lies there. An empty image is left alone.
    static void fillColor(engine::Image* image, const engine::Vec2& seed, const engine::Color4B& fillColour,
                          const std::vector<engine::Color4B>& boundaryColours, int tolerance);
    /// The same with one boundary colour.
    static void fillColor(engine::Image* image, const engine::Vec2& seed, const engine::Color4B& fillColour,
                          const engine::Color4B& boundaryColour, int tolerance);
    /// Pushes one seed, the rightmost pixel, for each run of open pixels in columns left .. right of the row
    /// (kept inside the image): pixels neither of the fill colour exactly nor boundary pixels. Nothing for
    /// the first and the last row or a row outside the image.
    static void searchNewSeed(const engine::Image* image, SeedStack& seeds, int left, int right, int row,
                              const engine::Color4B& fillColour, const std::vector<engine::Color4B>& boundaryColours,
                              int tolerance);
};
