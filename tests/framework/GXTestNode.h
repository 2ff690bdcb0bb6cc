#pragma once
#include <string>
#include <vector>

#include "engine/Node.h"
#include "framework/GXBase.h"

namespace gxtest {

/// A framework node for tests: an engine node joined with GXBase as every framework node class is. Its
/// content rectangle is (0, 0, width, height); picture operations and the effect walk are recorded.
class TestGXNode : public engine::Node, public GXBase {
public:
    /// An autoreleased node of the size at the position (anchor at the bottom-left corner).
    static TestGXNode* create(const engine::Size& size = engine::Size(100.0f, 100.0f),
                              const engine::Vec2& position = engine::Vec2::ZERO);

    void onEnter() override;
    void onExit() override;

    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    engine::Size getContentScaleSize() override;
    engine::Rect getContentRectInWorld() override;
    engine::Rect getContentRectInNode() override;
    GXBase* clone(bool copyAll, bool cloneOthers) override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;
    void setOpacityAndChildren(uint8_t opacity) override;
    void setColorAndChildren(const engine::Color3B& color) override;

    /// Records the touch model's callbacks into the log ("touchAble", "click", "moving", ...); `click` sets the
    /// click and double-click callbacks, `move` the will-move-to, moving and move-ended ones.
    void recordCallbacks(bool click, bool move);

    /// Answers of the touch-able and will-move-to callbacks set by recordCallbacks.
    bool touchAbleAnswer = true;
    bool willMoveToAnswer = true;

    /// What happened, in order: callbacks, "opacity:N", "color:R", "addSuffix:S:F", "removeSuffix:S".
    std::vector<std::string> log;
    /// Whether opacity and colour calls go into the log.
    bool logLook = true;

    // The protected touch state, for assertions.
    bool tracking() const { return tracking_; }
    bool endedByCode() const { return endedByCode_; }
};

}  // namespace gxtest
