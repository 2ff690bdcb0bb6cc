#pragma once
#include <cstdint>
#include <string>

#include "engine/nodes/Sprite.h"

namespace engine {
class Texture2D;
}  // namespace engine

/// One brush stamp of a pen. In the canvas's queued render mode it draws as the engine's sprite (a queued
/// command that reads its quad when the renderer runs); in immediate mode it draws its quad into the bound
/// target at once, through the program that applies the model-view transform itself.
class GXPenSprite : public engine::Sprite {
public:
    /// The autoreleased brush of the picture file; null when it cannot be loaded.
    static GXPenSprite* create(const std::string& file);
    /// The autoreleased brush of the whole texture; null for a null texture.
    static GXPenSprite* createWithTexture(engine::Texture2D* texture);

    /// Queued or immediate draw, by GXCanvas::isUseRenderQueueMode.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

private:
    /// Autoreleases an initialised brush, giving it the model-view program in immediate mode; frees and
    /// returns null otherwise.
    static GXPenSprite* finishCreation(GXPenSprite* brush, bool initialised);
    /// Draws the quad as a 4-vertex triangle strip straight into the bound framebuffer.
    void drawQuadNow(const engine::Mat4& transform);
};
