#pragma once
#include <string>

#include "base/Color.h"
#include "engine/Node.h"
#include "engine/nodes/MotionStreak.h"

/// A node that holds a motion streak (a fading ribbon along a moving point) and can make it follow another
/// node. Idle after creation; `start` makes the streak and runs the per-frame update, `end` removes it
/// again. When the streak's texture cannot be loaded `start` logs and the holder stays idle, `streak` null.
/// Main thread only.
class MotionStreakEx : public engine::Node {
public:
    /// The engine streak with the point states reachable; its update is the engine's.
    class MotionStreakCustom : public engine::MotionStreak {
    public:
        /// A streak of the values, autoreleased; null when the texture cannot be loaded.
        static MotionStreakCustom* create(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                          const std::string& texturePath);
        void update(float dt) override;

        /// Not fast (rebuilt at every update) and every point state 0.
        void startSmooth();
    };

    /// A holder of the values, autoreleased and not started; null when the node part cannot be made.
    static MotionStreakEx* createStreak(float fade, float minSeg, float stroke, const engine::Color3B& color,
                                        const std::string& texturePath);

    /// Stores fade time (seconds), minimum segment, stroke width, colour and texture path.
    virtual bool init(float fade, float minSeg, float stroke, const engine::Color3B& color,
                      const std::string& texturePath);
    using engine::Node::init;
    /// The node whose screen position the streak takes each frame (not retained; null for none).
    virtual void followNode(engine::Node* node);
    /// Stores the particle file and time; the holder makes no particle of them.
    virtual void setParticle(const std::string& file, float time);
    /// Makes the streak as a child and schedules the update; logs and does nothing more when it cannot.
    virtual void start();
    /// Unschedules the update and removes the streak; `start` may run again.
    virtual void end();
    /// Moves the streak to the followed node's position in this node's space.
    void update(float dt) override;

    /// The running streak, a child of the holder; null while idle. Pages may move it directly.
    MotionStreakCustom* streak = nullptr;

private:
    engine::Node* followedNode_ = nullptr;
    std::string particleFile_;
    float particleTime_ = 0.0f;
    float fadeTime_ = 0.0f;
    float minSegment_ = 0.0f;
    float strokeWidth_ = 0.0f;
    engine::Color3B streakColor_ = engine::Color3B::BLACK;
    std::string texturePath_;
};
