#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class GXTouchEvent;

/// The brownie dish's finishing step (game number 51), its last. The baked brownie of the chosen mould lies on
/// a plate; decorations from a shelf of eight are dropped where the plate is opaque or tapped onto a random
/// opaque point of it, then moved, pinched, turned or thrown away. The first Next hands the plate with its
/// decorations to the restaurant and shows the photo, the second opens the stars dialog with the mould step's
/// stars. Main thread only.
class P015_07 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();

    /// Nothing placed; the z counters at 100 (shelf) and 200 (decorations).
    P015_07();
    /// Releases the placeholder icons.
    ~P015_07() override;

    /// 51.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, the shelf sliding in, the Next button and the mould step's stars lit at once.
    void onEnterTransitionDidFinish() override;
    /// First: the dish handed over and photographed; afterwards the stars dialog.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// A decoration paid for with hearts is placed at a random opaque point; number -1 does nothing.
    void enableItemClicked(UnlockType type, const std::string& keyPart, int number) override;

    // ---- state ----

    /// Decorations on the plate.
    int getPlacedCount() const { return placedCount_; }
    /// The particle "particles/deco%03d.plist" played last (1..6; 0 before the first placement).
    int getParticleCount() const { return particleCount_; }
    /// Whether a picked-up decoration still holds the shelf.
    bool isPickUpLocked() const { return pickUpLocked_; }
    /// Whether Next has handed the dish over.
    bool isNextClicked() const { return nextClicked_; }
    /// The stars of the mould step, read at entry.
    int getStars() const { return stars_; }
    /// The hidden layer the dish is handed over in.
    GXLayer* getDishLayer() const { return dishLayer_; }

private:
    static constexpr int kDecorations = 8;

    bool findNodes();
    void initGameStart();
    void showGameStart();
    void fingerTip();
    void stopFingerTip();
    void RandomGarnish(GXSprite* item);
    static void SetVisiBleX(const std::vector<GXSprite*>& sprites);

    bool onStopSwitchTouchAble(GXSprite* item);
    void onStopSwitchTouchEnded(GXSprite* item, GXTouchEvent* event);
    void dropOnPlate(GXSprite* item);
    bool VecSpriteTouchAble(engine::Node* node, GXTouchEvent* event);
    void VecSpriteTouchEnded(engine::Node* node, GXTouchEvent* event);

    bool isOnPlate(const engine::Vec2& world) const;
    /// The placed picture of the shelf decoration; null (logged) when it cannot be loaded.
    GXSprite* createDecoration(const GXSprite* item) const;
    void flyBack(GXSprite* item);
    void playDecorationParticle(const engine::Vec2& at, int zOrder);
    void finishPlacement(GXSprite* placed);
    void setItemsEnabled(bool enabled);

    GXSprite* plate_ = nullptr;
    GXSprite* brownie_ = nullptr;
    GXLayer* posLayer_ = nullptr;
    GXSprite* shelf_ = nullptr;
    std::array<GXSprite*, kDecorations> items_{};
    engine::Node* heart7_ = nullptr;
    engine::Node* heart8_ = nullptr;
    GXLayer* hintLayer_ = nullptr;

    int placedCount_ = 0;
    int shelfZ_;
    int decorationZ_;
    int particleCount_ = 0;
    bool hintStopped_ = false;
    bool pickUpLocked_ = false;
    bool nextClicked_ = false;
    int stars_ = 0;
    std::vector<GXSprite*> icons_;
    engine::Vec2 touchStart_;
    GXSkeletonAnimation* pinchHint_ = nullptr;
    GXLayer* dishLayer_ = nullptr;
    bool ready_ = false;
};
