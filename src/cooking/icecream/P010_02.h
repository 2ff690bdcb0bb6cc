#pragma once
#include <string>

#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine
class GXSkeletonAnimation;

/// The ice-cream dish's dipping step (game number 30). The two dip bowls fall in, the cone of the flavour
/// chosen on the flavour step slides in and floats; a move step of the held cone down and to the left dips it
/// into the chocolate, down and to the right into the pink. The dip is handed on, star 1 lights, and when the
/// cone's dipping animation has played the toppings step (31) opens. A finger hint shows the flick 1.5 s
/// after the cone arrives and 5 s after a release without a dip. Main thread only.
class P010_02 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout, a bowl or the cone's skeleton is missing (logged).
    static engine::Node* createSceneNode(void* data);

    /// 30.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout; false (logged) when the layout, a bowl or the cone is
    /// missing.
    bool init() override;
    /// The page base's layout reading, then the bowls above the screen and the cone off its right edge.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, the star bar after 1 s, and 1.5 s later the bowls and the cone come in.
    void onEnterTransitionDidFinish() override;

    // ---- state ----

    /// The cone the player flicks (owned by the layout), or null before set-up.
    GXSkeletonAnimation* getCone() const { return cone_; }
    /// Whether a dip was chosen.
    bool isDipped() const { return dipped_; }

private:
    struct Dip;

    // Set-up.
    void initdata();
    bool initIcecream();
    void initBowl();

    void entry();
    /// The cone floats and takes touches; the first hint follows.
    void coneArrived();
    void hint();
    void screenTouch();

    // The cone's touch.
    bool itemTouch();
    bool itemMove(GXTouchEvent* event);
    void itemEnded();
    void dip(const Dip& dip, GXTouchEvent* event);
    void playAni(const Dip& dip);

    bool ready_ = false;
    // Nodes of the layout (owned by the tree).
    GXSkeletonAnimation* placeholder_ = nullptr;
    GXSkeletonAnimation* chocoBack_ = nullptr;
    GXSkeletonAnimation* chocoFront_ = nullptr;
    GXSkeletonAnimation* pinkBack_ = nullptr;
    GXSkeletonAnimation* pinkFront_ = nullptr;
    // Made by the page, owned by the tree.
    GXSkeletonAnimation* cone_ = nullptr;
    /// The bowl whose position the hint drags to.
    GXSkeletonAnimation* hintTarget_ = nullptr;
    engine::Vec2 restPosition_;
    bool touched_ = false;
    bool hintShown_ = false;
    bool dipped_ = false;
};
