/*
 * Fills a ParticleConfig from a property-list dictionary and finds the picture its particles are
 * drawn with. read() passes every value through number(), which supplies defaults and bounds, so
 * the conversions to integers further on stay in range. loadTexture() is independent of it and
 * tries a picture file first, then the data embedded in the dictionary. Textures come from the
 * shared TextureCache, and callers get a plain pointer.
 */
#include "engine/nodes/particles/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/particles/EmbeddedData.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace particleconfig {
namespace {

/// Embedded pictures larger than this are refused (a small file must not inflate without bound).
constexpr size_t kMaxEmbeddedImageBytes = 32u << 20;
/// Far beyond any sensible setting; keeps later arithmetic finite.
constexpr double kNumberLimit = 1e7;

// Null and non-finite values take the fallback, the rest is clamped. A "maxParticles" of 1e30
// becomes 1e7, which still fits an int, and read() then caps it at 16384.
float number(const ValueMap& map, const char* key, float fallback = 0.0f) {
    const Value& value = map.at(key);
    if (value.isNull()) return fallback;
    const double read = value.asDouble();
    if (!std::isfinite(read)) return fallback;
    return static_cast<float>(std::clamp(read, -kNumberLimit, kNumberLimit));
}

// A channel missing from the dictionary reads as 0, alpha included.
Color4F color(const ValueMap& map, const std::string& prefix) {
    return Color4F(number(map, (prefix + "Red").c_str()), number(map, (prefix + "Green").c_str()),
                   number(map, (prefix + "Blue").c_str()), number(map, (prefix + "Alpha").c_str()));
}

Vec2 pair(const ValueMap& map, const std::string& prefix) {
    return Vec2(number(map, (prefix + "x").c_str()), number(map, (prefix + "y").c_str()));
}

// A relative name is tried beside the property list first, so a picture there wins over one of the
// same name in the search paths. The folder is joined as it stands and must bring its own trailing
// separator.
Texture2D* textureFromFile(const std::string& name, const std::string& folder) {
    FileUtils* files = FileUtils::getInstance();
    const std::string beside = folder + name;
    if (!files->isAbsolutePath(name) && files->isFileExist(beside)) return TextureCache::getInstance()->addImage(beside);
    // Looking the name up first returns null for a missing file without asking the cache to load
    // it.
    if (files->fullPathForFilename(name).empty()) return nullptr;
    return TextureCache::getInstance()->addImage(name);
}

// Undoes the packing in order: base64, then compression, then the image format. The key is the
// name the texture is cached under.
Texture2D* textureFromData(const std::string& base64, const std::string& key) {
    std::vector<unsigned char> packed, bytes;
    if (!embedded::decodeBase64(base64, &packed) ||
        !embedded::inflate(packed.data(), packed.size(), kMaxEmbeddedImageBytes, &bytes))
        return nullptr;
    auto* image = new Image();
    Texture2D* texture = image->initWithImageData(bytes.data(), bytes.size(), "the picture embedded as " + key)
                             ? TextureCache::getInstance()->addImage(image, key)
                             : nullptr;
    // Gives up this function's own reference, whether or not a texture was made.
    image->release();
    return texture;
}

}  // namespace

// Returns before the first write when there is no emitter, so the config is then unchanged. A
// fraction is cut off, so a "maxParticles" of 0.5 counts as none.
bool read(const ValueMap& d, ParticleConfig* c) {
    const int total = static_cast<int>(number(d, "maxParticles"));
    if (total <= 0) return false;
    c->totalParticles = std::min(total, ParticleConfig::kMaxParticles);
    c->duration = number(d, "duration", ParticleConfig::kEndless);
    // Only exactly 1 selects radius mode; any other number, or none, means gravity. The settings
    // of both modes are read regardless.
    c->mode = number(d, "emitterType") == 1.0f ? ParticleConfig::Mode::RADIUS : ParticleConfig::Mode::GRAVITY;
    c->positionType =
        number(d, "positionType") == 1.0f ? ParticleConfig::PositionType::RELATIVE : ParticleConfig::PositionType::FREE;
    c->life = number(d, "particleLifespan");
    c->lifeVar = number(d, "particleLifespanVariance");
    // Needs totalParticles and life, so both are read above. 200 particles living 4 seconds give
    // 50 per second; the capped total is used, so 20000 particles at 2 seconds give 16384 / 2 =
    // 8192. A life of 0 gives a rate of 0 instead of a division by zero.
    c->emissionRate = number(d, "emissionRate", c->life > 0.0f ? static_cast<float>(c->totalParticles) / c->life : 0.0f);
    c->angle = number(d, "angle");
    c->angleVar = number(d, "angleVariance");
    c->position = pair(d, "sourcePosition");
    c->positionVar = pair(d, "sourcePositionVariance");

    c->gravity = pair(d, "gravity");
    c->speed = number(d, "speed");
    c->speedVar = number(d, "speedVariance");
    c->radialAccel = number(d, "radialAcceleration");
    c->radialAccelVar = number(d, "radialAccelVariance");
    c->tangentialAccel = number(d, "tangentialAcceleration");
    c->tangentialAccelVar = number(d, "tangentialAccelVariance");
    c->rotationIsDir = number(d, "rotationIsDir") != 0.0f;

    c->startRadius = number(d, "maxRadius");
    c->startRadiusVar = number(d, "maxRadiusVariance");
    // A missing key reads as 0, not kEndless; keeping the start radius takes an explicit -1. The
    // same goes for the end size below.
    c->endRadius = number(d, "minRadius");
    c->endRadiusVar = number(d, "minRadiusVariance");
    c->rotatePerSecond = number(d, "rotatePerSecond");
    c->rotatePerSecondVar = number(d, "rotatePerSecondVariance");

    c->startColor = color(d, "startColor");
    c->startColorVar = color(d, "startColorVariance");
    c->endColor = color(d, "finishColor");
    c->endColorVar = color(d, "finishColorVariance");
    c->startSize = number(d, "startParticleSize");
    c->startSizeVar = number(d, "startParticleSizeVariance");
    c->endSize = number(d, "finishParticleSize");
    c->endSizeVar = number(d, "finishParticleSizeVariance");
    c->startSpin = number(d, "rotationStart");
    c->startSpinVar = number(d, "rotationStartVariance");
    c->endSpin = number(d, "rotationEnd");
    c->endSpinVar = number(d, "rotationEndVariance");
    // Negative numbers are raised to 0 first, because converting a negative float to unsigned is
    // undefined.
    c->blend.src = static_cast<unsigned int>(std::max(0.0f, number(d, "blendFuncSource", 1.0f)));
    c->blend.dst = static_cast<unsigned int>(std::max(0.0f, number(d, "blendFuncDestination", 771.0f)));
    return true;
}

Texture2D* loadTexture(const ValueMap& d, const std::string& folder, const std::string& plistPath) {
    const std::string name = d.at("textureFileName").asString();
    Texture2D* texture = name.empty() ? nullptr : textureFromFile(name, folder);
    const std::string data = d.at("textureImageData").asString();
    // Embedded data is unpacked only if the named file gave no texture. Without a file name, the
    // property list's path serves as the cache key.
    if (!texture && !data.empty()) texture = textureFromData(data, name.empty() ? plistPath : name);
    if (!texture) log("particle: %s has no usable texture", plistPath.c_str());
    return texture;
}

}  // namespace particleconfig
}  // namespace engine
