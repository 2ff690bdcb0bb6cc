#pragma once
#include <array>
#include <functional>
#include <memory>

#include "app/PBase.h"

class P003Easy;
class P003Hard;
class P003Game;
class P003Menu;

/// The find-the-difference page (game number 3): the easy/hard chooser over the two hidden games. A click of
/// the chooser flashes white into the chosen game and starts its clock; a photo pauses the visible game.
/// Main thread only.
class P003 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised; it takes over the data, a text the
    /// pet choice page hands over as a `new char[]` (may be null). Null when its initialisation fails.
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's and both games' layouts on the preloader (not part of the registration).
    static void asyncLoadSceneResource();

    /// 3.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the chooser, the two hidden games and the white flash.
    bool init() override;
    /// The page base's entry, then the chooser's buttons spin in.
    void onEnterTransitionDidFinish() override;
    /// The page base's step, then the visible game pauses.
    void onSnapshotBefore() override;
    /// The page base's step, then the visible game runs again.
    void onSnapshotClosed() override;

    P003Menu* getMenu() const { return menu_; }
    P003Easy* getEasyGame() const { return easyGame_; }
    P003Hard* getHardGame() const { return hardGame_; }

private:
    P003() = default;
    /// The chooser's callback for the game: the white flash, behind which the game appears and starts.
    std::function<void()> flashIntoGame(P003Game* game, engine::Node* flash);
    /// The easy and the hard game, each null when it could not be built.
    std::array<P003Game*, 2> games() const;

    std::unique_ptr<char[]> handedOver_;
    P003Menu* menu_ = nullptr;
    P003Easy* easyGame_ = nullptr;
    P003Hard* hardGame_ = nullptr;
};
