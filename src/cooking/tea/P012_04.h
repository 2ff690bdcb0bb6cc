#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
namespace cooking {
class GarnishTray;
}
class GXLayer;
class GXSprite;
class ScrollDoubleLayer;
struct GXTouchEvent;

/// The tea dish's serving step (game number 37). Saucer and cup slide in and the lid goes onto the teapot;
/// the teapot dragged onto the cup tilts and pours, the tea rising a point a frame. Then the item picker offers
/// teapots (their look only), teacups (cup and saucer, the dish's chosen variant) and decorations, placed on
/// the cup through the garnish tray. The first Next hands the dish over and takes its photo, the second shows
/// the stars: 3 for a wished teacup or decoration, else 2. Main thread only.
class P012_04 : public PBase {
public:
    static constexpr int kCupPieceCount = 7;

    P012_04();
    ~P012_04() override;

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader, with no completion work.
    static void asyncLoadSceneResource();

    /// 37.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the layout and the set-up; false (logged) when a node is missing.
    bool init() override;
    /// The page base's; two stars lit, and the opening 1.5 s later.
    void onEnterTransitionDidFinish() override;
    /// First tap: the dish handed over and photographed; second: the stars dialog.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// One frame of pouring: the tea rises until it is full.
    void update(float dt) override;

    // ---- state ----

    bool isPouring() const { return pouring_; }
    bool isPickerShown() const { return pickerShown_; }
    bool isPhotoStage() const { return photoStage_; }
    bool isRightTeacup() const { return rightTeacup_; }
    int getStars() const { return stars_; }
    int getMagicParticleNumber() const { return magicParticleNumber_; }
    int getPlacedCount() const;
    const std::vector<GXSprite*>& getPlacedList() const { return placedList_; }
    int getRightCount() const { return static_cast<int>(rightList_.size()); }
    ScrollDoubleLayer* getPicker() const { return picker_; }
    GXLayer* getDishLayer() const { return dishLayer_; }

    /// A picker item tapped or its drag ended (the drag copy, if any, is the item's user data).
    void onItemDragEnd(engine::Node* node, GXTouchEvent* event);

private:
    // Set-up and entry.
    bool lookUpNodes();
    void initGameStart();
    void initScrollDecorate();
    void gameStartShow();
    void putLidOn();

    // Hints.
    void fingerTip();
    void stopFingerTip();

    // Pouring.
    bool onDownWatorSwitchTouchAble(engine::Node* node, GXTouchEvent* event);
    bool onDownWatorSwitchWillMoveTo(engine::Node* node, GXTouchEvent* event);
    void onDownWatorSwitchTouchEnded(engine::Node* node, GXTouchEvent* event);
    void startTeaGrowth();
    void teaFull();

    // Picker.
    void changeTool(GXSprite* item, const std::string& category, int number, bool animated);
    /// The drop of a teapot or teacup copy onto its target; false (the copy removed) when it is refused.
    bool acceptsDrop(GXSprite* copy, GXSprite* item, engine::Node* target);
    void changeSpriteLodCha(GXSprite* copy, GXSprite* item, int number);
    void changeSpriteLodCha(GXSprite* sprite, int number);
    void changeSpriteLodBei(GXSprite* copy, GXSprite* item, int number);
    void changeSpriteLodBei(int number, GXSprite* item);
    void changeSpriteLodShi(GXSprite* copy, GXSprite* item, int number);
    void changeSpriteLodShi(GXSprite* item, int number);
    /// The cancel item: the last placed decoration thrown off at the item's height.
    void cancelLastDecoration(GXSprite* item);
    /// The magic particle of a teapot or teacup change on the parent at the node's place, with the z-order.
    void playChangeParticle(engine::Node* parent, const engine::Node* place, int zOrder);
    void placed(GXSprite* decoration, GXSprite* item);
    void thrown(GXSprite* decoration);

    static void keep(std::vector<GXSprite*>& list, GXSprite* sprite);
    /// The sprite's entry out of the list, released; nothing when it has none.
    static void drop(std::vector<GXSprite*>& list, GXSprite* sprite);

    GXLayer* cup_ = nullptr;
    GXSprite* saucer_ = nullptr;
    GXLayer* teapot_ = nullptr;
    GXSprite* teaLevel_ = nullptr;
    std::array<GXSprite*, kCupPieceCount> cupPieces_{};
    GXSprite* lid_ = nullptr;
    engine::ParticleSystemQuad* stream_ = nullptr;
    GXLayer* hintLayer_ = nullptr;
    engine::Node* lidStop_ = nullptr;
    engine::Node* lidTop_ = nullptr;
    engine::Node* lidPlace_ = nullptr;
    engine::Node* lidShadow_ = nullptr;
    engine::Node* hintStart_ = nullptr;
    engine::Node* pourPlace_ = nullptr;
    engine::Node* magicPlace_ = nullptr;
    ScrollDoubleLayer* picker_ = nullptr;
    GXLayer* dishLayer_ = nullptr;
    std::unique_ptr<cooking::GarnishTray> tray_;

    bool pouring_ = false;
    bool teaGrowthStarted_ = false;
    bool pickerShown_ = false;
    bool photoStage_ = false;
    bool rightTeacup_ = false;
    int stars_;
    int previousTeacupIndex_ = 0;
    int magicParticleNumber_;
    /// Each retained: the decorations placed, and those of them placed from a wished item.
    std::vector<GXSprite*> placedList_;
    std::vector<GXSprite*> rightList_;
};
