#pragma once
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/nodes/particles/ParticleConfig.h"

namespace engine {

class Texture2D;

/// An emitter of particles, updated every frame while it is in a running scene (randomness from the engine's
/// seedable generator). It emits `emissionRate` particles a second, never more than `totalParticles` alive,
/// until its duration has passed (never for a duration of -1); particles already out then live on.
/// With auto-remove on, once it has stopped emitting and its last particle has died it removes itself from
/// its parent (with cleanup). Drawing belongs to subclasses (`ParticleSystemQuad`).
class ParticleSystem : public Node {
public:
    using Mode = ParticleConfig::Mode;
    using PositionType = ParticleConfig::PositionType;
    /// The duration of a system that emits until it is stopped.
    static constexpr float DURATION_INFINITY = ParticleConfig::kEndless;

    ~ParticleSystem() override;

    /// Reads the property list (relative names through the search paths) and its texture; false (logged)
    /// when the file cannot be read, holds no emitter or has no usable texture.
    virtual bool initWithFile(const std::string& plistFile);
    /// As `initWithFile` from a dictionary whose texture file lies in `folder` (ending with '/').
    virtual bool initWithDictionary(const ValueMap& dictionary, const std::string& folder);
    /// An emitter of the settings; false for a null texture.
    virtual bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

    /// Emission starts again from the beginning; particles still out die at the next update.
    virtual void resetSystem();
    /// Emission ends; particles already out live on.
    virtual void stopSystem();
    /// Whether the system is emitting.
    bool isActive() const { return active_; }
    /// Whether `totalParticles` are alive.
    bool isFull() const { return particleCount() == config_.totalParticles; }
    virtual void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    /// Applies to particles emitted from now on.
    virtual void setPositionType(PositionType type) { config_.positionType = type; }
    PositionType getPositionType() const { return config_.positionType; }
    Mode getEmitterMode() const { return config_.mode; }
    /// Seconds of emission; -1 for endless.
    virtual void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    /// Particles a second.
    virtual void setEmissionRate(float rate) { config_.emissionRate = rate; }
    float getEmissionRate() const { return config_.emissionRate; }
    int getTotalParticles() const { return config_.totalParticles; }
    /// Particles alive now.
    int getParticleCount() const { return particleCount(); }
    /// The settings read from the file, as changed since.
    const ParticleConfig& getConfig() const { return config_; }

    /// The particle picture (held); the blend function and premultiplication follow it as when read.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    virtual void setBlendFunc(const BlendFunc& blend) { config_.blend = blend; }
    const BlendFunc& getBlendFunc() const { return config_.blend; }

    void onEnter() override;
    void onExit() override;
    /// Emits, moves, ages and retires particles by dt seconds; may remove the system (see the class).
    void update(float dt) override;

protected:
    struct Particle {
        /// Offset from where it was emitted, in the system's space.
        Vec2 pos;
        /// Where it was emitted: a world point (free) or a point in the parent (relative).
        Vec2 startPos;
        Color4F color, deltaColor;
        float size = 0.0f, deltaSize = 0.0f;
        float rotation = 0.0f, deltaRotation = 0.0f;
        float timeToLive = 0.0f;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0.0f, tangentialAccel = 0.0f;
        // Radius mode.
        float angle = 0.0f, degreesPerSecond = 0.0f, radius = 0.0f, deltaRadius = 0.0f;
    };

    ParticleSystem();
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Where each particle lies in the system's space now (the position type's compensation applied).
    std::vector<Vec2> currentPositions() const;

    ParticleConfig config_;
    Texture2D* texture_ = nullptr;
    std::vector<Particle> particles_;

private:
    /// `source` names the file in log lines and keys an embedded texture without name.
    bool initFrom(const ValueMap& dictionary, const std::string& folder, const std::string& source);
    void emit(int count);
    void initParticle(Particle* particle) const;
    void advance(Particle* particle, float dt) const;

    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    float elapsed_ = 0.0f;
    float emitCounter_ = 0.0f;
};

}  // namespace engine
