#pragma once
#include <functional>

#include "base/Geometry.h"
#include "engine/actions/ActionInstant.h"

namespace engine {

/// Makes the target visible.
class Show : public ActionInstant {
public:
    /// An autoreleased show.
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    /// A hide.
    ActionInstant* reverse() const override;
};

/// Makes the target invisible.
class Hide : public ActionInstant {
public:
    /// An autoreleased hide.
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    /// A show.
    ActionInstant* reverse() const override;
};

/// Puts the target at a position in its parent's space.
class Place : public ActionInstant {
public:
    /// An autoreleased place.
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
    /// The same place.
    Place* reverse() const override;

private:
    Vec2 position_;
};

/// Removes the target from its parent, with or without cleanup.
class RemoveSelf : public ActionInstant {
public:
    /// An autoreleased removal; with cleanup the target's actions and timers stop.
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;
    /// The same removal.
    RemoveSelf* reverse() const override;

private:
    bool cleanup_ = true;
};

/// Calls a function; an empty function does nothing.
class CallFunc : public ActionInstant {
public:
    /// An autoreleased call of a copy of the function.
    static CallFunc* create(const std::function<void()>& function);
    void update(float t) override;
    CallFunc* clone() const override;
    /// The same call.
    CallFunc* reverse() const override;

private:
    std::function<void()> function_;
};

}  // namespace engine
