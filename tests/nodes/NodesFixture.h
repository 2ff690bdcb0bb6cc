#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "support/TexturesFixture.h"

namespace nodetest {

using texturetest::near;
using texturetest::Rgba;

/// The pixels of a rectangle of the last frame, addressed by world points.
class PixelGrid {
public:
    PixelGrid(const engine::Rect& world, std::vector<uint8_t> rgba) : world_(world), rgba_(std::move(rgba)) {}
    /// The pixel at a world point inside the rectangle.
    Rgba at(float x, float y) const {
        const int column = static_cast<int>(x - world_.origin.x), row = static_cast<int>(y - world_.origin.y);
        const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(world_.size.width) + static_cast<size_t>(column)) * 4;
        return {rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]};
    }
    /// How many pixels pass the test.
    int count(const std::function<bool(const Rgba&)>& test) const {
        int n = 0;
        for (size_t i = 0; i + 3 < rgba_.size(); i += 4)
            n += test(Rgba{rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]}) ? 1 : 0;
        return n;
    }
    /// The world rectangle around the pixels that pass the test (zero when none does).
    engine::Rect bounds(const std::function<bool(const Rgba&)>& test) const {
        engine::Rect box;
        bool any = false;
        const int w = static_cast<int>(world_.size.width), h = static_cast<int>(world_.size.height);
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                if (!test(at(world_.origin.x + column, world_.origin.y + row))) continue;
                const engine::Rect pixel(world_.origin.x + column, world_.origin.y + row, 1, 1);
                box = any ? box.unionWithRect(pixel) : pixel;
                any = true;
            }
        return box;
    }

private:
    engine::Rect world_;
    std::vector<uint8_t> rgba_;
};

/// Lit pixels: anything brighter than the black background.
inline bool lit(const Rgba& p) { return p[0] > 40 || p[1] > 40 || p[2] > 40; }

/// A running scene (see texturetest::SceneTest) with helpers for node pixel tests.
class NodeSceneTest : public texturetest::SceneTest {
protected:
    /// The CJK font of the system font, which fixtures use for every TrueType file they name.
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    /// Puts the font under the relative name below the assets folder; returns the name.
    std::string fixtureFont(const std::string& name) const {
        const std::filesystem::path link = app.assetsPath() + name;
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(kFontFile, link);
        return name;
    }

    /// The pixels of the world rectangle (whole points) in the last presented frame.
    PixelGrid grab(const engine::Rect& world) const {
        // GL reads rows upwards from the bottom-left corner.
        const engine::Vec2 bottomLeft = app.worldToFrame(world.origin);
        const int x = static_cast<int>(bottomLeft.x);
        const int y = static_cast<int>(app.view()->getFrameSize().height - bottomLeft.y);
        return PixelGrid(world, app.readFramePixels(x, y, static_cast<int>(world.size.width),
                                                    static_cast<int>(world.size.height)));
    }
};

}  // namespace nodetest
