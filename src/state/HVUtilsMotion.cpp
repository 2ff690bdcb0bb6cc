/*
 * Random orders, chained skeleton animations, sprites on bones, and a node that turns towards its
 * movement. The shuffles draw from a generator seeded anew from the engine's clock for each list.
 * Turning is done by a repeated action that compares the node's position with the last one stored
 * under the caller's key in s_lastPositions, a map shared by all nodes.
 */
#include <cmath>
#include <cstdint>
#include <random>

#include "base/Clock.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "skeleton/TrackEntry.h"
#include "state/HVUtils.h"

using engine::Vec2;

namespace {

constexpr float kTurnStepSeconds = 0.05f;
constexpr float kLeastMove = 0.01f;
constexpr float kBaseAngles[] = {0.0f, 180.0f, 90.0f, -90.0f};

/// A minimal standard generator seeded from the wall clock's nanoseconds, never with 0. The engine's clock,
/// which tests run virtually, so that their orders repeat.
std::minstd_rand clockSeededGenerator() {
    int64_t seconds = 0;
    int64_t microseconds = 0;
    engine::Clock::wallTime(&seconds, &microseconds);
    // Only the low 32 bits of the nanoseconds are used, reduced by the generator's modulus. A low
    // word of exactly 2147483647 leaves 0 and so becomes 1.
    const int64_t nanoseconds = seconds * 1000000000 + microseconds * 1000;
    const uint32_t low = static_cast<uint32_t>(nanoseconds);
    const uint32_t seed = low % 2147483647u;
    return std::minstd_rand(seed == 0 ? 1u : seed);
}

template <typename T>
void shuffleWithClock(std::vector<T>& list) {
    std::minstd_rand generator = clockSeededGenerator();
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Element i changes places with one from 0 to i, itself included; leaving itself out would
        // make some orders impossible. Lists of zero or one element stay as they are.
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(list[i], list[pick(generator)]);
    }
}

float remaining(const engine::TrackEntry* entry) { return entry ? entry->getEndTime() - entry->getTrackTime() : 0.0f; }

}  // namespace

std::map<std::string, Vec2> HVUtils::s_lastPositions;

// Both ends are included: 2 and 5 give 2, 3, 4, 5 in some order. A first above last gives an empty
// list.
std::vector<int> HVUtils::getShuffleVector(int first, int last) {
    std::vector<int> list;
    for (int value = first; value <= last; ++value) list.push_back(value);
    shuffleWithClock(list);
    return list;
}

float HVUtils::playAnimationList(GXSkeletonAnimation* skeleton, bool loopLast, const std::vector<const char*>& names) {
    if (!skeleton) return 0.0f;
    float total = 0.0f;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A null name is skipped but keeps its index. If the first is null, the others are still
        // queued; if the last is null, nothing loops.
        if (!names[i]) continue;
        const bool last = i + 1 == names.size();
        if (i == 0) {
            total = remaining(skeleton->playAnimation(names[i], loopLast && last, 0));
        } else {
            // The argument is evaluated before the sum grows: with remaining times of 2, 1 and 3
            // seconds, the two queued calls get 2 and 3, and the result is 6.
            total += remaining(skeleton->addAnimation(names[i], loopLast && last, 0, total));
        }
    }
    return total;
}

std::vector<GXSprite*> HVUtils::bindSpriteToSkeleton(GXSkeletonAnimation* skeleton,
                                                    const std::vector<std::string>& pictures,
                                                    std::vector<std::string>& bones, int count, const Vec2& offset) {
    std::vector<GXSprite*> sprites;
    // The caller's list itself is reordered, even when nothing is bound afterwards. Taking the
    // first n shuffled entries uses no entry twice, while pictures may repeat.
    shuffleWithClock(bones);
    const int n = std::min(count, static_cast<int>(bones.size()));
    if (!skeleton || pictures.empty() || n <= 0) return sprites;
    for (int i = 0; i < n; ++i) {
        const std::string& picture = pictures[static_cast<std::size_t>(GXUtils::randomInt(static_cast<int>(pictures.size())))];
        GXSprite* sprite = GXSprite::create(picture, true);
        if (!sprite) continue;
        skeleton->addChild(sprite, skeleton->getLocalZOrder() + 1);
        skeleton->bindNodeToBone(sprite, bones[static_cast<std::size_t>(i)], offset, false, 0.0f, false, 1.0f);
        // An extra reference for the caller, who must release every sprite in the returned list.
        sprite->retain();
        sprites.push_back(sprite);
    }
    return sprites;
}

void HVUtils::updateAngleWhenMove(engine::Node* node, const std::string& key, _eDirection direction, float seconds) {
    if (!node) return;
    s_lastPositions[key] = node->getPosition();
    // An earlier turn on this node is stopped, so that two actions do not set its rotation at
    // once.
    node->stopActionByTag(kTurnWhenMoveTag);
    // A direction outside the table's range is treated as left.
    const int index = direction >= kDirectionLeft && direction <= kDirectionBottom ? direction : kDirectionLeft;
    const float base = kBaseAngles[index];
    auto* step = engine::CallFunc::create([node, key, base] {
        Vec2& last = s_lastPositions[key];
        const Vec2 now = node->getPosition();
        const float dx = now.x - last.x;
        const float dy = now.y - last.y;
        // Without a real move the rotation stays; atan2 of a tiny difference would make a resting
        // node jitter.
        if (std::fabs(dx) > kLeastMove || std::fabs(dy) > kLeastMove) {
            // With base 0, a move of (10, 10) has an angle of 45 degrees and sets the rotation to
            // -45.
            node->setRotation(base - GXUtils::radianToDegree(std::atan2(dy, dx)));
        }
        last = now;
    });
    // The added 1 rounds up and gives at least one step: 0.12 seconds make 2.4 + 1, cut to 3
    // steps, which last 0.15 seconds.
    const auto steps = static_cast<unsigned int>(seconds / kTurnStepSeconds + 1.0f);
    auto* turn = engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(kTurnStepSeconds), step), steps);
    turn->setTag(kTurnWhenMoveTag);
    node->runAction(turn);
}
