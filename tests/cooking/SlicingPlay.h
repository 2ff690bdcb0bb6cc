#pragma once
// A person cutting food on a board with the mouse, for the pages that host the polygon slicer: strokes across
// the pieces that lie in view, each pressed down well outside the piece it aims at and drawn through it in
// moves of a few points, several to a frame, as the desktop's mouse delivers them.

#include <functional>

#include "base/Geometry.h"

class b2World;
namespace testsupport {
class TestApp;
}

namespace slicingplay {

class PersonAtTheBoard {
public:
    /// Steps the page's frames for the seconds.
    using Run = std::function<void(double)>;

    /// The strokes' choices follow a fixed pseudo-random sequence of the seed.
    PersonAtTheBoard(testsupport::TestApp& app, Run run, unsigned seed);

    /// Strokes until more than 20 pieces exist, no piece lies in view or `maxStrokes` are made; the strokes
    /// made. Each aims near the middle of a piece in view, sideways, downwards or slantwise in either sense.
    int sliceUntilDone(b2World* world, const std::function<int()>& pieces, int maxStrokes);
    /// One stroke: down at `from`, moves of about 4 points with a frame after every third, up at `to`, then
    /// a pause to look.
    void stroke(const engine::Vec2& from, const engine::Vec2& to);

private:
    int pick(int count);

    testsupport::TestApp& app_;
    Run run_;
    unsigned state_;
};

}  // namespace slicingplay
