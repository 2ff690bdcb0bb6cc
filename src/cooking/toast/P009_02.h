#pragma once
#include <string>

#include "app/PBase.h"
#include "base/Geometry.h"
#include "engine/WeakNode.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSprite;

/// The toast dish's oven step (game number 26). The rolled dough's dish slides up into view; one mostly
/// vertical swipe on it pushes it into the oven and the door swings shut; a click on the switch bakes it for
/// 4 s, the dough takes its baked look, the door swings open and 3 s later the cutting step (27) opens. Star
/// 1 shows lit from the entry; nothing is read from or written to the game state. Main thread only.
class P009_02 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);

    /// 26.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout; false (logged) when the layout or a node is missing.
    bool init() override;
    /// The page base's layout reading, then the page's nodes looked up, placed and hidden.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, the star bar with star 1 lit at once, then the dish slides in.
    void onEnterTransitionDidFinish() override;

    /// Whether the dish has been swiped into the oven.
    bool isDishIn() const { return dishIn_; }
    /// Whether the page's nodes were all found.
    bool isReady() const { return ready_; }

private:
    // Set-up.
    bool initdata();
    void initPos();
    void inithide();

    // The dish.
    void beginGame();
    void addEvent4dish();
    void hint();
    bool thingTouch();
    bool thingMove(GXTouchEvent* event);
    void thingEnded();

    // The oven.
    void closedoor();
    void switchStage();
    void fingerHint();
    void switchPressed(const engine::Vec2& doorPosition);
    void toast();
    void opendoor();
    void finale();

    /// Replaces the page's delayed call of the tag by the call after the seconds.
    void restartDelayed(int tag, float seconds, void (P009_02::*call)());
    /// The yellow stars at the closed door, with the done sound.
    void burstAtDoor();

    bool ready_ = false;

    // Nodes of the layout (owned by the tree).
    GXLayer* doughTray_ = nullptr;
    GXSprite* openDoor_ = nullptr;
    GXSprite* closedDoor_ = nullptr;
    GXSprite* dishSprite_ = nullptr;
    GXSprite* dishArrow_ = nullptr;
    GXSprite* finger_ = nullptr;
    GXSprite* ovenSwitch_ = nullptr;
    GXSprite* ovenGlow_ = nullptr;
    GXSprite* dough_ = nullptr;
    engine::ParticleSystemQuad* switchSparkle_ = nullptr;
    /// Made at the switch press; it removes itself when its particles run out.
    engine::WeakNode<engine::ParticleSystemQuad> smoke_;

    bool dishTouched_ = false;
    bool dishHintShown_ = false;
    bool dishIn_ = false;
};
