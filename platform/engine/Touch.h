#pragma once
#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

/// One finger. Points are kept in screen points (y down, as the view reports them); the location readers
/// convert them to world points (y up) through the director.
class Touch : public Ref {
public:
    Touch() = default;

    /// Sets the touch's id and current point in screen points. The first call sets start, previous and current
    /// to the point; later calls move the previous point along.
    void setTouchInfo(int id, float x, float y);
    /// Copies id, start, previous and current points of another touch.
    void copyTouchInfo(const Touch& other);

    int getId() const { return id_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    /// Current minus previous location, in world points (y up).
    Vec2 getDelta() const;
    Vec2 getLocationInView() const { return point_; }
    Vec2 getPreviousLocationInView() const { return previousPoint_; }
    Vec2 getStartLocationInView() const { return startPoint_; }

private:
    int id_ = 0;
    bool started_ = false;
    Vec2 point_;
    Vec2 previousPoint_;
    Vec2 startPoint_;
};

}  // namespace engine
