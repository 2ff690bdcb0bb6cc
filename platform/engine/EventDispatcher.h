#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EventListener.h"

namespace engine {

class Node;

/// Delivers touches, keys and custom events to listeners.
///
/// Order: fixed priorities below 0 (lowest first), then scene-graph listeners from the front-most node back
/// (global z, then draw order), then fixed priorities above 0. Scene-graph listeners hear events only while
/// their node is running in the running scene and not paused. Adding, removing and re-prioritising listeners
/// during a dispatch is safe; a listener removed during a dispatch is not called afterwards, one added during
/// it is first called by the next dispatch. Listeners are retained while registered.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Binds the listener to the node (front-most node first). A listener can be registered once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Registers the listener at a fixed priority (0 is reserved for scene-graph listeners).
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    /// Registers a fixed-priority (1) custom listener and returns it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    /// Removes the node's listeners (and its descendants' when recursive).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();
    /// Changes a fixed-priority listener's priority.
    void setPriority(EventListener* listener, int fixedPriority);
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    /// Switches all dispatching off or on.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool hasEventListener(EventListener::Type type) const;

    /// Dispatches at once, before returning.
    void dispatchEvent(Event* event);
    /// Dispatches a custom event with an unowned user-data pointer to listeners of the name, in
    /// registration order.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

private:
    void addListener(EventListener* listener);
    void releaseRemoved();
    bool isActive(const EventListener* listener) const;
    /// Listeners of the type in dispatch order; retained by the caller's guard.
    std::vector<EventListener*> orderedListeners(EventListener::Type type) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchKeyboardEvent(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);

    std::vector<EventListener*> listeners_;
    std::vector<EventListener*> removed_;
    int dispatchDepth_ = 0;
    unsigned long long arrivals_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
