/*
 * Maps between design points, frame pixels and surface pixels, and turns raw touch and key input
 * into dispatched events. The frame size, requested design size and policy together give the
 * scales and the viewport rectangle, which the viewport, scissor and touch code all use. Touches
 * live in a fixed set of slots from begin until their end or cancel has been dispatched. Input
 * goes through the Director's event dispatcher and is restricted while a transition runs.
 */
#include "engine/GLView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <limits>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/GLViewHeadless.h"
#include "engine/Touch.h"
#include "engine/textures/ImageCodecs.h"

namespace engine {
namespace {
GLContextAttrs contextAttrs;

// A function-local static is built on first use, so a factory can be set even during static
// initialisation elsewhere.
std::function<GLView*(const std::string&)>& viewFactory() {
    static std::function<GLView*(const std::string&)> factory;
    return factory;
}

/// A pixel coordinate held to [low, the int range's top]; NaN gives `low`.
GLint clampedPixels(float value, GLint low) {
    // Written as a negation because every comparison with NaN is false, which sends NaN down this
    // branch.
    if (!(value > static_cast<float>(low))) return low;
    // The largest float below 2^31, so that the conversion stays defined.
    constexpr float kHighest = 2147483520.0f;
    return value < kHighest ? static_cast<GLint>(value) : static_cast<GLint>(kHighest);
}
}  // namespace

GLView* GLView::create(const std::string& title) {
    return viewFactory() ? viewFactory()(title)
                         : GLViewHeadless::create(title, kDefaultViewWidth, kDefaultViewHeight);
}

// Needs a current GL context, since the limit is read from the driver.
void GLView::recordContextLimits() {
    GLint maxTextureSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide);
    codec::setMaxTextureSide(maxTextureSide);
}

void GLView::setViewFactory(std::function<GLView*(const std::string& title)> factory) {
    // An empty factory brings back the headless view, as create() tests it before calling.
    viewFactory() = std::move(factory);
}

GLView::~GLView() {
    for (Touch*& touch : touches_)
        if (touch) {
            touch->release();
            touch = nullptr;
        }
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs; }

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    // Until a policy is chosen, one point equals one frame pixel and the viewport fills the frame.
    if (policy_ == ResolutionPolicy::UNKNOWN) {
        designResolutionSize_ = frameSize_;
        viewPortRect_ = Rect(0, 0, width, height);
        scaleX_ = scaleY_ = 1.0f;
    } else {
        updateDesignResolution();
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Both sizes are divisors in the scale computation, so zero is refused and the former settings
    // stay.
    if (width == 0.0f || height == 0.0f || policy == ResolutionPolicy::UNKNOWN) return;
    // Kept apart from designResolutionSize_, which the fixed policies overwrite; each frame resize
    // starts again from the requested size.
    requestedDesignSize_ = Size(width, height);
    policy_ = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // A policy set before the frame size is known waits here; setFrameSize runs the computation
    // later.
    if (frameSize_.width <= 0.0f || frameSize_.height <= 0.0f) return;
    designResolutionSize_ = requestedDesignSize_;
    scaleX_ = frameSize_.width / designResolutionSize_.width;
    scaleY_ = frameSize_.height / designResolutionSize_.height;
    switch (policy_) {
        case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
        case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            designResolutionSize_.width = frameSize_.width / scaleX_;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            designResolutionSize_.height = frameSize_.height / scaleY_;
            break;
        default: break;
    }
    const float viewW = designResolutionSize_.width * scaleX_;
    const float viewH = designResolutionSize_.height * scaleY_;
    viewPortRect_ = Rect((frameSize_.width - viewW) / 2, (frameSize_.height - viewH) / 2, viewW, viewH);
    // Comes last, so that the Director reads finished sizes and scales.
    Director::getInstance()->onDesignResolutionChanged();
}

Size GLView::getVisibleSize() const {
    // Only NO_BORDER pushes part of the design area outside the frame. At scale 2.5 a 1000x500
    // frame shows 400x200 points of a 400x400 design, with the visible origin at (0, 100).
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designResolutionSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        return Vec2((designResolutionSize_.width - visible.width) / 2,
                    (designResolutionSize_.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

void GLView::setViewPortInPoints(float x, float y, float w, float h) {
    const Rect box = pointsToFramePixels(Rect(x, y, w, h));
    glViewport(static_cast<GLint>(box.origin.x), static_cast<GLint>(box.origin.y),
               static_cast<GLsizei>(box.size.width), static_cast<GLsizei>(box.size.height));
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    const Rect box = pointsToFramePixels(Rect(x, y, w, h));
    glScissor(static_cast<GLint>(box.origin.x), static_cast<GLint>(box.origin.y),
              static_cast<GLsizei>(box.size.width), static_cast<GLsizei>(box.size.height));
}

bool GLView::isScissorEnabled() { return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE; }

// Inverts pointsToFramePixels. With surface scale 2, scale 1.25 and viewport x 250, point 40
// becomes pixel (40 * 1.25 + 250) * 2 = 600, and 600 / 2 - 250 = 50, divided by 1.25, gives 40
// again.
Rect GLView::getScissorRect() const {
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const float pixelsX = scaleX_ * surfaceScale_, pixelsY = scaleY_ * surfaceScale_;
    return Rect((box[0] / surfaceScale_ - viewPortRect_.origin.x) / scaleX_,
                (box[1] / surfaceScale_ - viewPortRect_.origin.y) / scaleY_, box[2] / pixelsX, box[3] / pixelsY);
}

// The viewport offset applies to the origin only; sizes are just scaled.
Rect GLView::pointsToFramePixels(const Rect& points) const {
    return Rect((points.origin.x * scaleX_ + viewPortRect_.origin.x) * surfaceScale_,
                (points.origin.y * scaleY_ + viewPortRect_.origin.y) * surfaceScale_,
                points.size.width * scaleX_ * surfaceScale_, points.size.height * scaleY_ * surfaceScale_);
}

void GLView::setScissorTestEnabled(bool enabled) {
    if (enabled) glEnable(GL_SCISSOR_TEST);
    else glDisable(GL_SCISSOR_TEST);
}

Rect GLView::getScissorBoxInPixels() {
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    return Rect(static_cast<float>(box[0]), static_cast<float>(box[1]), static_cast<float>(box[2]),
                static_cast<float>(box[3]));
}

void GLView::setScissorBoxInPixels(const Rect& box) {
    // Clip rectangles of far-off or huge nodes reach beyond the int range; an inverted one clips everything.
    constexpr GLint kLowest = std::numeric_limits<GLint>::min();
    // glScissor rejects negative sizes and would leave the earlier box in force, hence the lower
    // bound of 0 for width and height.
    glScissor(clampedPixels(box.origin.x, kLowest), clampedPixels(box.origin.y, kLowest),
              clampedPixels(box.size.width, 0), clampedPixels(box.size.height, 0));
}

std::vector<Touch*> GLView::getAllTouches() const {
    std::vector<Touch*> all;
    for (Touch* touch : touches_)
        if (touch) all.push_back(touch);
    return all;
}

void GLView::handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::BEGAN, count, ids, xs, ys);
}

void GLView::handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::MOVED, count, ids, xs, ys);
}

void GLView::handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::ENDED, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    handleTouches(Phase::CANCELLED, count, ids, xs, ys);
}

// Positions arrive in frame pixels and are stored in design points: x 500 with viewport x 250 and
// scale 1.25 becomes 200. All touches of one call travel in a single event.
void GLView::handleTouches(Phase phase, int count, const intptr_t ids[], const float xs[], const float ys[]) {
    std::vector<Touch*> touches;
    std::vector<int> finished;
    for (int i = 0; i < count; ++i) {
        const float x = (xs[i] - viewPortRect_.origin.x) / scaleX_;
        const float y = (ys[i] - viewPortRect_.origin.y) / scaleY_;
        auto slot = touchSlots_.find(ids[i]);
        if (phase == Phase::BEGAN) {
            // An id that is already down keeps its touch; a repeated begin is ignored.
            if (slot != touchSlots_.end()) continue;
            // The lowest free slot becomes the touch's id, so ids are reused after release.
            const auto free = std::find(std::begin(touches_), std::end(touches_), nullptr);
            // With all slots taken the touch is dropped, and as its id is never recorded, its
            // later moves and end are skipped too.
            if (free == std::end(touches_)) continue;
            const int index = static_cast<int>(free - std::begin(touches_));
            Touch* touch = new Touch();
            touch->setTouchInfo(index, x, y);
            touches_[index] = touch;
            touchSlots_[ids[i]] = index;
            touches.push_back(touch);
            continue;
        }
        if (slot == touchSlots_.end()) continue;
        Touch* touch = touches_[slot->second];
        touch->setTouchInfo(slot->second, x, y);
        touches.push_back(touch);
        if (phase == Phase::ENDED || phase == Phase::CANCELLED) {
            finished.push_back(slot->second);
            // The id is free at once, but the slot stays occupied until after the dispatch, so a
            // touch begun from inside a listener cannot overwrite this one.
            touchSlots_.erase(slot);
        }
    }
    // No input reaches the pages while a transition runs; but a touch claimed before it that ends meanwhile
    // is cancelled, so that no claim outlives its touch.
    const bool inTransition = Director::getInstance()->isInTransition();
    const bool finishing = phase == Phase::ENDED || phase == Phase::CANCELLED;
    if (!touches.empty() && (!inTransition || finishing)) {
        EventTouch* event = new EventTouch();
        static const EventTouch::EventCode codes[] = {EventTouch::EventCode::BEGAN, EventTouch::EventCode::MOVED,
                                                      EventTouch::EventCode::ENDED, EventTouch::EventCode::CANCELLED};
        // The phase is used as an index, so the order of codes must match the order of Phase.
        event->setEventCode(inTransition ? EventTouch::EventCode::CANCELLED : codes[static_cast<int>(phase)]);
        event->setTouches(touches);
        Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
        event->release();
    }
    // Released only after the dispatch, because listeners still read these touches and
    // getAllTouches still reports them.
    for (int index : finished) {
        touches_[index]->release();
        touches_[index] = nullptr;
    }
}

// Ids and positions are copied first because handleTouches erases from touchSlots_. Positions go
// back to frame pixels, undoing the conversion handleTouches will apply again: 200 * 1.25 + 250 =
// 500.
void GLView::cancelAllTouches() {
    std::vector<intptr_t> ids;
    std::vector<float> xs, ys;
    for (const auto& slot : touchSlots_) {
        const Vec2 p = touches_[slot.second]->getLocationInView();
        ids.push_back(slot.first);
        xs.push_back(p.x * scaleX_ + viewPortRect_.origin.x);
        ys.push_back(p.y * scaleY_ + viewPortRect_.origin.y);
    }
    if (!ids.empty()) handleTouchesCancel(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
}

void GLView::handleKey(int keyCode, bool pressed) {
    // Releases are dropped as well as presses, so a key let go during a transition produces no
    // event.
    if (Director::getInstance()->isInTransition()) return;
    EventKeyboard* event = new EventKeyboard(static_cast<EventKeyboard::KeyCode>(keyCode), pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
    event->release();
}

// Returns four bytes per pixel, bottom row first as GL delivers them; a zero or negative side
// gives an empty result without touching GL.
std::vector<uint8_t> GLView::readPixels(int x, int y, int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(0, width) * std::max(0, height)) * 4);
    if (pixels.empty()) return pixels;
    // Rows must follow each other without padding to fit the buffer: a 3x2 read fills exactly 24
    // bytes. The setting stays in force afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace engine
