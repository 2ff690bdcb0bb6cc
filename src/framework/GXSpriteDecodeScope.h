#pragma once
#include "engine/textures/Image.h"

/// While alive and asked to keep stored colours, pictures this thread decodes keep their colours as stored
/// (still blended as premultiplied). The decoder's process-wide lock is held meanwhile, so another thread
/// doing the same waits; other threads' decodes go on premultiplying.
class GXSpriteDecodeScope {
public:
    /// premultiplied false switches premultiplying off for this thread; true does nothing.
    explicit GXSpriteDecodeScope(bool premultiplied) : switched_(!premultiplied) {
        if (switched_) engine::Image::setPremultipliedAlphaEnabled(false);
    }
    /// Switches premultiplying back on when this scope switched it off.
    ~GXSpriteDecodeScope() {
        if (switched_) engine::Image::setPremultipliedAlphaEnabled(true);
    }
    GXSpriteDecodeScope(const GXSpriteDecodeScope&) = delete;
    GXSpriteDecodeScope& operator=(const GXSpriteDecodeScope&) = delete;

private:
    const bool switched_;
};
