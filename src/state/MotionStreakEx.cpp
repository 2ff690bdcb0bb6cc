/*
 * Draws a trail behind another node. The holder keeps the streak's settings from its creation;
 * start() builds the streak from them as a child, update() moves it to the followed node every
 * frame, and end() removes it. The streak exists only between start() and end().
 */
#include "state/MotionStreakEx.h"

#include <algorithm>

#include "base/Log.h"

using engine::Color3B;

MotionStreakEx::MotionStreakCustom* MotionStreakEx::MotionStreakCustom::create(float fade, float minSeg,
                                                                               float stroke, const Color3B& color,
                                                                               const std::string& texturePath) {
    auto* made = new MotionStreakCustom();
    return autoreleaseIfInitialised(made, made->initWithFade(fade, minSeg, stroke, color, texturePath));
}

void MotionStreakEx::MotionStreakCustom::update(float dt) { engine::MotionStreak::update(dt); }

void MotionStreakEx::MotionStreakCustom::startSmooth() {
    setFastMode(false);
    // The points' stored state is zeroed along with leaving fast mode, so no old values carry over
    // into the new trail.
    std::fill(pointState_.begin(), pointState_.end(), 0.0f);
}

MotionStreakEx* MotionStreakEx::createStreak(float fade, float minSeg, float stroke, const Color3B& color,
                                             const std::string& texturePath) {
    auto* holder = new MotionStreakEx();
    return autoreleaseIfInitialised(holder, holder->init(fade, minSeg, stroke, color, texturePath));
}

bool MotionStreakEx::init(float fade, float minSeg, float stroke, const Color3B& color,
                          const std::string& texturePath) {
    if (!engine::Node::init()) return false;
    fadeTime_ = fade;
    minSegment_ = minSeg;
    strokeWidth_ = stroke;
    streakColor_ = color;
    texturePath_ = texturePath;
    return true;
}

// May be set before or after start(). With null the streak stays where it is.
void MotionStreakEx::followNode(engine::Node* node) { followedNode_ = node; }

void MotionStreakEx::setParticle(const std::string& file, float time) {
    particleFile_ = file;
    particleTime_ = time;
}

void MotionStreakEx::start() {
    MotionStreakCustom* made =
        MotionStreakCustom::create(fadeTime_, minSegment_, strokeWidth_, streakColor_, texturePath_);
    // On failure no update is scheduled, and a later start() can try again.
    if (!made) {
        engine::log("MotionStreakEx: no streak of \"%s\"", texturePath_.c_str());
        return;
    }
    streak = made;
    streak->startSmooth();
    addChild(streak);
    scheduleUpdate();
}

void MotionStreakEx::end() {
    // Harmless without a streak, so end() may be called before start() or twice.
    unscheduleUpdate();
    if (!streak) return;
    streak->removeFromParent();
    // The removal may delete the streak, so the pointer must not survive it.
    streak = nullptr;
}

void MotionStreakEx::update(float) {
    if (!streak || !followedNode_) return;
    engine::Node* parent = followedNode_->getParent();
    const engine::Vec2& position = followedNode_->getPosition();
    // The followed node may have another parent, so its position goes through world space into the
    // holder's. With an unscaled, unrotated holder at (100, 0), a world position of (150, 20) puts
    // the streak at (50, 20).
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(position) : position;
    streak->setPosition(convertToNodeSpace(world));
}
