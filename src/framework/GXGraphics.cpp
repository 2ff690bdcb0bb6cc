/*
 * Reads and writes single pixels and converts whole images between straight and premultiplied
 * alpha, working directly on the image's bytes. The pixel functions share one offset calculation,
 * and the two conversions share one loop that differs only in the function applied to each
 * channel. An image that is null or has no data is left alone.
 */
#include "framework/GXGraphics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/textures/Image.h"

namespace {

size_t byteOffset(const engine::Image* image, int x, int y) {
    // Widened to size_t before multiplying, so large images do not overflow int.
    return (static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(image->getWidth())) * 4;
}

/// Runs `change` on the three colour channels of every pixel with that pixel's alpha factor.
template <typename Change>
void forEachColourChannel(engine::Image* image, Change change) {
    if (!image || !image->getData()) return;
    const size_t bytes = static_cast<size_t>(image->getWidth()) * static_cast<size_t>(image->getHeight()) * 4;
    uint8_t* data = image->getData();
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        // Alpha is read once and never written, so all three channels use the same factor.
        const uint8_t alpha = data[i + 3];
        const float factor = static_cast<float>(alpha) / 255.0f;
        for (size_t c = 0; c < 3; ++c) data[i + c] = change(data[i + c], alpha, factor);
    }
}

}  // namespace

engine::Color4B GXGraphics::getImagePointColor(const engine::Image* image, int x, int y) {
    engine::Color4B colour;
    getImagePointColor(image, x, y, colour);
    return colour;
}

// Without pixel data the caller's colour keeps its previous value.
void GXGraphics::getImagePointColor(const engine::Image* image, int x, int y, engine::Color4B& colour) {
    if (!image || !image->getData()) return;
    const uint8_t* pixel = image->getData() + byteOffset(image, x, y);
    colour = engine::Color4B(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void GXGraphics::setImagePointColor(engine::Image* image, int x, int y, const engine::Color4B& colour) {
    if (!image || !image->getData()) return;
    uint8_t* pixel = image->getData() + byteOffset(image, x, y);
    pixel[0] = colour.r;
    pixel[1] = colour.g;
    pixel[2] = colour.b;
    pixel[3] = colour.a;
}

// Truncation loses precision: 200 at alpha 128 becomes 100, and unblendAlpha turns that into 199.
void GXGraphics::blendAlpha(engine::Image* image) {
    forEachColourChannel(image, [](uint8_t channel, uint8_t, float factor) {
        return static_cast<uint8_t>(static_cast<float>(channel) * factor);
    });
}

void GXGraphics::unblendAlpha(engine::Image* image) {
    forEachColourChannel(image, [](uint8_t channel, uint8_t alpha, float factor) -> uint8_t {
        // Handled apart because 0 / 0 gives NaN, which std::min would pass on to an undefined
        // conversion to uint8_t.
        if (alpha == 0) return channel == 0 ? 0 : 255;
        // Only colours that were never premultiplied rise above 255; they are clamped.
        return static_cast<uint8_t>(std::min(static_cast<float>(channel) / factor, 255.0f));
    });
}
