#pragma once
#include "characters/DressLayer.h"

namespace engine {
class Node;
}  // namespace engine

/// The dress-up room (game number 1): the heroine in a room with the heroine picker, a finger hint that shows
/// dragging an item onto her while the game state asks for it, and two different random pets as the finale's
/// spectators. Opened from the restaurant page, it returns there. Main thread only.
class P001 : public DressLayer {
public:
    /// The page's layout.
    static constexpr const char* kLayoutFile = "game/json/p001_mirradress.json";

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its initialisation fails.
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the preloader.
    static void asyncLoadSceneResource();

    /// 1.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the room.
    bool init() override;
    /// The layout with the spotlight hidden, the heroine (transparent), her picker and the two pets.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, then the heroine's entrance, one star, the picker and the drag hint.
    void onEnterTransitionDidFinish() override;
    /// The page base's, then the picker hidden.
    void onSnapshotBefore() override;
    /// The dress-up base's, then the picker back.
    void onSnapshotClosed() override;

    /// The finger drag hint now running, or null.
    engine::Node* getDragTipNode() const { return dragTipNode; }

protected:
    /// Two different pets of 8..17 at "modelpet001" and "modelpet002", hidden until the finale.
    void initNPCModel();

private:
    /// Starts the finger hint from beside the picker to the page's centre.
    void startDragTip();
    /// A category icon was touched: the hint stops for good in this run.
    void onCategoryTouched();

    engine::Node* dragTipNode = nullptr;
};
