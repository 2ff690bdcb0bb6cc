#include "app/PBase.h"

// The info and reward dialogs are not part of the page base yet: their hooks do nothing, so pages can
// already call and override them.
void PBase::showInfoDialog() {}
void PBase::onRewardVideoClosed(const std::string&, bool) {}
void PBase::onWatchAdsButtonClick(engine::Node*, GXTouchEvent*) {}
