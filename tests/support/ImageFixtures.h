#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

/// A picture for fixtures: RGBA, 8 bits a channel, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// Every pixel the colour.
    static Pixels filled(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    /// Fills the rectangle [x, x + w) x [y, y + h) (rows counted from the top).
    void fill(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
};

/// How a PNG fixture stores its pixels; each drops what it cannot hold (grey keeps red, RGB drops alpha).
enum class PngLayout { RGBA, RGB, GREY, GREY_ALPHA, PALETTE_WITH_TRANSPARENCY, RGBA16 };

/// The bytes of a PNG file of the pixels.
std::string encodePng(const Pixels& pixels, PngLayout layout = PngLayout::RGBA);
/// The bytes of a JPEG file of the pixels (alpha dropped).
std::string encodeJpeg(const Pixels& pixels, int quality = 95);

}  // namespace testsupport
