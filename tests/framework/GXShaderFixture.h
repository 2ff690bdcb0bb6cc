#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "base/Mat4.h"
#include "base/Ref.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "engine/textures/Texture2D.h"
#include "support/ImageFixtures.h"
#include "support/TexturesFixture.h"

namespace gxshadertest {

using texturetest::near;
using texturetest::Rgba;

/// An autoreleased texture of the pixels, stored as given (not premultiplied).
inline engine::Texture2D* textureOf(const testsupport::Pixels& pixels) {
    auto* texture = new engine::Texture2D();
    EXPECT_TRUE(texture->initWithData(pixels.rgba.data(), pixels.rgba.size(), engine::PixelFormat::RGBA8888,
                                      pixels.width, pixels.height,
                                      engine::Size(static_cast<float>(pixels.width), static_cast<float>(pixels.height))));
    texture->autorelease();
    return texture;
}

/// The pixels of the node drawn at once into a transparent target of the size (one point per pixel, the
/// world origin at the bottom-left pixel), bottom row first.
inline std::vector<Rgba> renderPixels(engine::Node* node, int width, int height) {
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    EXPECT_NE(target, nullptr);
    if (!target) return {};
    target->setQueueRenderMode(false);
    target->beginWithClear(0, 0, 0, 0);
    node->visit();
    target->end();
    engine::Director::getInstance()->getRenderer()->invalidateStateCache();
    engine::Image* image = target->newImage(false);
    std::vector<Rgba> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    const unsigned char* data = image->getData();
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = {data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]};
    image->release();
    return pixels;
}

}  // namespace gxshadertest
