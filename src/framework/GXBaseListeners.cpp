/*
 * Connects a base to the engine's touch events and lets code end or cancel a touch that is still
 * down. The listener pointers double as the record of what is registered: adding skips a listener
 * that exists, and removal sets them back to null. A touch ended by code is not finished on the
 * spot but replayed to touchEnded from the scheduler, with endedByCode_ raised in between.
 */
#include <functional>
#include <memory>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "framework/GXBase.h"
#include "framework/GXUtils.h"

// Shared by all instances; endThisTouch raises it to give each replay its own key.
int GXBase::s_endTouchCount = 0;

void GXBase::resetTouchStateForTesting() {
    globalMovingTouchId = -1;
    s_endTouchCount = 0;
}

namespace {

/// Keeps the node alive while one of its handlers runs: a callback may remove the node from its parent.
class NodeKeeper {
public:
    explicit NodeKeeper(engine::Node* node) : node_(node) {
        if (node_) node_->retain();
    }
    ~NodeKeeper() {
        if (node_) node_->release();
    }
    // A copy would release the node a second time.
    NodeKeeper(const NodeKeeper&) = delete;
    NodeKeeper& operator=(const NodeKeeper&) = delete;

private:
    engine::Node* node_;
};

/// A listener callback running the base's (virtual) handler with the node kept alive.
template <typename Result, typename... Args>
std::function<Result(Args...)> keepingNode(GXBase* base, Result (GXBase::*handler)(Args...)) {
    // The base is captured as a bare pointer, so the listeners have to be removed before the base
    // is destroyed. The keeper releases the node only after the handler has returned.
    return [base, handler](Args... args) -> Result {
        NodeKeeper keep(base->nodeInstance());
        return (base->*handler)(args...);
    };
}

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

template <typename Listener>
void dropListener(Listener*& listener) {
    if (!listener) return;
    // Taken out of the dispatcher first, while the reference held here still keeps the listener
    // alive.
    dispatcher()->removeEventListener(listener);
    listener->release();
    listener = nullptr;
}

}  // namespace

void GXBase::autoAddTouchEventListener() {
    if (autoRegister_) addTouchEventListener(clickAble_ || moveAble_, zoomAble_ || rotateAble_);
}

void GXBase::registerListener(engine::EventListener* listener) {
    // Priority 0 stands for scene-graph order; any other value is used as a fixed priority.
    if (touchPriority_ != 0) dispatcher()->addEventListenerWithFixedPriority(listener, touchPriority_);
    else dispatcher()->addEventListenerWithSceneGraphPriority(listener, nodeInstance());
}

void GXBase::addTouchEventListener(bool oneByOne, bool allAtOnce) {
    engine::Node* node = nodeInstance();
    if (!node) return;
    // Passing false removes nothing; it only adds no listener of that kind.
    if (oneByOne && !oneByOneListener_) {
        oneByOneListener_ = engine::EventListenerTouchOneByOne::create();
        oneByOneListener_->retain();
        oneByOneListener_->setSwallowTouches(swallowTouches_);
        oneByOneListener_->onTouchBegan = keepingNode(this, &GXBase::touchBegan);
        oneByOneListener_->onTouchMoved = keepingNode(this, &GXBase::touchMoved);
        oneByOneListener_->onTouchEnded = keepingNode(this, &GXBase::touchEnded);
        oneByOneListener_->onTouchCancelled = keepingNode(this, &GXBase::touchCancelled);
        registerListener(oneByOneListener_);

        // Tied to the node, so it is heard only while the node runs.
        endTouchesListener_ =
            engine::EventListenerCustom::create(_trEndTouchGXBase, keepingNode(this, &GXBase::onEndTouchesEvent));
        endTouchesListener_->retain();
        dispatcher()->addEventListenerWithSceneGraphPriority(endTouchesListener_, node);
    }
    if (allAtOnce && !allAtOnceListener_) {
        allAtOnceListener_ = engine::EventListenerTouchAllAtOnce::create();
        allAtOnceListener_->retain();
        allAtOnceListener_->onTouchesBegan = keepingNode(this, &GXBase::touchesBegan);
        allAtOnceListener_->onTouchesMoved = keepingNode(this, &GXBase::touchesMoved);
        allAtOnceListener_->onTouchesEnded = keepingNode(this, &GXBase::touchesEnded);
        allAtOnceListener_->onTouchesCancelled = keepingNode(this, &GXBase::touchesCancelled);
        registerListener(allAtOnceListener_);
    }
}

void GXBase::removeTouchEventListener() { removeListeners(); }

void GXBase::removeListeners() {
    dropListener(endTouchesListener_);
    dropListener(oneByOneListener_);
    dropListener(allAtOnceListener_);
}

void GXBase::setTouchPriority(int priority) {
    // The old value decides. If it was not 0, the new one is passed on to the live listeners. From
    // 0 it is taken only while no touch listener exists: with one registered, a call with 5 leaves
    // touchPriority_ at 0.
    if (touchPriority_ != 0) {
        touchPriority_ = priority;
        if (oneByOneListener_) dispatcher()->setPriority(oneByOneListener_, priority);
        if (allAtOnceListener_) dispatcher()->setPriority(allAtOnceListener_, priority);
        return;
    }
    // A listener registered in scene-graph order keeps that order.
    if (!oneByOneListener_ && !allAtOnceListener_) touchPriority_ = priority;
}

void GXBase::setTouchSwallowsTouches(bool swallow) {
    if (swallow != swallowTouches_ && oneByOneListener_) oneByOneListener_->setSwallowTouches(swallow);
    // Stored in any case, since addTouchEventListener reads it for a listener made later.
    swallowTouches_ = swallow;
}

void GXBase::releaseTrackedTouch() {
    // Compared before touchId_ is cleared, or the ids would no longer match and the global one
    // would stay taken. The id of a touch held by another base is left alone.
    if (touchId_ == globalMovingTouchId) globalMovingTouchId = -1;
    tracking_ = false;
    touchId_ = -1;
    secondFingerSeen_ = false;
}

void GXBase::resetTouchState() {
    releaseTrackedTouch();
    twoFingerGesture_ = false;
    previousFingerDistance_ = 0.0;
    previousFingerAngle_ = 0.0;
}

void GXBase::endThisTouch(engine::Touch* touch) {
    if (!touch) return;
    // Raised at once, so a further end-touches event before the next tick does not schedule a
    // second replay.
    endedByCode_ = true;
    const std::string key = GXUtils::stringAddInt("EndTouchId", ++s_endTouchCount, 1);
    // The engine's touch is gone by the next tick; the replay owns a copy.
    std::shared_ptr<engine::Touch> copy(new engine::Touch(), [](engine::Touch* t) { t->release(); });
    copy->copyTouchInfo(*touch);
    engine::Director::getInstance()->getScheduler()->schedule(
        [this, copy](float) {
            NodeKeeper keep(nodeInstance());
            // The flag is down only while touchEnded runs; that call gets the copied touch and a
            // null event.
            endedByCode_ = false;
            touchEnded(copy.get(), nullptr);
            endedByCode_ = true;
        },
        this, 0.0f, 0, 0.0f, false, key);
}

void GXBase::cancelThisTouch(engine::Touch* /*touch*/) {
    // Puts back the look that fits the selected state. Unlike endThisTouch, no touchEnded follows
    // and the touch state is cleared at once.
    if (hasPressLook()) setEffect(selected_);
    endedByCode_ = true;
    resetTouchState();
}

void GXBase::onEndTouchesEvent(engine::EventCustom* /*event*/) {
    if (!tracking_ || endedByCode_) return;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return;
    const std::vector<engine::Touch*> touches = view->getAllTouches();
    if (!touches.empty()) endThisTouch(touches.front());
}
