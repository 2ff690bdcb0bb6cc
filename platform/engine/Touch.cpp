/*
 * Holds one finger's points as the view reports them and converts them through the director on
 * each read, so nothing converted is stored.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

namespace engine {

void Touch::setTouchInfo(int id, float x, float y) {
    id_ = id;
    // Must run before point_ is overwritten. Calls with (2, 3) then (5, 5) leave previous (2, 3),
    // current (5, 5) and start (2, 3).
    previousPoint_ = started_ ? point_ : Vec2(x, y);
    point_ = Vec2(x, y);
    if (!started_) {
        startPoint_ = point_;
        started_ = true;
    }
}

void Touch::copyTouchInfo(const Touch& other) {
    id_ = other.id_;
    started_ = other.started_;
    point_ = other.point_;
    previousPoint_ = other.previousPoint_;
    startPoint_ = other.startPoint_;
}

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(point_); }
Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(previousPoint_); }
Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(startPoint_); }
Vec2 Touch::getDelta() const { return getLocation() - getPreviousLocation(); }

}  // namespace engine
