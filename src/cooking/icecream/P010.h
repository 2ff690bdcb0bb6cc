#pragma once
#include <string>
#include <vector>

#include "app/PBase.h"

namespace engine {
class Node;
}  // namespace engine
class GXScrollLayer;
class GXSprite;

/// The ice-cream dish's flavour step (game number 10), its first page. A horizontal list of five flavours
/// sweeps once to show the last one and back; a tap on a flavour hands its number on as the dish's flavour,
/// lists its variant, sets the third-star flag when it is the guest's wish, and 1.5 s later the dipping step
/// (30) opens. While the list rests, a pulsing hint shows a flavour 5 s after the last movement. It clears the
/// dish's third-star flag when built. Main thread only.
class P010 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its flavours is missing (logged).
    static engine::Node* createSceneNode(void* data);

    /// 10.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, the layout, then the per-frame list watcher; false (logged) when the layout
    /// or a flavour is missing.
    bool init() override;
    /// The page base's layout reading, then the list set up with its flavours disabled.
    void initSceneJson(const std::string& file) override;
    /// The page base's start, the star bar after 1 s, the pet tip when the wish is in the list, then the
    /// opening sweep.
    void startGame() override;
    /// The page base's, then the hint stops and the list takes no touches.
    void onSnapshotBefore() override;
    /// The page base's, then the list takes touches again (while no flavour is chosen) and the hint comes
    /// back 5 s later.
    void onSnapshotClosed() override;

    // ---- state ----

    /// The flavour that carries (or last carried) the pulsing hint; null before the first hint.
    engine::Node* getHintedItem() const { return hintedItem_; }
    /// Whether the list's x changed in the last frame.
    bool isListMoving() const { return listMoving_; }

private:
    // Set-up.
    bool initData();
    bool initVecSelect();

    // The list.
    void showAllIce();
    /// The list and its flavours take touches again.
    void openList();
    /// The per-frame watcher: a moving list stops the hint and restarts its timer.
    void watchList();
    void screenTouch();
    void hint();
    void stopHint();
    void setItemsEnabled(bool enabled);

    // The choice.
    void onFlavourTap(GXSprite* item);
    void iceTouched(GXSprite* item);

    bool ready_ = false;
    /// From the end of the opening sweep until a flavour is chosen.
    bool listOpen_ = false;
    /// Nodes of the layout (owned by the tree), the flavours and their companions in list order.
    GXScrollLayer* list_ = nullptr;
    std::vector<GXSprite*> items_;
    std::vector<engine::Node*> companions_;
    engine::Node* hintedItem_ = nullptr;
    bool listMoving_ = false;
    float lastListX_ = 0.0f;
};
