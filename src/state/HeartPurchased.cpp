/*
 * Keeps one lasting flag in UserDefault behind an instance made on demand; the flag outlives
 * destroy(), since the instance holds no copy.
 */
#include "state/HeartPurchased.h"

#include "engine/files/UserDefault.h"

namespace {
constexpr const char* kUnlockedDeskKey = "_unlockDeskHeart_";
}  // namespace

HeartPurchased* HeartPurchased::s_instance = nullptr;

HeartPurchased* HeartPurchased::getInstance() {
    if (!s_instance) {
        s_instance = new HeartPurchased();
        s_instance->init();
    }
    return s_instance;
}

void HeartPurchased::destroy() {
    delete s_instance;
    // Cleared so that a second destroy() deletes nothing and getInstance() starts afresh.
    s_instance = nullptr;
}

bool HeartPurchased::init() { return true; }

bool HeartPurchased::isUnlockedDesk() const {
    // A key never written reads as not bought.
    return engine::UserDefault::getInstance()->getBoolForKey(kUnlockedDeskKey, false);
}

void HeartPurchased::setUnlockDesk() { engine::UserDefault::getInstance()->setBoolForKey(kUnlockedDeskKey, true); }
