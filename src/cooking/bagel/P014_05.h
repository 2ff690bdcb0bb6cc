#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "cooking/bagel/ChosenCard.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// The bagel dish's finishing step (game number 45), its last. The bagel flies in and is creamed by dragging
/// the cream tool over it until both cream layers are full; then the shape and the painted layers handed over
/// by the painting step land on it, and a shelf of six decorations comes in: a tap puts one at a random opaque
/// point of the plate or the shape, a drop puts it where they are opaque; placed ones are moved, pinched,
/// turned or thrown away. The first Next hands the dish to the restaurant with its photo (star 3 for the
/// wished card or a wished decoration); the second opens the stars dialog. Main thread only.
class P014_05 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();
    /// Decorations on the shelf.
    static constexpr int kItems = 6;
    /// Shape cards the shape step chooses from.
    static constexpr int kCards = cooking::bagel::kCards;

    P014_05();
    /// Releases the painted pictures and shelf icons it kept.
    ~P014_05() override;

    /// 45.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, the painted pictures and the bagel's flight 1.5 s later, the star bar with two
    /// stars lit.
    void onEnterTransitionDidFinish() override;
    /// First: the painting step's hand-over reset, star 3 when earned, the dish handed over and photographed;
    /// later: the stars dialog.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// A decoration paid with hearts is placed at once; a declined dialog (-1) or another shelf does nothing.
    void enableItemClicked(UnlockType type, const std::string& keyPart, int number) override;

    // ---- state ----

    int getStars() const { return stars_; }
    int getPlaced() const { return placed_; }
    int getParticleNumber() const { return particleNumber_; }
    int getRightDecorationCount() const { return static_cast<int>(rightDecorations_.size()); }
    float getHintDelay() const { return hintDelay_; }
    bool isNextHandled() const { return nextHandled_; }
    /// The handed-over shape, null when none came.
    GXLayer* getShapeLayer() const { return shapeLayer_; }
    /// The card's shape that decorations may also be put on.
    GXSprite* getShapeArea() const { return shapeArea_; }
    /// The painted pictures, lowest first.
    const std::vector<GXSprite*>& getPaintings() const { return paintings_; }
    /// The finished dish, filled at the first Next.
    GXLayer* getDishLayer() const { return dishLayer_; }
    /// The placed decorations' layer.
    GXLayer* getDecorationLayer() const { return posLayer_; }

private:
    bool findNodes();
    bool initGameStart();
    void addShapeLayer();
    void chooseShapeArea();
    void showGameStart();
    void addPaintings();
    void fingerTip();
    void stopFingerTip();

    // The cream.
    bool onCream_toolSwitchTouchAble();
    bool onCream_toolSwitchWillMoveTo();
    void onCream_toolSwitchTouchEnded();
    void creamFinished();
    void shelfIn();

    // The shelf and the decorations.
    bool onWuJianSwitchTouchAble(GXSprite* item);
    bool onWuJianSwitchWillMoveTo(GXSprite* item, GXTouchEvent* event);
    void onWuJianSwitchTouchEnded(GXSprite* item, GXTouchEvent* event);
    void RandomGarnish(GXSprite* item);
    /// Puts the decoration of the item, which stands in the decoration layer, where the item is and sends the
    /// item back to its shelf place; the burst either at z 499 or just above the decoration.
    void placeDecoration(GXSprite* item, bool burstAboveDecoration);
    /// The item back to its shelf place in 0.5 s.
    void itemBack(GXSprite* item);
    /// Whether the world point is on an opaque pixel of the plate or of the shape area.
    bool isOnDish(const engine::Vec2& world);
    void setUpDecoration(GXSprite* decoration, int tag);
    bool VecSpriteTouchAble(engine::Node* decoration);
    void VecSpriteTouchEnded(engine::Node* decoration);
    static void SetVisiBleX(const std::vector<GXSprite*>& sprites);


    GXSprite* bagel_ = nullptr;
    GXSprite* cream_ = nullptr;
    GXSprite* topCream_ = nullptr;
    GXSprite* tool_ = nullptr;
    engine::ParticleSystemQuad* toolSparkle_ = nullptr;
    GXSprite* shapePlace_ = nullptr;
    GXSprite* shelf_ = nullptr;
    engine::Node* priceStar_ = nullptr;
    std::array<GXSprite*, kItems> items_{};
    GXSprite* plate_ = nullptr;
    GXLayer* posLayer_ = nullptr;
    GXLayer* photoLayer_ = nullptr;
    engine::Node* background_ = nullptr;
    std::array<GXSprite*, kCards> cardShapes_{};
    GXSprite* shapeArea_ = nullptr;

    GXLayer* dishLayer_ = nullptr;
    GXLayer* shapeLayer_ = nullptr;
    std::vector<GXSprite*> paintings_;
    std::vector<GXSprite*> icons_;
    /// The item index of each placed decoration the pet tip asks for.
    std::vector<int> rightDecorations_;
    GXSkeletonAnimation* pinchHint_ = nullptr;

    int stars_;
    float hintDelay_;
    int shelfArrived_ = 0;
    bool toolBusy_ = false;
    bool toolTouched_ = false;
    bool magicShown_ = false;
    bool shelfTouched_ = false;
    bool itemHold_ = false;
    bool lockTaken_ = false;
    int itemZ_;
    int decorationZ_;
    int particleNumber_ = 0;
    int placed_ = 0;
    bool pinchRaised_ = false;
    int cloneZ_ = 0;
    bool nextHandled_ = false;
    bool ready_ = false;
};
