#include "engine/Node.h"
#include "framework/GXBase.h"

void GXBase::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    saveCurrentEnabled(false);
    saveCurrentOpacity();
}

void GXBase::saveCurrentPosition() { savedPosition_ = nodeInstance()->getPosition(); }

void GXBase::saveCurrentScale() {
    savedScaleX_ = nodeInstance()->getScaleX();
    savedScaleY_ = nodeInstance()->getScaleY();
}

void GXBase::saveCurrentZOrder() { savedZOrder_ = nodeInstance()->getLocalZOrder(); }

void GXBase::restoreSavedZOrder() { nodeInstance()->setLocalZOrder(savedZOrder_); }

void GXBase::saveCurrentGlobalZOrder() { savedGlobalZOrder_ = static_cast<int>(nodeInstance()->getGlobalZOrder()); }

void GXBase::restoreSavedGlobalZOrder() { nodeInstance()->setGlobalZOrder(static_cast<float>(savedGlobalZOrder_)); }

void GXBase::saveCurrentRotation() { savedRotation_ = nodeInstance()->getRotation(); }

void GXBase::saveCurrentVisible() { savedVisible_ = nodeInstance()->isVisible(); }

void GXBase::restoreSavedVisible() { nodeInstance()->setVisible(savedVisible_); }

void GXBase::saveCurrentEnabled(bool recursive) {
    savedEnabled_ = enabled_;
    if (recursive) forEachFrameworkChild([](GXBase* child) { child->saveCurrentEnabled(true); });
}

void GXBase::restoreSavedEnabled(bool recursive) {
    setEnabled(savedEnabled_, false);
    if (recursive) forEachFrameworkChild([](GXBase* child) { child->restoreSavedEnabled(true); });
}

void GXBase::setSavedEnabled(bool enabled, bool recursive) {
    savedEnabled_ = enabled;
    // One level only: the children's own children keep their saved flags.
    if (recursive) forEachFrameworkChild([enabled](GXBase* child) { child->setSavedEnabled(enabled, false); });
}

void GXBase::saveCurrentOpacity() { savedOpacity_ = nodeInstance()->getOpacity(); }
