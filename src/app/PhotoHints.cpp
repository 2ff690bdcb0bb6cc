#include "app/PhotoHints.h"

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "ui/HVTipHelper.h"
#include "ui/TipArrowSprite.h"

namespace {

/// Whether the node is one of the hint helper's fingers, by the names the helper gives them.
bool isHelperFinger(const engine::Node* node) {
    const std::string& name = node->getName();
    for (const char* finger : {HVTipHelper::kDragFingerName, HVTipHelper::kDragOnceFingerName,
                               HVTipHelper::kPlaceFingerName, HVTipHelper::kTouchFingerName,
                               HVTipHelper::kPinchFingerName})
        if (name == finger) return true;
    // The point fingers carry their direction after the name.
    return name.rfind(HVTipHelper::kPointFingerName, 0) == 0;
}

void collectHints(engine::Node* node, std::vector<engine::Node*>& hints) {
    if (isHelperFinger(node) || dynamic_cast<TipArrowSprite*>(node)) hints.push_back(node);
    for (engine::Node* child : node->getChildren()) collectHints(child, hints);
}

}  // namespace

void PhotoHints::add(engine::Node* hint) {
    if (!hint) return;
    for (const engine::WeakNode<>& added : added_)
        if (added.get() == hint) return;
    added_.emplace_back(hint);
}

void PhotoHints::hide(engine::Node* root) {
    if (hiding_) return;
    hiding_ = true;
    std::vector<engine::Node*> hints;
    if (root) collectHints(root, hints);
    added_.erase(std::remove_if(added_.begin(), added_.end(), [](const engine::WeakNode<>& h) { return !h.get(); }),
                 added_.end());
    for (const engine::WeakNode<>& added : added_)
        if (std::find(hints.begin(), hints.end(), added.get()) == hints.end()) hints.push_back(added.get());

    kept_.clear();
    for (engine::Node* hint : hints) {
        kept_.push_back({engine::WeakNode<>(hint), hint->isVisible(), hint->getNumberOfRunningActions() > 0});
        hint->pause();
        hint->setVisible(false);
    }
}

void PhotoHints::restore() {
    if (!hiding_) return;
    hiding_ = false;
    for (const Kept& kept : kept_) {
        engine::Node* hint = kept.hint.get();
        if (!hint) continue;
        hint->resume();
        // Paused motions end only when the page stops them: such a hint was stopped during the photo.
        const bool stoppedMeanwhile = kept.moving && hint->getNumberOfRunningActions() == 0;
        if (kept.shown && !stoppedMeanwhile) hint->setVisible(true);
    }
    kept_.clear();
}
