/*
 * Plays a person who cuts food by turning the physics world's bodies into touch strokes. Each
 * round collects the boxes of the dynamic bodies in view, picks one and a direction from a seeded
 * sequence, and sends the stroke through the app's touch calls. Frames advance through the
 * caller's run function, so the page can cut between strokes and the next round reads the new
 * bodies.
 */
#include "SlicingPlay.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "support/TestApp.h"

namespace slicingplay {

namespace {

using engine::Vec2;

constexpr float kPointsPerMetre = 32.0f;
// The strokes go on while the count is at most this, so the 21st piece ends them.
constexpr int kPiecesToFinish = 20;
/// A mouse's move and how many of them come in one frame.
constexpr float kMoveStep = 4.0f;
constexpr int kMovesPerFrame = 3;
/// How far beyond the piece's box a stroke starts and ends, points.
constexpr float kBeyondPiece = 80.0f;
/// How far from the piece's middle a stroke may aim, points.
constexpr int kAimSpread = 10;
/// The pause after a stroke, seconds.
constexpr double kLook = 0.4;

/// The box of the body's fixtures, in points.
engine::Rect boxOf(b2Body* body) {
    // Starts from the first fixture, so the body must have at least one. The physics works in
    // metres, hence the scaling by 32.
    b2AABB box = body->GetFixtureList()->GetAABB(0);
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) box.Combine(fixture->GetAABB(0));
    const b2Vec2 size = box.upperBound - box.lowerBound;
    return engine::Rect(box.lowerBound.x * kPointsPerMetre, box.lowerBound.y * kPointsPerMetre,
                        size.x * kPointsPerMetre, size.y * kPointsPerMetre);
}

}  // namespace

PersonAtTheBoard::PersonAtTheBoard(testsupport::TestApp& app, Run run, unsigned seed)
    : app_(app), run_(std::move(run)), state_(seed) {}

int PersonAtTheBoard::pick(int count) {
    // The unsigned state wraps on overflow, which the sequence relies on. The result comes from
    // the upper bits, as the low ones of such a generator repeat quickly; count must be above 0.
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(count));
}

int PersonAtTheBoard::sliceUntilDone(b2World* world, const std::function<int()>& pieces, int maxStrokes) {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Rect view(director->getVisibleOrigin(), director->getVisibleSize());
    const Vec2 directions[] = {Vec2(1, 0), Vec2(0, -1), Vec2(1, -1).getNormalized(), Vec2(1, 1).getNormalized()};
    int strokes = 0;
    for (; strokes < maxStrokes && pieces() <= kPiecesToFinish; ++strokes) {
        std::vector<engine::Rect> inView;
        for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
            // Other bodies get an empty box, which the width test below drops.
            const engine::Rect box = body->GetType() == b2_dynamicBody ? boxOf(body) : engine::Rect();
            if (box.size.width > 0 && view.intersectsRect(box)) inView.push_back(box);
        }
        // Also keeps pick from dividing by zero.
        if (inView.empty()) break;
        const engine::Rect& box = inView[static_cast<size_t>(pick(static_cast<int>(inView.size())))];
        // pick(21) - 10 gives -10 to 10 on each axis.
        const Vec2 aim(box.getMidX() + static_cast<float>(pick(2 * kAimSpread + 1) - kAimSpread),
                       box.getMidY() + static_cast<float>(pick(2 * kAimSpread + 1) - kAimSpread));
        Vec2 direction = directions[pick(4)];
        if (pick(2)) direction = -direction;
        // For a box of 60 x 80 this is 50 + 80 = 130 points, so both ends lie outside the piece
        // even with the aim shifted.
        const float reach = std::hypot(box.size.width, box.size.height) / 2 + kBeyondPiece;
        stroke(aim - direction * reach, aim + direction * reach);
    }
    return strokes;
}

void PersonAtTheBoard::stroke(const Vec2& from, const Vec2& to) {
    // A stroke of 260 points makes 65 moves and runs 21 frames; the lower bound of 1 avoids a
    // division by zero for a very short one.
    const int moves = std::max(1, static_cast<int>(from.distance(to) / kMoveStep));
    app_.touchBegan(0, from);
    for (int i = 1; i <= moves; ++i) {
        app_.touchMoved(0, from.lerp(to, static_cast<float>(i) / static_cast<float>(moves)));
        if (i % kMovesPerFrame == 0) run_(testsupport::TestApp::kFrameTime);
    }
    app_.touchEnded(0, to);
    run_(kLook);
}

}  // namespace slicingplay
