#pragma once
#include <array>

#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXBase;
class GXLayer;
class GXSprite;
class TipArrowSprite;
struct GXTouchEvent;

/// The tea dish's brewing step (game number 36). The teapot drops in and a plate of five flowers slides in;
/// each flower dragged onto the teapot's opening "Panel_2" sinks into it. Then the kettle comes; dragged
/// until its spout meets the opening it tilts and pours, the water and seven floating pieces rising 0.5
/// points a frame to their layout heights. Teapot and stove slide to the middle, and the first release of the
/// stove switch lights the flames; 3 s later the serving step (37) opens. Lights no star. Main thread only.
class P012_03 : public PBase {
public:
    static constexpr int kFlowerCount = 5;
    static constexpr int kPieceCount = 7;

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader, with no completion work.
    static void asyncLoadSceneResource();

    /// 36.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the layout and the set-up; false (logged) when a node is missing.
    bool init() override;
    /// The page base's; the star bar with two stars lit, the teapot drops in and the plate follows.
    void onEnterTransitionDidFinish() override;
    /// One frame of pouring: the water and the pieces rise until the water is full.
    void update(float dt) override;

    // ---- state ----

    bool isItemBusy() const { return itemBusy_; }
    int getItemsPlaced() const { return itemsPlaced_; }
    bool isKettleGrabbed() const { return kettleGrabbed_; }
    bool isPouring() const { return pouring_; }
    bool isWaterFull() const { return waterFull_; }
    int getHintStage() const { return hintStage_; }
    /// The stove switch once it is bound; null before.
    GXSprite* getStoveSwitch() const { return stoveSwitch_; }

private:
    // Set-up and entry.
    bool lookUpNodes();
    void initStartGame();
    void DownTeaPot();

    // Hints.
    void fingerTip();
    /// The first visible flower, or null.
    GXSprite* spriteTip() const;
    void stopFingerTip();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();

    // Flowers.
    bool onPlatesgSwitchTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onPlatesgSwitchWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onPlatesgSwitchTouchEnded(engine::Node* node, GXTouchEvent* event);
    /// The dropped flower sinks into the teapot; the plate leaves after the fifth.
    void dropIntoTeapot(GXSprite* item);
    void setFlowersEnabled(bool enabled);
    void kettleArrives();

    // Kettle.
    bool onaKttleSwitchTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onKttleSwitchWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onKttleSwitchTouchEnded(engine::Node* node, GXTouchEvent* event);
    /// The water is full: the kettle goes back and out, teapot and stove slide in, the switch is bound.
    void waterFilled();
    void moveToStove();
    void bindStoveSwitch();

    // Stove switch.
    bool onaButtonSwitchTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onButtonSwitchWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onButtonSwitchTouchEnded(engine::Node* node, GXTouchEvent* event);

    /// The node's position in the space of the other node's parent.
    static engine::Vec2 positionFor(const engine::Node* node, const engine::Node* mover);
    /// A particle of the file on the layout at z 499 at the node's place, restarted.
    void playParticleAt(const char* file, const engine::Node* node);

    GXLayer* teapot_ = nullptr;
    engine::Node* teapotBottom_ = nullptr;
    engine::Node* flowerEntry_ = nullptr;
    engine::Node* teapotBack_ = nullptr;
    GXSprite* stove_ = nullptr;
    GXSprite* kettle_ = nullptr;
    engine::Node* kettleSpout_ = nullptr;
    GXSprite* plate_ = nullptr;
    engine::ParticleSystemQuad* flameParticle_ = nullptr;
    engine::ParticleSystemQuad* frontFlameParticle_ = nullptr;
    engine::ParticleSystemQuad* pourParticle_ = nullptr;
    std::array<GXSprite*, kFlowerCount> plateItems_{};
    GXSprite* teapotWater_ = nullptr;
    std::array<GXSprite*, kPieceCount> floatingPieces_{};
    GXLayer* teapotOpening_ = nullptr;
    GXLayer* pourPoint_ = nullptr;
    GXSprite* background_ = nullptr;
    GXLayer* hintLayer_ = nullptr;
    GXSprite* switchPicture_ = nullptr;
    TipArrowSprite* stoveArrow_ = nullptr;
    GXSprite* stoveSwitch_ = nullptr;

    bool itemBusy_ = false;
    bool itemOverTeapot_ = false;
    int itemsPlaced_ = 0;
    bool kettleGrabbed_ = false;
    bool kettleOverTeapot_ = false;
    bool pouring_ = false;
    bool waterFull_ = false;
    int hintStage_ = 0;
    float hintDelay_ = 1.5f;
};
