#pragma once
#include <cstdint>
#include <string>

#include "engine/render/RenderCommand.h"
#include "framework/GXSprite.h"

/// A framework sprite that draws itself and its subtree with another GL blend equation than addition:
/// subtraction (source minus destination) or reverse subtraction (destination minus source, darkening what
/// lies below). Two custom commands at the sprite's global z bracket its visit, so the equation is back to
/// addition for whatever draws next; the blend factors of each quad are unchanged.
class GXSpriteBlendEquation : public GXSprite {
public:
    /// An autoreleased sprite of the whole picture (premultiplied on decoding); null when it cannot be loaded.
    static GXSpriteBlendEquation* create(const std::string& file);

    /// Addition (the default); returns this sprite.
    GXSpriteBlendEquation* setBlendGlFuncAdd();
    /// Source minus destination; returns this sprite.
    GXSpriteBlendEquation* setBlendGlFuncSubtract();
    /// Destination minus source; returns this sprite.
    GXSpriteBlendEquation* setBlendGlFuncReverseSutract();

    /// The engine's visit from the identity stays reachable beside the override.
    using GXSprite::visit;
    /// Queues the before command, the sprite's own visit, then the after command, all at the global z.
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

    /// Switches the GL equation for subtraction or reverse subtraction; addition issues no GL call.
    virtual void onBeforeVisitScissor();
    /// Switches the GL equation back to addition unless it was never changed.
    virtual void onAfterVisitScissor();

private:
    enum class Equation : uint32_t { ADD = 0, SUBTRACT = 1, REVERSE_SUBTRACT = 2 };

    Equation equation_ = Equation::ADD;
    engine::CustomCommand beforeVisitCommand_;
    engine::CustomCommand afterVisitCommand_;
};
