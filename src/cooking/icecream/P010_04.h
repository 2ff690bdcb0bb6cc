#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "cooking/common/DecorationShelf.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine
class GXLayer;
class GXSprite;
class GXTouchEvent;

/// The ice-cream dish's decorating and serving step (game number 32), its last page. The ice cream of the
/// flavour and dip stands on its serving plate; the tray with the toppings picked on the toppings step slides
/// in, and dragged over the ice cream it tilts, pours them (their pictures fade in on the ice cream) and
/// leaves. The decoration shelf comes in; the next button stores, lights the third star when earned and
/// photographs the dish on its first tap, and opens the stars dialog (3 with the third-star flag, else 2) on
/// its second. Main thread only.
class P010_04 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);

    /// Releases the pour particles it still holds.
    ~P010_04() override;

    /// 32.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout, the dish layer, the shelf, the tray and the ice cream;
    /// false (logged) when a node is missing.
    bool init() override;
    /// The page base's entry, the star bar with two stars, and the tray coming in.
    void onEnterTransitionDidFinish() override;
    /// The page base's, then the shelf's share.
    void onSnapshotBefore() override;
    /// The page base's, then the shelf's share.
    void onSnapshotClosed() override;
    /// The base's and the camera button hidden, then the photo on the first tap and the stars on the second.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;

    /// The toppings the tray can hold, one per row of the toppings step.
    static constexpr int kToppingCount = 6;

    // ---- state ----

    /// The toppings code's digits from the lowest up (the last pick first), those that name a topping.
    const std::vector<int>& getToppingDigits() const { return digits_; }
    /// The finished dish, hidden; the restaurant holds it once the photo is taken.
    GXLayer* dishLayer() const { return dish_; }
    cooking::DecorationShelf* shelf() const { return shelf_.get(); }
    /// Whether the current drag of the tray reached the ice cream.
    bool isPoured() const { return poured_; }
    /// Whether the next button's first stage has run.
    bool isPhotoTaken() const { return photoTaken_; }
    /// The pour particles of the toppings, stopped and hidden together.
    const std::vector<engine::ParticleSystemQuad*>& pourParticles() const { return pourParticles_; }

private:
    // Set-up.
    bool initdata();
    void initpos();
    void inithide();
    void initThing();

    // The tray.
    void beginGame();
    void moveBowl();
    void hint();
    bool itemTouch();
    bool itemMove(GXTouchEvent* event);
    void itemEnded();
    void pour();
    void showPic();
    void stopPourParticles();
    void bowlGoOut();
    void moveInOrnaments();

    /// A copy of the node into the dish layer above the last one.
    void keepInDish(GXSprite* node);
    std::string toppingPicture(int digit) const;

    bool ready_ = false;
    // Nodes of the layout (owned by the tree).
    GXSprite* shelfSprite_ = nullptr;
    GXLayer* tray_ = nullptr;
    GXSprite* trayPlate_ = nullptr;
    GXSprite* toppings_ = nullptr;
    GXSprite* iceCream_ = nullptr;
    GXSprite* servingPlate_ = nullptr;
    GXLayer* dish_ = nullptr;
    std::unique_ptr<cooking::DecorationShelf> shelf_;
    /// Retained while they play.
    std::vector<engine::ParticleSystemQuad*> pourParticles_;

    int flavour_ = 1;
    std::vector<int> digits_;
    int nextTrayPictureZ_ = 0;
    int nextDishZ_ = 1;
    bool hintShown_ = false;
    bool trayTouched_ = false;
    bool poured_ = false;
    bool photoTaken_ = false;
};
