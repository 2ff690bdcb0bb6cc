#include "state/GameSaveData.h"

#include "framework/GXLayer.h"

GameSaveData* GameSaveData::s_instance = nullptr;

GameSaveData* GameSaveData::getInstance() {
    if (!s_instance) {
        s_instance = new GameSaveData();
        s_instance->init();
    }
    return s_instance;
}

void GameSaveData::destroy() {
    delete s_instance;
    s_instance = nullptr;
}

bool GameSaveData::init() { return true; }

GameSaveData::~GameSaveData() {
    if (MiniGameFood_) MiniGameFood_->release();
    if (MiniGameShape_) MiniGameShape_->release();
}

namespace {

// The held layer takes a reference of its own before it leaves its parent, so the page change cannot free
// it. A layer held before is released only after that: it may be the new layer's last owner.
void holdLayer(GXLayer*& held, GXLayer* layer) {
    if (layer == held) return;
    if (layer) {
        layer->retain();
        layer->removeFromParentAndCleanup(true);
    }
    GXLayer* previous = held;
    held = layer;
    if (previous) previous->release();
}

}  // namespace

void GameSaveData::saveMiniGameFood(GXLayer* layer) { holdLayer(MiniGameFood_, layer); }

void GameSaveData::saveMiniGameShape(GXLayer* layer) { holdLayer(MiniGameShape_, layer); }
