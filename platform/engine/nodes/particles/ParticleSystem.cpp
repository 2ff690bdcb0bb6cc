/*
 * Runs a particle emitter: it reads settings and a texture, creates particles at a steady rate,
 * then moves, fades and drops them. The init methods end in initWithConfig, which clears the
 * particles and the clocks. Each update first emits, then ages the particles and advances the
 * living, and last may take the node out of its parent. Particles lie in no fixed order in one
 * vector whose size is the live count. Drawing code gets their places from currentPositions.
 */
#include "engine/nodes/particles/ParticleSystem.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

float varied(float value, float variance) { return value + variance * rand_minus1_1(); }

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Each channel gets its own random draw and is clamped after it, so 0.9 varied by 0.3 with a draw
// of 0.5 (1.05) becomes 1.
Color4F variedColor(const Color4F& value, const Color4F& variance) {
    return Color4F(clamp01(varied(value.r, variance.r)), clamp01(varied(value.g, variance.g)),
                   clamp01(varied(value.b, variance.b)), clamp01(varied(value.a, variance.a)));
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = plistFile.empty() ? "" : files->fullPathForFilename(plistFile);
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        log("particle: %s not found", plistFile.c_str());
        return false;
    }
    // The folder keeps its last slash: "fx/fire.plist" gives "fx/". Without any slash npos + 1
    // wraps to 0 and the folder is empty.
    return initFrom(files->getValueMapFromFile(fullPath), fullPath.substr(0, fullPath.find_last_of('/') + 1), fullPath);
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& folder) {
    return initFrom(dictionary, folder, folder);
}

bool ParticleSystem::initFrom(const ValueMap& dictionary, const std::string& folder, const std::string& source) {
    ParticleConfig config;
    if (!particleconfig::read(dictionary, &config)) {
        log("particle: no emitter in %s", source.c_str());
        return false;
    }
    Texture2D* texture = particleconfig::loadTexture(dictionary, folder, source);
    return texture && initWithConfig(config, texture);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture) {
    if (!texture || !Node::init()) return false;
    // Must come before setTexture, which reads and may change config_.blend.
    config_ = config;
    particles_.clear();
    particles_.reserve(static_cast<size_t>(config_.totalParticles));
    active_ = true;
    elapsed_ = emitCounter_ = 0.0f;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(config_.position);
    setTexture(texture);
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    assignRetained(texture_, texture);
    // A file's default blending becomes the one the picture needs.
    setOpacityModifyRGB(false);
    // Only the default is adapted; another blend function stays as set. The flag was cleared first
    // so that an earlier picture's choice does not linger.
    if (!texture_ || config_.blend != BlendFunc::ALPHA_PREMULTIPLIED) return;
    if (texture_->hasPremultipliedAlpha()) setOpacityModifyRGB(true);
    else config_.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0f;
    // The particles are only marked: the next update emits first and then sweeps them out, so
    // until then they still count against totalParticles.
    for (Particle& particle : particles_) particle.timeToLive = 0.0f;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0.0f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    // The rate is a divisor below. At zero or less neither emission nor the duration clock
    // advances.
    if (active_ && config_.emissionRate > 0.0f) {
        const float interval = 1.0f / config_.emissionRate;
        // The counter is emission time not yet spent. It stands still while the system is full, so
        // no burst is saved up for when particles die. At 10 a second with 0.25 s on the counter,
        // 2 are emitted and 0.05 s carries over.
        if (particleCount() < config_.totalParticles) emitCounter_ = std::max(0.0f, emitCounter_ + dt);
        const int room = config_.totalParticles - particleCount();
        const int count = std::min(room, static_cast<int>(emitCounter_ / interval));
        emit(count);
        emitCounter_ -= interval * static_cast<float>(count);
        elapsed_ = std::max(0.0f, elapsed_ + dt);
        if (config_.duration != DURATION_INFINITY && config_.duration < elapsed_) stopSystem();
    }
    // Particles emitted just above are included, so they age by dt at once.
    for (size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0.0f) {
            advance(&particle, dt);
            ++i;
        } else {
            // The last particle fills the gap, and i stays so that this one is aged in its turn.
            particle = particles_.back();
            particles_.pop_back();
        }
    }
    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && parent_) {
        // Kept alive to the end of the frame: the scheduler is still inside this update.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        particles_.emplace_back();
        initParticle(&particles_.back());
    }
}

void ParticleSystem::initParticle(Particle* p) const {
    const ParticleConfig& c = config_;
    p->timeToLive = std::max(0.0f, varied(c.life, c.lifeVar));
    // Kept above zero as the divisor of the rates below, even for a particle born with no time to
    // live.
    const float life = std::max(p->timeToLive, FLT_EPSILON);
    p->pos = Vec2(c.positionVar.x * rand_minus1_1(), c.positionVar.y * rand_minus1_1());
    // A free particle remembers a world point and stays behind when the node moves; otherwise the
    // point is the node's position in its parent, so the particle moves along with the parent.
    p->startPos = c.positionType == PositionType::FREE ? convertToWorldSpace(Vec2::ZERO) : position_;

    p->color = variedColor(c.startColor, c.startColorVar);
    const Color4F end = variedColor(c.endColor, c.endColorVar);
    p->deltaColor = Color4F((end.r - p->color.r) / life, (end.g - p->color.g) / life, (end.b - p->color.b) / life,
                            (end.a - p->color.a) / life);
    p->size = std::max(0.0f, varied(c.startSize, c.startSizeVar));
    p->deltaSize = c.endSize == ParticleConfig::kEndless
                       ? 0.0f
                       : (std::max(0.0f, varied(c.endSize, c.endSizeVar)) - p->size) / life;
    p->rotation = varied(c.startSpin, c.startSpinVar);
    p->deltaRotation = (varied(c.endSpin, c.endSpinVar) - p->rotation) / life;

    const float angle = degreesToRadians(varied(c.angle, c.angleVar));
    if (c.mode == Mode::GRAVITY) {
        p->dir = Vec2(std::cos(angle), std::sin(angle)) * varied(c.speed, c.speedVar);
        p->radialAccel = varied(c.radialAccel, c.radialAccelVar);
        p->tangentialAccel = varied(c.tangentialAccel, c.tangentialAccelVar);
        // Negated because spin counts clockwise while the direction's angle counts
        // counter-clockwise.
        if (c.rotationIsDir) p->rotation = -radiansToDegrees(p->dir.getAngle());
    } else {
        p->radius = varied(c.startRadius, c.startRadiusVar);
        p->deltaRadius = c.endRadius == ParticleConfig::kEndless
                             ? 0.0f
                             : (varied(c.endRadius, c.endRadiusVar) - p->radius) / life;
        p->angle = angle;
        // Holds radians a second despite its name, matching the angle it is added to in advance.
        p->degreesPerSecond = degreesToRadians(varied(c.rotatePerSecond, c.rotatePerSecondVar));
    }
}

void ParticleSystem::advance(Particle* p, float dt) const {
    if (config_.mode == Mode::GRAVITY) {
        // At the emission point there is no outward direction, so radial and tangential pull are
        // zero there. Tangential is radial turned a quarter counter-clockwise: (1, 0) gives (0,
        // 1).
        const Vec2 radial = p->pos == Vec2::ZERO ? Vec2::ZERO : p->pos.getNormalized();
        const Vec2 tangential(-radial.y, radial.x);
        p->dir += (radial * p->radialAccel + tangential * p->tangentialAccel + config_.gravity) * dt;
        p->pos += p->dir * dt;
    } else {
        p->angle += p->degreesPerSecond * dt;
        p->radius += p->deltaRadius * dt;
        // Angle 0 lies to the left of the centre: radius 10 gives (-10, 0).
        p->pos = Vec2(-std::cos(p->angle) * p->radius, -std::sin(p->angle) * p->radius);
    }
    p->color.r += p->deltaColor.r * dt;
    p->color.g += p->deltaColor.g * dt;
    p->color.b += p->deltaColor.b * dt;
    p->color.a += p->deltaColor.a * dt;
    p->size = std::max(0.0f, p->size + p->deltaSize * dt);
    p->rotation += p->deltaRotation * dt;
}

std::vector<Vec2> ParticleSystem::currentPositions() const {
    std::vector<Vec2> positions;
    positions.reserve(particles_.size());
    const Mat4 fromWorld = getWorldToNodeTransform();
    const Mat4 fromParent = getParentToNodeTransform();
    for (const Particle& p : particles_) {
        const Mat4& toNode = config_.positionType == PositionType::FREE ? fromWorld : fromParent;
        // The offset is already in the node's space, so only the emission point is transformed.
        positions.push_back(toNode.transformPoint(p.startPos) + p.pos);
    }
    return positions;
}

}  // namespace engine
