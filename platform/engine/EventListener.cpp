/*
 * Makes the concrete event listeners and copies them. Each create() allocates a private maker type
 * and hands the object to the autorelease pool, and each clone() starts from create() and copies
 * the callbacks over. Registration data lives in the base class and is not copied, so a clone
 * starts unregistered, enabled and unpaused, whatever the state of its source.
 */
#include "engine/EventListener.h"

namespace engine {

namespace {
template <typename T>
T* autoreleased(T* listener) {
    // The pool takes over the reference from new, so a caller that keeps the listener must retain
    // it or register it with the dispatcher.
    listener->autorelease();
    return listener;
}
}  // namespace

// The constructors are protected so that listeners are only made here and reference-counted.
struct OneByOneMaker : EventListenerTouchOneByOne {};
struct AllAtOnceMaker : EventListenerTouchAllAtOnce {};
struct KeyboardMaker : EventListenerKeyboard {};
struct CustomMaker : EventListenerCustom {};

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return autoreleased(new OneByOneMaker()); }

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
    EventListenerTouchOneByOne* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    // Claimed touches stay behind: they belong to the source listener's gestures in progress.
    copy->swallowTouches_ = swallowTouches_;
    return copy;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() { return autoreleased(new AllAtOnceMaker()); }

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() {
    EventListenerTouchAllAtOnce* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new KeyboardMaker()); }

EventListenerKeyboard* EventListenerKeyboard::clone() {
    EventListenerKeyboard* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = autoreleased(new CustomMaker());
    listener->eventName_ = eventName;
    listener->onEvent = callback;
    return listener;
}

// The name is fixed at creation and has no setter, so the copy gets it through create().
EventListenerCustom* EventListenerCustom::clone() { return create(eventName_, onEvent); }

}  // namespace engine
