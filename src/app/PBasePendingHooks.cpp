#include "app/PBase.h"

// The popup menu, the restaurant's tools, the photo layer and the info and reward dialogs are not part of
// the page base yet: their steps and hooks do nothing, so pages can already call and override them.
void PBase::initSnapshot() {}
void PBase::initMainSceneTool() {}
void PBase::initPopupMenu() {}
void PBase::onPopupMenuClick(engine::Node*, GXTouchEvent*) {}
void PBase::showSnapshot(const char*) {}
void PBase::onSnapshotClick(engine::Node*, GXTouchEvent*) {}
void PBase::onSnapshotBefore() {}
void PBase::onSnapshotClosed() {}
void PBase::showInfoDialog() {}
void PBase::onRewardVideoClosed(const std::string&, bool) {}
void PBase::onWatchAdsButtonClick(engine::Node*, GXTouchEvent*) {}
