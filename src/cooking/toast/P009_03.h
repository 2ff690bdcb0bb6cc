#pragma once
#include <array>
#include <string>

#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXSprite;

/// The toast dish's cutting step (game number 27). The board, the baked toast and the knife come in; the knife
/// is dragged through the toast along the line the blinking arrow marks. One touch whose cutting edge (the
/// knife's child "cut") passes the middle three of five checkpoints on that line cuts the toast: star 2
/// lights, the knife and one half leave, and 3 s after the cut began the pattern step (28) opens. A release
/// without the cut clears the checkpoints and floats the knife back. Nothing is read from or written to the
/// game state. Main thread only.
class P009_03 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);

    /// 27.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout; false (logged) when the layout or a node is missing.
    bool init() override;
    /// The page base's layout reading, then the page's nodes looked up, placed off screen, hidden, and the
    /// checkpoints fixed from the arrow.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, the star bar with star 1 lit at once, then the board, the toast and the knife.
    void onEnterTransitionDidFinish() override;

    /// The checkpoints of the cut line, bottom to top.
    static constexpr int kCheckpoints = 5;
    /// The world point of the checkpoint (0 bottom .. 4 top) and whether the current touch has hit it.
    engine::Vec2 checkpoint(int index) const { return checkpoints_[static_cast<size_t>(index)].point; }
    bool isHit(int index) const { return checkpoints_[static_cast<size_t>(index)].hit; }
    /// Whether the toast has been cut.
    bool isCutDone() const { return cutDone_; }
    /// Whether the page's nodes were all found.
    bool isReady() const { return ready_; }

private:
    struct Checkpoint {
        engine::Vec2 point;
        bool hit = false;
    };

    // Set-up.
    bool initdata();
    void initPos();
    void inithide();
    void initposs();

    // Entrance and hints.
    void beginGame();
    void addEvent();
    void hint();
    void hintlater();

    // The stroke.
    bool thingTouch();
    bool thingMove(GXTouchEvent* event);
    void thingEnded();
    /// Marks the checkpoints the cutting edge contains with the knife at the point (its parent's space);
    /// whether 2, 3 and 4 have all been hit.
    bool markCheckpoints(const engine::Vec2& knifePosition);
    void succeed(GXTouchEvent* event);
    void cut();

    bool ready_ = false;

    // Nodes of the layout (owned by the tree).
    GXSprite* knife_ = nullptr;
    engine::Node* cuttingEdge_ = nullptr;
    engine::ParticleSystemQuad* crumbs_ = nullptr;
    GXSprite* toast_ = nullptr;
    GXSprite* toastHalf_ = nullptr;
    GXSprite* toastPiece_ = nullptr;
    GXSprite* arrow_ = nullptr;
    GXSprite* board_ = nullptr;

    bool cutDone_ = false;
    std::array<Checkpoint, kCheckpoints> checkpoints_{};
};
