#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/PBase.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class b2Body;
class GXLayer;
class GXSprite;
class SimpleBox2d;
class TipArrowSprite;

/// The chips dish's frying step (game number 33). Thirty fries fly into a pot of oil and float as bodies of a
/// gravity-free world; the switch starts the frying, a needle creeps past the raw, good and charred marks
/// while the fries turn fried and then charred, and the next press (once past the raw mark) stops it: 1 good
/// before the good mark took effect, 2 charred after, handed over through GameSaveData::setP011_02Bound;
/// star 2 lights and 2.5 s later the boxing step (34) opens. Main thread only.
class P011_02 : public PBase {
public:
    /// Fries of the layout, "01" .. "030".
    static constexpr int kFryCount = 30;

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes other than a fry is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// The registry's preload: the layout on the preloader's workers.
    static void asyncLoadSceneResource();

    P011_02();
    /// Frees the world with its bodies.
    ~P011_02() override;

    /// 33.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the switch's set-up; false (logged) when one fails.
    bool init() override;
    void initSceneJson(const std::string& file) override;
    void onEnter() override;
    /// The page base's, then the fly-in after 1 s with the star bar and star 1.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// The idle jiggle, the world's step with the overlays following, and while frying the colour steps, the
    /// marks and the needle's move (per frame, not scaled by the delta time).
    void update(float dt) override;

    // ---- state ----

    /// The pot's world; null before the set-up callback.
    SimpleBox2d* getPhysics() const { return world_.get(); }
    /// The fry's body (index 0..29); null before the set-up callback or for a missing fry.
    b2Body* getFryBody(int index) const { return fryBodies_[static_cast<size_t>(index)]; }
    /// The fry's fried and charred overlays; null before the set-up callback or for a missing fry.
    GXSprite* getFriedOverlay(int index) const { return friedOverlays_[static_cast<size_t>(index)]; }
    GXSprite* getCharredOverlay(int index) const { return charredOverlays_[static_cast<size_t>(index)]; }
    int getArrivedCount() const { return arrivedCount_; }
    bool isSwitchLocked() const { return switchLocked_; }
    bool isFrying() const { return frying_; }
    bool isRawPassed() const { return rawPassed_; }
    bool isCharred() const { return charred_; }
    bool isBoomPlayed() const { return boomPlayed_; }
    float getNeedleSpeed() const { return needleSpeed_; }
    /// The value appended at the stop; empty before it.
    const std::vector<int>& getResult() const { return result_; }
    TipArrowSprite* getFingerArrow() const { return fingerArrow_; }
    engine::ParticleSystemQuad* getYellowStars() const { return yellowStars_; }
    engine::ParticleSystemQuad* getBoom() const { return boom_; }

private:
    bool initStopSwitch();
    void initShwoSwitch();
    void onFryArrived();
    void onSetUp();
    void putFoodInPhysicsWorld();
    void colourStep();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();
    void stop();
    /// A particle effect of the file on the page layout at the effects' z-order, or null (logged).
    engine::ParticleSystemQuad* addEffect(const char* file, const engine::Vec2& place);
    /// A velocity of the amplitude in a random direction (two whole random numbers of 0..359 as radians).
    void jiggle(b2Body* body, float amplitude) const;

    bool onStopSwitchTouchAble();
    bool onStopSwitchWillMoveTo();
    void onStopSwitchTouchEnded();
    bool onPotatoLayerSwitchTouchAble(const engine::Vec2& location);
    bool onPotatoLayerSwitchWillMoveTo();
    void onPotatoLayerSwitchTouchEnded();

    bool ready_ = false;
    std::array<GXSprite*, kFryCount> fries_{};
    std::unique_ptr<SimpleBox2d> world_;
    std::array<b2Body*, kFryCount> fryBodies_{};
    std::array<GXSprite*, kFryCount> friedOverlays_{};
    std::array<GXSprite*, kFryCount> charredOverlays_{};
    GXLayer* friesLayer_ = nullptr;
    GXSprite* switch_ = nullptr;
    GXSprite* needle_ = nullptr;
    GXLayer* rawMark_ = nullptr;
    GXLayer* goodMark_ = nullptr;
    GXLayer* charredMark_ = nullptr;
    GXSprite* oil_ = nullptr;
    engine::Node* pot_ = nullptr;
    engine::Node* background_ = nullptr;
    TipArrowSprite* fingerArrow_ = nullptr;
    engine::ParticleSystemQuad* smoke_ = nullptr;
    engine::ParticleSystemQuad* boom_ = nullptr;
    engine::ParticleSystemQuad* chips_ = nullptr;
    engine::ParticleSystemQuad* yellowStars_ = nullptr;
    GXLayer* photoLayer_ = nullptr;
    int arrivedCount_ = 0;
    int idleFrameCount_ = 0;
    int colourFrameCount_ = 0;
    bool switchLocked_ = true;
    bool switchTouched_ = false;
    bool started_ = false;
    bool frying_ = false;
    bool smokeStopped_ = false;
    bool rawPassed_ = false;
    bool goodPassed_ = false;
    bool boomPlayed_ = false;
    bool charred_ = false;
    bool tipsOff_ = false;
    float needleSpeed_ = 0.5f;
    float jiggleAmplitude_ = 0.5f;
    float tipTimer_ = 0.0f;
    std::vector<int> result_;
};
