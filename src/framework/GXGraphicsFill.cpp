/*
 * Fills an area span by span from a stack of seeds instead of recursing for each pixel. fillColor
 * pops a seed, paints its row outwards until a boundary or the margin, then has searchNewSeed scan
 * the rows above and below that span for open pixels. Painted pixels fail the open test, so the
 * search does not seed them again and the stack runs empty.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/textures/Image.h"
#include "framework/GXGraphics.h"

namespace {

using engine::Color4B;
using Colours = std::vector<Color4B>;

/// The fill's two tests on the pixels of an image.
class PixelTests {
public:
    // Keeps a reference to the boundary colours and a raw pointer to the pixels, so both must
    // outlive this object. Reading the live pixels lets the tests see what has just been painted.
    PixelTests(const engine::Image* image, const Color4B& fillColour, const Colours& boundaryColours, int tolerance)
        : data_(image->getData()),
          width_(image->getWidth()),
          fill_(fillColour),
          boundaries_(boundaryColours),
          tolerance_(tolerance) {}

    bool isBoundary(int x, int y) const {
        const uint8_t* p = pixel(x, y);
        for (const Color4B& b : boundaries_) {
            // The bytes are promoted to int, so differences may be negative before std::abs.
            // Channel differences of 4, 3, 2 and 1 add up to 10 and match at tolerance 10.
            const int distance = std::abs(p[0] - b.r) + std::abs(p[1] - b.g) + std::abs(p[2] - b.b) +
                                 std::abs(p[3] - b.a);
            if (distance <= tolerance_) return true;
        }
        return false;
    }
    bool isFilled(int x, int y) const {
        const uint8_t* p = pixel(x, y);
        return p[0] == fill_.r && p[1] == fill_.g && p[2] == fill_.b && p[3] == fill_.a;
    }
private:
    const uint8_t* pixel(int x, int y) const {
        return data_ + (static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_)) * 4;
    }

    const uint8_t* data_;
    int width_;
    Color4B fill_;
    const Colours& boundaries_;
    int tolerance_;
};

bool isEmpty(const engine::Image* image) {
    return !image || !image->getData() || image->getWidth() <= 0 || image->getHeight() <= 0;
}

/// The float clamped into 0 .. last and truncated; NaN gives 0.
int clampedIndex(float value, int last) {
    // The argument order matters: std::min hands a NaN value through, and std::max then keeps its
    // first argument, 0.
    return static_cast<int>(std::max(0.0f, std::min(value, static_cast<float>(last))));
}

}  // namespace

void GXGraphics::fillColor(engine::Image* image, const engine::Vec2& seed, const Color4B& fillColour,
                           const Colours& boundaryColours, int tolerance) {
    if (isEmpty(image)) return;
    const int width = image->getWidth();
    const PixelTests tests(image, fillColour, boundaryColours, tolerance);
    SeedStack seeds;
    seeds.push(engine::Vec2(static_cast<float>(clampedIndex(seed.x, width - 1)),
                            static_cast<float>(clampedIndex(seed.y, image->getHeight() - 1))));
    while (!seeds.empty()) {
        const int x = static_cast<int>(seeds.top().x);
        const int y = static_cast<int>(seeds.top().y);
        seeds.pop();
        int leftCount = 0;
        // Only boundaries stop the two loops; pixels already filled are painted over, so a seed
        // pushed twice does no harm. The seed pixel itself belongs to the rightward loop.
        for (int i = x - 1; i >= 1 && !tests.isBoundary(i, y); --i, ++leftCount)
            setImagePointColor(image, i, y, fillColour);
        int rightCount = 0;
        for (int i = x; i <= width - 2 && !tests.isBoundary(i, y); ++i, ++rightCount)
            setImagePointColor(image, i, y, fillColour);
        // With x = 5 and boundaries at columns 2 and 8, the loops paint 4, 3 and then 5, 6, 7, so
        // leftCount is 2, rightCount is 3 and the span is 3 .. 7.
        const int left = std::max(0, x - leftCount);
        const int right = std::min(x + rightCount - 1, width - 1);
        searchNewSeed(image, seeds, left, right, y - 1, fillColour, boundaryColours, tolerance);
        searchNewSeed(image, seeds, left, right, y + 1, fillColour, boundaryColours, tolerance);
    }
}

void GXGraphics::fillColor(engine::Image* image, const engine::Vec2& seed, const Color4B& fillColour,
                           const Color4B& boundaryColour, int tolerance) {
    fillColor(image, seed, fillColour, Colours{boundaryColour}, tolerance);
}

void GXGraphics::searchNewSeed(const engine::Image* image, SeedStack& seeds, int left, int right, int row,
                               const Color4B& fillColour, const Colours& boundaryColours, int tolerance) {
    if (isEmpty(image) || row < 1 || row > image->getHeight() - 2) return;
    const PixelTests tests(image, fillColour, boundaryColours, tolerance);
    const int first = std::max(left, 0);
    const int last = std::min(right, image->getWidth() - 1);
    // The last open column of the current run, or -1 between runs. If 3, 4, 6 and 7 are open and 5
    // is a boundary, the seeds are 4 and 7.
    int candidate = -1;
    for (int x = first; x <= last; ++x) {
        if (!tests.isFilled(x, row) && !tests.isBoundary(x, row)) {
            candidate = x;
        } else if (candidate >= 0) {
            seeds.push(engine::Vec2(static_cast<float>(candidate), static_cast<float>(row)));
            candidate = -1;
        }
    }
    // A run that reaches the last scanned column has no closing pixel, so it is pushed here.
    if (candidate >= 0) seeds.push(engine::Vec2(static_cast<float>(candidate), static_cast<float>(row)));
}
