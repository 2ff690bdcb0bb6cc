#pragma once
#include <array>
#include <memory>
#include <string>

#include "app/PBase.h"
#include "cooking/macaroni/ShovelStir.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSprite;
class SimpleBox2d;
class b2Body;
class b2MouseJoint;

/// The macaroni dish's boiling step (game number 13), its first page. A pot of water comes down over the fire,
/// the pasta box is dragged onto the pot and tips 23 pasta pieces into the water as bodies of a physics world
/// without gravity; the shovel, pulled by a mouse joint while it is held, stirs them: every 600 points of
/// finger path within 220 points of the water make a stir count, the first one turns the pasta cooked, and the
/// release after the fifth ends the step, 3.7 s before the sauce step (38) opens. Lights no star. Main thread
/// only.
class P013_01 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// The page state as it starts: nothing taken, poured or counted, the first hint 1.5 s away.
    P013_01();
    ~P013_01() override;

    /// 13.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's start, then the opening and the star bar moving in after 1 s.
    void startGame() override;
    /// Steps the physics world, then lets the cooked pictures copy the raw ones once they follow.
    void update(float dt) override;

    // ---- state ----

    /// Pasta pieces in the water, stir counts, and the finger path collected towards the next count.
    int getBodyCount() const { return bodyCount_; }
    b2Body* getPastaBody(int index) const { return pastaBodies_[static_cast<size_t>(index)]; }
    int getStirCount() const { return stirCount_; }
    float getStirPath() const { return stir_.path(); }
    bool isDone() const { return done_; }
    bool isCookedLookStarted() const { return cookedLookStarted_; }
    /// The physics world; null when the page's set-up failed.
    SimpleBox2d* getPhysics() const { return physics_.get(); }
    /// The joint pulling the shovel; null while it is not held.
    b2MouseJoint* getShovelJoint() const { return stir_.joint(); }
    /// Seconds the next finger hint waits.
    float getHintDelay() const { return hintDelay_; }

private:
    static constexpr int kPastaSlots = 50;
    static constexpr int kPictureSlots = 33;

    bool initStartGame();
    void showStartGame();
    void potArrived();
    void boxArrived();
    void fingerTip();
    void stopFingerTip();

    bool onPollenBoxSwitchTouchAble();
    bool onPollenBoxSwitchWillMoveTo();
    void onPollenBoxSwitchTouchEnded();
    void pour();
    void afterPour();
    void setShovelTouches();

    bool onShovelBoxSwitchTouchAble();
    bool onShovelBoxSwitchWillMoveTo(GXTouchEvent* event);
    void onShovelBoxSwitchTouchEnded();
    void startCookedLook();
    void complete();

    GXLayer* pot_ = nullptr;
    GXSprite* shovel_ = nullptr;
    GXLayer* box_ = nullptr;
    bool boxTaken_ = false;
    bool boxOverPot_ = false;
    engine::Node* water_ = nullptr;
    int stirCount_ = 0;
    bool done_ = false;
    std::unique_ptr<SimpleBox2d> physics_;
    std::array<b2Body*, kPastaSlots> pastaBodies_{};
    int bodyCount_ = 0;
    cooking::ShovelStir stir_;
    float hintDelay_;
    engine::ParticleSystemQuad* pourParticle_ = nullptr;
    std::array<GXSprite*, kPictureSlots> rawPictures_{};
    std::array<GXSprite*, kPictureSlots> cookedPictures_{};
    GXSprite* shadow_ = nullptr;
    bool cookedLookStarted_ = false;
    bool picturesFollow_ = false;
    GXLayer* hintLayer_ = nullptr;
    engine::ParticleSystemQuad* fireParticle_ = nullptr;
    engine::ParticleSystemQuad* frontFireParticle_ = nullptr;
    // Layout helpers of the set-up and the pour.
    GXSprite* water01_ = nullptr;
    engine::Node* notePos_ = nullptr;
    engine::ParticleSystemQuad* shovelWaterParticle_ = nullptr;
    bool ready_ = false;
};
