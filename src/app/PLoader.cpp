/*
 * Keeps the registry from page number to loader, filled and emptied by the loaders' own
 * constructors and destructors.
 */
#include "app/PLoader.h"

// Constant-initialised, so it is null before any file's static entries are constructed.
std::map<GameNumber, PLoader*>* PLoader::s_loaderMap = nullptr;

PLoader::PLoader(GameNumber gameNumber, CreateSceneSelector createScene, AsyncLoadSceneSelector asyncLoadScene)
    : _gameNumber(gameNumber), _createScene(createScene), _asyncLoadScene(asyncLoadScene) {
    if (!s_loaderMap) s_loaderMap = new std::map<GameNumber, PLoader*>();
    // emplace leaves an existing entry untouched, so the first loader of a number stays.
    s_loaderMap->emplace(gameNumber, this);
}

PLoader::~PLoader() {
    const auto it = s_loaderMap->find(_gameNumber);
    // The pointer check keeps a duplicate that was never entered from removing the first loader's
    // entry.
    if (it != s_loaderMap->end() && it->second == this) s_loaderMap->erase(it);
}

PLoader* PLoader::getLoader(GameNumber gameNumber) {
    if (!s_loaderMap) return nullptr;
    const auto it = s_loaderMap->find(gameNumber);
    return it == s_loaderMap->end() ? nullptr : it->second;
}
