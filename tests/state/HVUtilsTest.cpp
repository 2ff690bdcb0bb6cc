// Particles by short name, reparenting, off-screen placement, the white flash, the album photo, hit tests,
// the tap throttle and voices.

#include <algorithm>
#include <fstream>
#include <utility>
#include <string>
#include <vector>

#include "app/Common.h"
#include "base/Clock.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/actions/Repeat.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "state/GameUtilsSceneFixture.h"
#include "state/HVUtils.h"
#include "support/ImageFixtures.h"
#include "support/ParticleFixtures.h"
#include "support/SoundFixtures.h"
#include "support/TempDir.h"

using engine::Node;
using engine::Vec2;

namespace {

// The rates differ from each other and are whole numbers that float and double hold exactly, so
// particleFiles() can compare them with ==.
const std::pair<std::string, float> kRates[] = {
    {"particles/smoke.plist", 11.0f}, {"particles/stick.plist", 12.0f}, {"particles/xifu.plist", 13.0f}};

// Adds to the scene a recording Java host, emitter files on disk and a plain 40 x 20 node for the
// helpers to work on.
class HVUtilsTest : public statetest::GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        engine::setJavaHost(&host);
        testsupport::writeEmitterDot(app);
        // Each file tells itself apart by its emission rate.
        for (const auto& [file, rate] : kRates) {
            // A lambda cannot portably capture a structured binding before C++20, so the rate is
            // copied into an ordinary variable first.
            const double emission = rate;
            testsupport::writeEmitter(app, file, [emission](engine::ValueMap& e) { e["emissionRate"] = engine::Value(emission); });
        }
        // This emitter's file is well formed but names a texture that does not exist, which gives
        // a load failure other than a missing file.
        testsupport::writeEmitter(app, "particles/bare.plist",
                                  [](engine::ValueMap& e) { e["textureFileName"] = engine::Value("none.png"); });
        node = Node::create();
        node->setContentSize(engine::Size(40, 20));
        node->setPosition(100, 100);
        scene->addChild(node);
    }
    // The engine holds a bare pointer to the host, which is a member of this fixture and dies with
    // it, so the pointer is cleared first.
    void TearDown() override { engine::setJavaHost(nullptr); }

    /// The file each particle child of the node was made from, in child order.
    std::vector<std::string> particleFiles() const {
        std::vector<std::string> files;
        // Children that are not particle systems are skipped, and a particle whose rate matches no
        // entry adds nothing to the list.
        for (Node* child : node->getChildren())
            if (auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(child))
                for (const auto& [file, rate] : kRates)
                    if (particle->getEmissionRate() == rate) files.push_back(file);
        return files;
    }

    engine::TestJavaHost host;
    Node* node = nullptr;
};

TEST_F(HVUtilsTest, ParticlesAreFoundByEveryFormOfTheirNameAndSitAtTheContentCentre) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"smoke", "particles/smoke.plist"},
                 {"particles/smoke", "particles/smoke.plist"},
                 {"smoke.plist", "particles/smoke.plist"},
                 {"particles/smoke.plist", "particles/smoke.plist"},
                 {"xifu.plist", "particles/xifu.plist"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the node first means that particleFiles() can report only the particle of this
        // case.
        node->removeAllChildren();
        engine::ParticleSystemQuad* particle = HVUtils::playParticle(c.name, node, 499);
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->getParent(), node);
        EXPECT_EQ(particle->getLocalZOrder(), 499);
        // Half of the 40 x 20 content size, in the node's own space; the node's position of (100,
        // 100) plays no part.
        EXPECT_EQ(particle->getPosition(), Vec2(20, 10));
        EXPECT_TRUE(particle->isAutoRemoveOnFinish());
        EXPECT_EQ(particleFiles(), std::vector<std::string>{c.file});
    }
    node->removeAllChildren();
    // One name has no file at all, the other loads but lacks its texture. Both must give null and,
    // as the last check shows, leave no child behind.
    for (const char* unloadable : {"missing", "bare"}) {
        EXPECT_EQ(HVUtils::playParticle(unloadable, node, 1), nullptr) << unloadable;
    }
    EXPECT_EQ(HVUtils::playParticle(nullptr, node, 1), nullptr);
    EXPECT_EQ(HVUtils::playParticle("smoke", nullptr, 1), nullptr);
    EXPECT_TRUE(node->getChildren().empty());
}

TEST_F(HVUtilsTest, OrderedParticlesTakeTurnsPerListAndRefuseAWrongCount) {
    // Each list of names has its own turn. The first call plays smoke; the second uses a different
    // list and starts at its first name, stick. The third continues the first list with stick, and
    // the fourth wraps round to smoke. The order of names counts: the same two swapped make
    // another list.
    HVUtils::orderPlayParticle(node, 2, "smoke", "stick");
    HVUtils::orderPlayParticle(node, 2, "stick", "smoke");
    HVUtils::orderPlayParticle(node, 2, "smoke", "stick");
    HVUtils::orderPlayParticle(node, 2, "smoke", "stick");
    EXPECT_EQ(particleFiles(), (std::vector<std::string>{"particles/smoke.plist", "particles/stick.plist",
                                                         "particles/stick.plist", "particles/smoke.plist"}));
    EXPECT_EQ(node->getChildren().front()->getLocalZOrder(), 200);

    node->removeAllChildren();
    // The stated count has to match the names that follow. Three against two is refused, and so is
    // an empty list.
    EXPECT_EQ(HVUtils::orderPlayParticle(node, 3, "smoke", "stick"), nullptr);
    EXPECT_EQ(HVUtils::orderPlayParticle(node, 0), nullptr);
    EXPECT_TRUE(node->getChildren().empty());
}

TEST_F(HVUtilsTest, ReparentingKeepsTheLookOnScreen) {
    Node* from = Node::create();
    from->setPosition(50, 60);
    from->setScale(2.0f);
    from->setRotation(30.0f);
    Node* to = Node::create();
    to->setPosition(300, 200);
    to->setScale(0.5f);
    scene->addChild(from);
    scene->addChild(to);
    Node* moved = Node::create();
    moved->setPosition(10, 5);
    moved->setLocalZOrder(7);
    from->addChild(moved);
    // Taken before the move, because afterwards the node's position is expressed in the new
    // parent's space.
    const Vec2 onScreen = from->convertToWorldSpace(moved->getPosition());

    // With -1 as the order the node keeps its own z-order, 7.
    HVUtils::reorderNodeToOtherParent(moved, to, -1);
    EXPECT_EQ(moved->getParent(), to);
    EXPECT_EQ(moved->getLocalZOrder(), 7);
    // The scale on screen was 1 * 2; under a parent scaled by 0.5 it takes 2 / 0.5 = 4 to look the
    // same. Rotation works by difference: 30 from the old parent less 0 from the new one.
    EXPECT_FLOAT_EQ(moved->getScaleX(), 4.0f);
    EXPECT_FLOAT_EQ(moved->getScaleY(), 4.0f);
    EXPECT_FLOAT_EQ(moved->getRotation(), 30.0f);
    const Vec2 after = to->convertToWorldSpace(moved->getPosition());
    EXPECT_NEAR(after.x, onScreen.x, 1e-3);
    EXPECT_NEAR(after.y, onScreen.y, 1e-3);
}

TEST_F(HVUtilsTest, OffScreenPlacementPerSide) {
    // The expectations are built from the visible area's origin and size, so they hold even where
    // that area does not start at (0, 0).
    const Vec2 origin = Common::getVisibleOrigin();
    const engine::Size visible = Common::getVisibleSize();
    Node* parent = Node::create();
    // The parent is off the origin so that a result left in world space, without conversion to the
    // parent's space, would fail.
    parent->setPosition(30, 40);
    scene->addChild(parent);
    // A child 40 wide at scale 2 measures 80, and with a margin of 100 that makes the 180 in the
    // first four rows. The last child measures only 4, so 600 stands in for it and the distance
    // becomes 700.
    const struct {
        float width;
        _eDirection side;
        Vec2 expected;  // the changed coordinate in world space; the other stays 5
    } cases[] = {
        {40, kDirectionLeft, Vec2(origin.x - 180, 5)},
        {40, kDirectionRight, Vec2(origin.x + visible.width + 180, 5)},
        {40, kDirectionTop, Vec2(5, origin.y + visible.height + 180)},
        {40, kDirectionBottom, Vec2(5, origin.y - 180)},
        {2, kDirectionLeft, Vec2(origin.x - 700, 5)},  // 4 wide at scale 2: too small, taken as 600
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        Node* child = Node::create();
        child->setContentSize(engine::Size(c.width, 40));
        child->setScaleX(2.0f);
        child->setPosition(5, 5);
        // Hidden beforehand, because the placement must also make the node visible.
        child->setVisible(false);
        parent->addChild(child);
        HVUtils::setNodeOutScreen(child, c.side);
        const bool horizontal = c.side == kDirectionLeft || c.side == kDirectionRight;
        // Subtracts the parent's (30, 40) from the changed coordinate only; the other one was
        // already local and has to remain 5.
        const Vec2 expected = horizontal ? Vec2(c.expected.x - 30, 5) : Vec2(5, c.expected.y - 40);
        EXPECT_FLOAT_EQ(child->getPositionX(), expected.x);
        EXPECT_FLOAT_EQ(child->getPositionY(), expected.y);
        EXPECT_TRUE(child->isVisible());
    }
}

TEST_F(HVUtilsTest, ClickThrottleCountsFromTheLastAcceptedCall) {
    const int64_t start = 1'000'000;
    // The 301 call passes because 301 ms have gone by since 0; the refused call at 200 did not
    // restart the wait. The one at 500 is only 199 ms after 301 and is refused. The last time lies
    // before the last accepted one and must pass, or a clock set back would block clicks until it
    // caught up.
    const struct {
        int64_t at;
        bool accepted;
    } calls[] = {{0, true}, {200, false}, {301, true}, {500, false}, {100, true}};  // the last: clock set back
    for (const auto& call : calls) {
        // The wall clock is set to absolute values instead of being stepped, which is what allows
        // the last call to go backwards.
        engine::Clock::setWallMilliseconds(start + call.at);
        EXPECT_EQ(HVUtils::canClick("k", 300), call.accepted) << call.at;
    }
}

TEST_F(HVUtilsTest, SegmentAndNodeIntersections) {
    // In the last row the two boxes share just the point (2, 0). A box comparison lets that pair
    // through, so the test of which side the end points lie on has to reject it.
    const struct {
        Vec2 a, b, c, d;
        bool meet;
    } segments[] = {
        {Vec2(0, 0), Vec2(1, 0), Vec2(2, 0), Vec2(3, 0), false},  // collinear, apart
        {Vec2(0, 0), Vec2(2, 0), Vec2(1, 0), Vec2(3, 0), true},   // collinear, overlapping
        {Vec2(0, 0), Vec2(1, 1), Vec2(1, 1), Vec2(2, 0), true},   // touching ends
        {Vec2(0, 0), Vec2(2, 2), Vec2(0, 2), Vec2(2, 0), true},   // crossing
        {Vec2(0, 0), Vec2(2, 2), Vec2(2, 0), Vec2(3, -1), false}, // boxes overlap, no meeting
    };
    for (const auto& s : segments) EXPECT_EQ(HVUtils::isSegmentIntersect(s.a, s.b, s.c, s.d), s.meet);

    Node* big = Node::create();
    big->setContentSize(engine::Size(100, 100));
    Node* small = Node::create();
    small->setContentSize(engine::Size(10, 10));
    small->setPosition(40, 40);
    scene->addChild(big);
    scene->addChild(small);
    // The small node spans 40 to 50, wholly inside the big one, so no edges cross. Containment has
    // to be recognised by itself, and whichever node is passed first.
    EXPECT_TRUE(HVUtils::isNodeIntersectsAnotherNode(small, big));
    EXPECT_TRUE(HVUtils::isNodeIntersectsAnotherNode(big, small));
    // A square turned 45 degrees reaches out of its box only with its rotated corner.
    small->setPosition(107, 50);
    // Unrotated, the small node starts at x 107, clear of the big node's edge at 100.
    EXPECT_FALSE(HVUtils::isNodeIntersectsAnotherNode(small, big));
    small->setAnchorPoint(Vec2(0.5f, 0.5f));
    small->setRotation(45.0f);
    // Unrotated, a square centred at 106 would start at 101 and miss. Its half diagonal is 5 *
    // 1.414 = 7.07, so the turned corner reaches x 98.93 and enters the big node.
    small->setPosition(106, 50);
    EXPECT_TRUE(HVUtils::isNodeIntersectsAnotherNode(small, big));
    EXPECT_TRUE(HVUtils::isNodeIntersectsAnotherNode(big, small));
}

TEST_F(HVUtilsTest, ANodeDroppedBesideTheTargetMovesToItsNearestSideWithTouchesOff) {
    Node* target = Node::create();
    target->setContentSize(engine::Size(100, 60));
    target->setPosition(200, 100);
    scene->addChild(target);
    // The target spans x 200 to 300 and y 100 to 160. The dropped node at (320, 130) is level with
    // it and 20 points to its right, so the right edge is nearest.
    GXSprite* dropped = spriteAt(Vec2(320, 130));
    dropped->setContentSize(engine::Size(10, 10));
    HVUtils::adjustNodePostion(dropped, target);
    // Touches go off in the call itself, before any time has passed, so the node cannot be picked
    // up while it slides.
    EXPECT_FALSE(dropped->isEnabled());
    app.step(0.1);
    EXPECT_FALSE(dropped->isEnabled());
    app.step(0.15);
    // After 0.25 s the move is over: x has gone to the edge at 300 and y is unchanged, since the
    // node was already within the target's height.
    EXPECT_EQ(dropped->getPosition(), Vec2(300, 130));
    EXPECT_TRUE(dropped->isEnabled());

    // The 10-point node centred at 300 now overlaps the target. No move starts, so touches are not
    // switched off even for a moment.
    HVUtils::adjustNodePostion(dropped, target);  // now touching: stays
    EXPECT_TRUE(dropped->isEnabled());
}

TEST_F(HVUtilsTest, TurningWhileMovingStepsEveryTwentiethOfASecond) {
    // Against the base angle 0, a move straight up turns the node to -90.
    node->setRotation(33.0f);
    HVUtils::updateAngleWhenMove(node, "walk", kDirectionLeft, 0.5f);
    // The turning runs as a tagged action on the node, and the tag is how it can be found again.
    auto* turn = dynamic_cast<engine::Repeat*>(node->getActionByTag(HVUtils::kTurnWhenMoveTag));
    ASSERT_NE(turn, nullptr);
    // 0.5 s in steps of 0.05 s makes 10, and one more run is expected on top of that.
    EXPECT_EQ(turn->getTimes(), 11u);
    app.step(0.1);
    EXPECT_FLOAT_EQ(node->getRotation(), 33.0f) << "a node that does not move keeps its turn";
    // The angle comes from the distance moved since the last step, so the node has to be displaced
    // between two steps. The 0.06 s that follow are long enough for at least one step to notice
    // it.
    node->setPosition(node->getPosition() + Vec2(0, 5));
    app.step(0.06);
    // Rotation counts clockwise, so straight up is -90. The angle is set outright and not added to
    // the earlier 33.
    EXPECT_FLOAT_EQ(node->getRotation(), -90.0f);
}

TEST_F(HVUtilsTest, TransparentPointsAndOutsideOfTheImage) {
    // Pixel rows count from the top while the points tested below count y from the bottom, so row
    // 1 of this 4 x 2 image is reached with y between 0 and 1.
    testsupport::Pixels pixels = testsupport::Pixels::filled(4, 2, 255, 255, 255, 255);
    pixels.set(0, 1, 0, 0, 0, 4);  // bottom row, column 0
    pixels.set(1, 1, 0, 0, 0, 5);
    engine::Image image;
    const std::string png = testsupport::encodePng(pixels);
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size()));
    // The row is the height less y, cut toward zero: y 0.5 gives 1.5 and row 1, y 0 gives row 2,
    // which is outside, and y 3.5 gives -1.5 and row -1, also outside. Cutting toward zero is why
    // points up to one pixel beyond the left or top edge still hit the first column or row. Alpha
    // 4 counts as transparent, 5 does not, and anything outside the image is transparent.
    const struct {
        Vec2 point;
        bool transparent;
    } cases[] = {
        {Vec2(0.5f, 0.5f), true},   // alpha 4
        {Vec2(1.5f, 0.5f), false},  // alpha 5
        {Vec2(-0.5f, 0.5f), true},  // truncated to column 0
        {Vec2(-1.0f, 1.5f), true},
        {Vec2(2.0f, 0.0f), true},   // row 2 lies outside
        {Vec2(2.0f, 1.5f), false},
        {Vec2(4.0f, 1.5f), true},
        {Vec2(2.0f, 2.5f), false},  // row -0.5 truncates to row 0
        {Vec2(2.0f, 3.5f), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HVUtils::isPointTransparentInImage(c.point, &image), c.transparent) << c.point.x << "," << c.point.y;
    }
}

TEST_F(HVUtilsTest, WhiteFlashCallsBeforeAtFullWhiteAndAfterOnceFaded) {
    std::vector<std::string> calls;
    // The scene already has children, so the flash is tracked by the change in their number.
    const size_t childrenBefore = scene->getChildren().size();
    HVUtils::changeScene([&] { calls.push_back("before"); }, [&] { calls.push_back("after"); }, 1.0f);
    // The request to the Java host goes out in the call itself, before any time is stepped.
    EXPECT_EQ(host.requestsFor(13).size(), 1u);
    EXPECT_EQ(scene->getChildren().size(), childrenBefore + 1);
    // The steps bracket each event: the first callback falls between 1.4 and 1.6 s, the second
    // between 2.4 and 2.6 s. By 2.7 s the added child has removed itself.
    app.step(1.4);
    EXPECT_TRUE(calls.empty());
    app.step(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"before"});
    app.step(0.8);
    EXPECT_EQ(calls, std::vector<std::string>{"before"});
    app.step(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    app.step(0.1);
    EXPECT_EQ(scene->getChildren().size(), childrenBefore);

    // Null callbacks and a zero duration must still run to the end and remove the added child.
    HVUtils::changeScene(nullptr, nullptr, 0.0f);
    app.step(2.0);
    EXPECT_EQ(scene->getChildren().size(), childrenBefore);
}

TEST_F(HVUtilsTest, AlbumPhotoIsWrittenThenAnnouncedAndNeverRelative) {
    // Picks out the two actions of interest in the order they were sent, then clears the host so
    // that each check sees only the requests of its own save.
    auto albumActions = [this] {
        std::vector<std::string> sent;
        for (const engine::JavaRequest& request : host.requests())
            if (request.action == 17 || request.action == 34)
                sent.push_back(std::to_string(request.action) + " " + request.payload);
        host.clearRequests();
        return sent;
    };
    engine::RenderTexture* texture = engine::RenderTexture::create(4, 3);
    ASSERT_NE(texture, nullptr);
    testsupport::TempDir folder;
    host.setTemporaryFolder(folder.path());
    HVUtils::saveRenderPhotoToAlbum(texture);
    // The file name is appended directly to the folder, so the path given by the host has to end
    // with a separator.
    const std::string path = folder.path() + "temp_photo.png";
    // Order matters: the path is sent with 17 first, and 34 follows with an empty payload.
    EXPECT_EQ(albumActions(), (std::vector<std::string>{"17 " + path, "34 "}));
    std::ifstream written(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // A PNG file starts with the byte 0x89 followed by these three letters, so bytes 1 to 3 show
    // that an encoded picture was written.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");

    // An empty folder or a relative one gives no path that can be announced, so 17 is left out
    // while 34 is still sent.
    for (const char* refused : {"", "photos/"}) {
        host.setTemporaryFolder(refused);
        HVUtils::saveRenderPhotoToAlbum(texture);
        EXPECT_EQ(albumActions(), std::vector<std::string>{"34 "}) << refused;
    }
}

TEST_F(HVUtilsTest, VoicesNeverOverlapAndTheDebounceComesFirst) {
    // The key's colon becomes an underscore in the file name. At 0.3 s the sound is still playing
    // at the next call, 0.05 s later.
    app.writeAsset("sound/Common_002.mp3", testsupport::wavBytes(0.3));
    EXPECT_TRUE(HVUtils::playVoice("Common:002", 0.0f, 0.0f));
    app.step(0.05);
    EXPECT_FALSE(HVUtils::playVoice("Common:010", 0.0f, 0.0f));
    // Had the refused voice become the last one, this would be checked against it and pass.
    EXPECT_FALSE(HVUtils::playVoice("Common:068", 0.0f, 0.0f));
    // Refused for the overlap, yet it stamps the voice interval.
    EXPECT_FALSE(HVUtils::playVoice("Common:010", 0.0f, 0.5f));
    // Time is now 0.45 s and the first sound has ended. The stamp from 0.05 s is only 0.4 s old,
    // short of the 0.5 s asked for, so the interval alone causes this refusal.
    app.step(0.4);
    EXPECT_FALSE(HVUtils::playVoice("Common:010", 0.0f, 0.5f));
    app.step(0.2);
    // At 0.65 s the stamp is 0.6 s old and the voice passes. Had the refusal at 0.45 s stamped the
    // interval again, only 0.2 s would have gone by.
    EXPECT_TRUE(HVUtils::playVoice("Common:010", 0.0f, 0.5f));
    EXPECT_TRUE(HVUtils::playVoice("Common:068", 0.0f, 0.0f)) << "a key without a file sounds not at all";
}

TEST_F(HVUtilsTest, ShuffleHoldsEachValueOnceAndRepeatsAtOneInstant) {
    // Both ends belong to the range, so equal bounds give one value; bounds in reverse order give
    // an empty list.
    EXPECT_EQ(HVUtils::getShuffleVector(3, 3), std::vector<int>{3});
    EXPECT_TRUE(HVUtils::getShuffleVector(5, 2).empty());
    std::vector<int> values = HVUtils::getShuffleVector(-2, 7);
    // The shuffled order is not fixed by this test, so the values are sorted before comparison.
    // From -2 to 7 there must be ten, with no gaps or repeats.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{-2, -1, 0, 1, 2, 3, 4, 5, 6, 7}));
    // Seeded from the game's clock, which the test holds still: the order repeats.
    EXPECT_EQ(HVUtils::getShuffleVector(0, 20), HVUtils::getShuffleVector(0, 20));
}

}  // namespace

TEST_F(HVUtilsTest, GreyDrawsTheLuminanceSharesOneProgramAndSwitchesBack) {
    app.drawFullFrame();
    app.writeAsset("red.png", testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 0, 0, 255)));
    GXSprite* first = GXSprite::create("red.png", false);
    GXSprite* second = GXSprite::create("red.png", false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The 8-point picture becomes 32 points wide around (400, 400), so the sampled point lies well
    // inside it and away from blended edges.
    first->setScale(4.0f);
    first->setPosition(400, 400);
    scene->addChild(first);
    scene->addChild(second);

    HVUtils::setNodeGrayEffect(first, true);
    HVUtils::setNodeGrayEffect(second, true);
    app.stepFrames(1);
    const auto grey = app.pixelAt(Vec2(400, 400));
    // Red contributes about 0.299 to luminance, and 0.299 * 255 = 76. A plain average of the
    // channels would give 85 and fail.
    EXPECT_NEAR(grey[0], 76, 2);
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(grey[1], grey[2]);
    // Pointer equality: the second sprite must reuse the program made for the first instead of
    // compiling another.
    EXPECT_EQ(first->getGLProgram(), second->getGLProgram());

    HVUtils::setNodeGrayEffect(first, false);
    app.stepFrames(1);
    const auto red = app.pixelAt(Vec2(400, 400));
    // Exactly 255 and 0, with no tolerance, shows that the ordinary program is back and no grey
    // remains.
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 0);
}
