/*
 * Delivers touch, keyboard and custom events to one shared list of listeners. Touch and keyboard
 * events go to a sorted snapshot from orderedListeners, custom events to the listeners of that
 * name in the order they were added. Callbacks may add or remove listeners during a dispatch: the
 * loops run over copies kept alive by RetainGuard, isActive is asked again before each call, and
 * removed_ holds the dispatcher's own references until the outermost dispatch is over. A listener
 * added meanwhile is not in the snapshot and waits for a later event.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

namespace engine {
namespace {

// Keeps listeners alive while a dispatch calls into them.
class RetainGuard {
public:
    // Copies the vector, so the destructor releases exactly the references taken here, whatever
    // happens to the caller's list.
    explicit RetainGuard(const std::vector<EventListener*>& listeners) : listeners_(listeners) {
        for (EventListener* l : listeners_) l->retain();
    }
    ~RetainGuard() {
        for (EventListener* l : listeners_) l->release();
    }
    // A copied guard would release the same references a second time.
    RetainGuard(const RetainGuard&) = delete;
    RetainGuard& operator=(const RetainGuard&) = delete;

private:
    std::vector<EventListener*> listeners_;
};

// A node's place in draw order: globalZ decides first and index settles ties. Larger means drawn
// later, that is, nearer the front.
struct DrawKey {
    float globalZ;
    size_t index;
};

// Numbers the nodes of the running scene in draw order without disturbing lazy child sorting.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, DrawKey>& keys, size_t& counter) {
    std::vector<Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    size_t i = 0;
    // Children with a negative local z are drawn behind their parent and so are numbered before
    // it. A node with childless children at z -1, 0 and 2 gives them 0, 2 and 3 and takes 1
    // itself.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], keys, counter);
    keys[node] = DrawKey{node->getGlobalZOrder(), counter++};
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], keys, counter);
}

bool contains(const std::vector<Touch*>& touches, const Touch* touch) {
    return std::find(touches.begin(), touches.end(), touch) != touches.end();
}

void erase(std::vector<Touch*>& touches, const Touch* touch) {
    touches.erase(std::remove(touches.begin(), touches.end(), touch), touches.end());
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    for (EventListener* l : listeners_) {
        // A listener retained elsewhere outlives the dispatcher; with the flag cleared it can be
        // added to another one.
        l->registered_ = false;
        l->release();
    }
    for (EventListener* l : removed_) l->release();
}

void EventDispatcher::addListener(EventListener* listener) {
    // Keeps a listener in the list at most once, so the dispatcher holds a single reference to it.
    if (!listener || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    // A rising number that orders listeners on the same node.
    listener->arrival_ = ++arrivals_;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // A listener added to a node that is not running stays silent until
    // resumeEventListenersForTarget is called for that node.
    listener->paused_ = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    // Priority 0 is reserved for scene-graph listeners, so a call with it has no effect.
    if (!listener || fixedPriority == 0) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->paused_ = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // The value has no influence on custom events, since dispatchCustom goes by the order of the
    // list; it just has to be non-zero to be accepted.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Moves the dispatcher's reference to removed_ instead of dropping it at once, so a callback can
// remove its own listener and still return into a living object. Clearing registered_ makes
// isActive skip the listener in any dispatch still under way. A listener not in the list, null
// included, is ignored.
void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    listener->registered_ = false;
    listener->node_ = nullptr;
    removed_.push_back(listener);
    releaseRemoved();
}

void EventDispatcher::releaseRemoved() {
    if (dispatchDepth_ > 0) return;
    std::vector<EventListener*> removed;
    // Releasing can run destructors that remove further listeners and come back here, so the batch
    // is taken out first and the loop does not walk a changing vector.
    removed.swap(removed_);
    for (EventListener* l : removed) l->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    // removeEventListener erases from listeners_, so the loop needs a copy. Unless recursive is
    // set, target is compared but not dereferenced.
    const std::vector<EventListener*> copy = listeners_;
    for (EventListener* l : copy)
        if (l->node_ == target) removeEventListener(l);
    if (recursive)
        for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    const std::vector<EventListener*> copy = listeners_;
    for (EventListener* l : copy)
        if (l->getType() == EventListener::Type::CUSTOM &&
            static_cast<EventListenerCustom*>(l)->getEventName() == eventName)
            removeEventListener(l);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    const std::vector<EventListener*> copy = listeners_;
    for (EventListener* l : copy)
        if (l->getType() == type) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    const std::vector<EventListener*> copy = listeners_;
    for (EventListener* l : copy) removeEventListener(l);
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    // Scene-graph listeners are refused because draw order ranks them. A new priority counts from
    // the next sort; a dispatch under way keeps its order.
    if (!listener || !listener->registered_ || listener->node_ || fixedPriority == 0) return;
    listener->fixedPriority_ = fixedPriority;
}

// paused_ is separate from enabled_ and isActive checks both, so resuming a node does not switch
// on a listener that was disabled by itself.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    for (EventListener* l : listeners_)
        if (l->node_ == target) l->paused_ = true;
    if (recursive)
        for (Node* child : target->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    for (EventListener* l : listeners_)
        if (l->node_ == target) l->paused_ = false;
    if (recursive)
        for (Node* child : target->getChildren()) resumeEventListenersForTarget(child, true);
}

bool EventDispatcher::hasEventListener(EventListener::Type type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [type](EventListener* l) { return l->getType() == type; });
}

// Asked just before each callback, because an earlier callback may have removed or paused the
// listener or taken its node out of the running scene.
bool EventDispatcher::isActive(const EventListener* l) const {
    if (!l->registered_ || !l->enabled_ || l->paused_) return false;
    if (!l->node_) return true;
    return l->node_->isRunning() && l->node_->getScene() == Director::getInstance()->getRunningScene();
}

// Builds the calling order in three groups: negative priorities, scene-graph listeners from front
// to back, then positive priorities. With fixed priorities 5, -2 and 1 and nodes drawn third and
// seventh, the order is -2, the seventh node, the third node, 1, 5. Equal fixed priorities keep
// the order in which they were added, thanks to the stable sort.
std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::vector<EventListener*> fixedBefore, sceneGraph, fixedAfter;
    for (EventListener* l : listeners_) {
        if (l->getType() != type) continue;
        if (l->node_) sceneGraph.push_back(l);
        else if (l->fixedPriority_ < 0) fixedBefore.push_back(l);
        else fixedAfter.push_back(l);
    }
    const auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(fixedBefore.begin(), fixedBefore.end(), byPriority);
    std::stable_sort(fixedAfter.begin(), fixedAfter.end(), byPriority);
    if (!sceneGraph.empty()) {
        std::unordered_map<const Node*, DrawKey> keys;
        size_t counter = 0;
        if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawOrder(scene, keys, counter);
        // Nodes outside the running scene are inactive anyway; keep them at the back.
        const auto keyOf = [&keys](const EventListener* l) {
            auto it = keys.find(l->node_);
            return it == keys.end() ? DrawKey{-1e30f, 0} : it->second;
        };
        std::stable_sort(sceneGraph.begin(), sceneGraph.end(), [&keyOf](const EventListener* a, const EventListener* b) {
            const DrawKey ka = keyOf(a), kb = keyOf(b);
            // The reverse of draw order, so the node seen on top gets the first chance at a touch.
            // On the same node the listener added last goes first.
            if (ka.globalZ != kb.globalZ) return ka.globalZ > kb.globalZ;
            if (ka.index != kb.index) return ka.index > kb.index;
            return a->arrival_ > b->arrival_;
        });
    }
    std::vector<EventListener*> ordered;
    ordered.reserve(fixedBefore.size() + sceneGraph.size() + fixedAfter.size());
    ordered.insert(ordered.end(), fixedBefore.begin(), fixedBefore.end());
    ordered.insert(ordered.end(), sceneGraph.begin(), sceneGraph.end());
    ordered.insert(ordered.end(), fixedAfter.begin(), fixedAfter.end());
    return ordered;
}

void EventDispatcher::dispatchEvent(Event* event) {
    // While the dispatcher is disabled an event is dropped, not kept for later.
    if (!enabled_ || !event) return;
    ++dispatchDepth_;
    // Keeps the event valid even if a callback gives up the caller's reference.
    event->retain();
    switch (event->getType()) {
        case Event::Type::TOUCH: dispatchTouchEvent(static_cast<EventTouch*>(event)); break;
        case Event::Type::KEYBOARD: dispatchKeyboardEvent(static_cast<EventKeyboard*>(event)); break;
        case Event::Type::CUSTOM: dispatchCustom(static_cast<EventCustom*>(event)); break;
    }
    event->release();
    // Lowered before releaseRemoved, which does nothing above zero. After a nested dispatch the
    // depth is still at least 1, so removed listeners wait for the outermost one.
    --dispatchDepth_;
    releaseRemoved();
}

// Delivery is complete when this returns, so userData may point to a local variable of the caller
// as long as no listener keeps the pointer.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom* event = new EventCustom(eventName);
    event->setUserData(userData);
    dispatchEvent(event);
    event->release();
}

// Offers each touch to the one-by-one listeners first, then passes those left over as a group to
// the all-at-once listeners. If a swallowing listener takes touch A of A and B, the second group
// receives B alone. A one-by-one listener gets the later phases of a touch just when it claimed it
// by returning true from onTouchBegan.
void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    const std::vector<EventListener*> oneByOne = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    const std::vector<EventListener*> allAtOnce = orderedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE);
    RetainGuard guardOne(oneByOne), guardAll(allAtOnce);
    const EventTouch::EventCode code = event->getEventCode();
    std::vector<Touch*> remaining = event->getTouches();

    for (Touch* touch : event->getTouches()) {
        for (EventListener* base : oneByOne) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (!isActive(l)) continue;
            event->setCurrentTarget(l->node_);
            bool took = false;
            if (code == EventTouch::EventCode::BEGAN) {
                if (l->onTouchBegan && l->onTouchBegan(touch, event)) {
                    // The callback may have removed its own listener; then no claim is stored,
                    // though the touch still counts as taken for swallowing.
                    if (l->registered_ && !contains(l->claimedTouches_, touch)) l->claimedTouches_.push_back(touch);
                    took = true;
                }
            } else if (contains(l->claimedTouches_, touch)) {
                took = true;
                if (code == EventTouch::EventCode::MOVED) {
                    if (l->onTouchMoved) l->onTouchMoved(touch, event);
                } else {
                    // The claim is dropped before the callback, so an event dispatched from inside
                    // it no longer finds this touch claimed here.
                    erase(l->claimedTouches_, touch);
                    const auto& callback = code == EventTouch::EventCode::ENDED ? l->onTouchEnded : l->onTouchCancelled;
                    if (callback) callback(touch, event);
                }
            }
            if (took && l->swallowTouches_) {
                erase(remaining, touch);
                // Ends the delivery of this touch alone; the next touch starts again from the
                // first listener.
                break;
            }
        }
    }
    // Claims of listeners that left the running scene must not outlive the touch.
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
        for (EventListener* base : oneByOne)
            for (Touch* touch : event->getTouches()) erase(static_cast<EventListenerTouchOneByOne*>(base)->claimedTouches_, touch);

    // With every touch swallowed, the all-at-once listeners are not called at all.
    if (remaining.empty()) return;
    for (EventListener* base : allAtOnce) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
        if (!isActive(l)) continue;
        event->setCurrentTarget(l->node_);
        const std::function<void(const std::vector<Touch*>&, Event*)>* callback = nullptr;
        switch (code) {
            case EventTouch::EventCode::BEGAN: callback = &l->onTouchesBegan; break;
            case EventTouch::EventCode::MOVED: callback = &l->onTouchesMoved; break;
            case EventTouch::EventCode::ENDED: callback = &l->onTouchesEnded; break;
            case EventTouch::EventCode::CANCELLED: callback = &l->onTouchesCancelled; break;
        }
        // Gets the whole remaining group, including touches claimed by a listener that does not
        // swallow.
        if (*callback) (*callback)(remaining, event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
    const std::vector<EventListener*> ordered = orderedListeners(EventListener::Type::KEYBOARD);
    RetainGuard guard(ordered);
    for (EventListener* base : ordered) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (!isActive(l)) continue;
        event->setCurrentTarget(l->node_);
        // A listener without a callback for this direction is passed over and the event travels
        // on; just stopPropagation ends the loop.
        const auto& callback = event->isPressed() ? l->onKeyPressed : l->onKeyReleased;
        if (callback) callback(event->getKeyCode(), event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    std::vector<EventListener*> matching;
    for (EventListener* l : listeners_)
        if (l->getType() == EventListener::Type::CUSTOM &&
            static_cast<EventListenerCustom*>(l)->getEventName() == event->getEventName())
            matching.push_back(l);
    // Held for the whole loop, since a callback may remove listeners that are still to come;
    // isActive then skips them.
    RetainGuard guard(matching);
    for (EventListener* base : matching) {
        auto* l = static_cast<EventListenerCustom*>(base);
        if (!isActive(l)) continue;
        event->setCurrentTarget(l->node_);
        if (l->onEvent) l->onEvent(event);
        if (event->isStopped()) break;
    }
}

}  // namespace engine
