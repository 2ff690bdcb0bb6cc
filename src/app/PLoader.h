#pragma once
#include <map>

#include "app/GameNumber.h"

namespace engine {
class Node;
}

/// One page's registry entry: its number, its factory and an optional preload of its layout files. Each
/// page class keeps one as a static object, so pages register themselves before the application launches;
/// the first registration of a number counts, a later one for the same number is not entered.
class PLoader {
public:
    /// The page factory: builds the page with the caller's opaque data (may be null), hands it to the
    /// engine's reference counting and returns it.
    using CreateSceneSelector = engine::Node* (*)(void* data);
    /// Queues the page's layout files on the preloader and returns at once.
    using AsyncLoadSceneSelector = void (*)();

    /// Stores the values and enters number -> this entry unless the number is registered already.
    PLoader(GameNumber gameNumber, CreateSceneSelector createScene, AsyncLoadSceneSelector asyncLoadScene);
    /// Leaves the registry when this is the entered object, so an entry never outlives its object.
    ~PLoader();
    PLoader(const PLoader&) = delete;
    PLoader& operator=(const PLoader&) = delete;

    GameNumber getGameNumber() const { return _gameNumber; }
    CreateSceneSelector getCreateSceneSelector() const { return _createScene; }
    /// Null when the page registered no preload.
    AsyncLoadSceneSelector getAsyncLoadSceneSelector() const { return _asyncLoadScene; }

    /// The registered entry of the number, or null when none is.
    static PLoader* getLoader(GameNumber gameNumber);

    /// Number -> entry; null until the first entry is constructed, which makes it; never freed, so it
    /// outlives the static entries of every file.
    static std::map<GameNumber, PLoader*>* s_loaderMap;

private:
    GameNumber _gameNumber;
    CreateSceneSelector _createScene;
    AsyncLoadSceneSelector _asyncLoadScene;
};
