/*
 * Plays a page of the game frame by frame and logs what changes. enter builds the page, puts it in
 * a new scene and restarts the log; run and runUntil then step frames and call record after each,
 * and record passes the current values to note, which keeps the changes. The gestures and taps are
 * built on these, so what they cause lands in the same log. Node look-ups and the star count go
 * through the weak handle_, which lets them give null or 0 once the page is gone.
 */
#include "support/CookingPageHarness.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/Loading.h"
#include "app/PBase.h"
#include "app/PLoader.h"
#include "audio/SoundTemplate.h"
#include "base/Clock.h"
#include "config/ConfigDataTemplate.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameSaveData.h"
#include "ui/StarProgressBar.h"

namespace testsupport {

namespace {

constexpr const char* kNextButtonPicture = "button/next.png";

// Depth first: a child is tested before its subtree, and the subtree before the next sibling. With
// children A (holding an X) and X, the X inside A is the one found. The parent itself is not
// tested.
engine::Node* findByName(engine::Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

// Only the layout's own visible flag is tested, not that of its ancestors. The search also goes on
// below a hidden layout of the same file.
bool layoutShown(engine::Node* parent, const char* file) {
    if (!parent) return false;
    for (engine::Node* child : parent->getChildren()) {
        const auto* layout = dynamic_cast<GXLayerJson*>(child);
        if (layout && layout->getJsonFileName() == file && child->isVisible()) return true;
        if (layoutShown(child, file)) return true;
    }
    return false;
}

// A page with another number does not end the search; its subtree is looked through as well.
PBase* pageOf(engine::Node* parent, GameNumber number) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        auto* found = dynamic_cast<PBase*>(child);
        if (found && found->getGameNumber() == number) return found;
        if ((found = pageOf(child, number))) return found;
    }
    return nullptr;
}

// The button is recognised by its picture, so it needs no name in the layout. Unlike the searches
// above, this one needs a parent that is not null.
GXButton* nextButtonUnder(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren()) {
        auto* button = dynamic_cast<GXButton*>(child);
        if (button && button->getSpriteFileName() == kNextButtonPicture) return button;
        if (GXButton* found = nextButtonUnder(child)) return found;
    }
    return nullptr;
}

engine::Node* runningScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // During a transition the running scene is the transition itself, so the searches are sent to
    // the scene that is coming in.
    if (scene && scene->isTransition()) scene = scene->getTransitionTarget();
    return scene;
}

}  // namespace

// The host is set in the body because it is a member declared after the app: the app is already
// built by then, without this host.
CookingPageTest::CookingPageTest() { engine::setJavaHost(&host); }

CookingPageTest::CookingPageTest(const TestApp::Options& options) : app(options) { engine::setJavaHost(&host); }

// The body runs before the members are destroyed, so the engine drops the pointer while the host
// still exists. The app is destroyed after the host and must not reach it.
CookingPageTest::~CookingPageTest() { engine::setJavaHost(nullptr); }

PBase* CookingPageTest::enter(GameNumber number) {
    const PLoader* loader = PLoader::getLoader(number);
    EXPECT_NE(loader, nullptr) << "no registry entry for " << number;
    if (!loader) return nullptr;
    page = dynamic_cast<PBase*>(loader->getCreateSceneSelector()(nullptr));
    EXPECT_NE(page, nullptr) << "the entry of " << number << " built no page";
    if (!page) return nullptr;
    // As the loading screen makes it: a scene with a physics world, which the throwing steps use.
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->addChild(page);
    engine::Director::getInstance()->replaceScene(scene);
    // Clearing the output here drops sounds logged before the entry, and matches seenEvents_
    // starting again from 0 below.
    engine::AudioEngine::getNullOutput()->clearEvents();
    enteredAt_ = engine::Clock::monotonicMicroseconds();
    handle_ = engine::WeakNode<PBase>(page);
    recorded_.clear();
    last_.clear();
    started_.clear();
    seenEvents_ = 0;
    app.stepFrames(1);
    // With last_ empty, this first record logs the starting value of each kind it notes, so a list
    // from recorded() can begin with a 0 entry that is no change on screen.
    record();
    return page;
}

PBase* CookingPageTest::follow(GameNumber number) {
    // A miss leaves `page` null. The log, its start time and the count of read events stay as they
    // were in either case.
    page = pageOf(runningScene(), number);
    EXPECT_NE(page, nullptr) << "no page " << number << " is running";
    handle_ = engine::WeakNode<PBase>(page);
    return page;
}

void CookingPageTest::run(double seconds) {
    // Adding 0.5 before the cut rounds to the nearest frame: 0.1 s gives 6 frames, while 0.005 s,
    // less than half a frame, gives none.
    const int frames = static_cast<int>(seconds / TestApp::kFrameTime + 0.5);
    for (int frame = 0; frame < frames; ++frame) {
        app.stepFrames(1);
        record();
    }
}

bool CookingPageTest::runUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before each frame, so one that already holds costs no frame, and a
    // limit of 0 still tests it once.
    for (int frame = 0; frame <= static_cast<int>(maxSeconds / TestApp::kFrameTime); ++frame) {
        if (condition()) return true;
        app.stepFrames(1);
        record();
    }
    return false;
}

float CookingPageTest::nearestApproach(const engine::Node* target, const engine::Vec2& to, double seconds) {
    float nearest = std::numeric_limits<float>::max();
    // The condition never holds; runUntil serves as a loop that samples the position before each
    // frame. The target has to stay alive for the whole time.
    runUntil(
        [&] {
            // A node's position is given in its parent's space, so the parent converts it; without
            // a parent it already is a world position.
            const engine::Vec2 at = target->getParent() ? target->getParent()->convertToWorldSpace(target->getPosition())
                                                        : target->getPosition();
            nearest = std::min(nearest, at.distance(to));
            return false;
        },
        seconds);
    return nearest;
}

void CookingPageTest::advanceClock(double seconds) { engine::Clock::advance(seconds); }

double CookingPageTest::now() const {
    return static_cast<double>(engine::Clock::monotonicMicroseconds() - enteredAt_) / 1000000.0;
}

engine::Node* CookingPageTest::node(const std::string& name) const {
    // The weak handle is asked instead of `page`, which would still point at the old page after a
    // page change freed it.
    const PBase* live = handle_.get();
    GXLayerJson* layout = live ? live->getSceneJson() : nullptr;
    if (!layout) return nullptr;
    if (engine::Node* named = layout->getSubNode(name)) return named;
    return findByName(layout, name);
}

GXBase* CookingPageTest::base(const std::string& name) const { return GXBase::convertToGXBase(node(name)); }

engine::Vec2 CookingPageTest::centreOf(const engine::Node* target) {
    // The bounding box too is in the parent's space, hence the conversion through the parent and
    // not through the node.
    const engine::Rect box = target->getBoundingBox();
    const engine::Vec2 centre(box.getMidX(), box.getMidY());
    return target->getParent() ? target->getParent()->convertToWorldSpace(centre) : centre;
}

void CookingPageTest::replaceSkeleton(const std::string& base, const std::string& standIn) {
    for (const char* extension : {".json", ".atlas"}) {
        std::ifstream in(app.assetsPath() + "/" + standIn + extension, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // A file that cannot be opened leaves the buffer empty, so a missing file and an empty one
        // both fail here. The .json is handled first and is already replaced when the .atlas
        // fails.
        ASSERT_FALSE(bytes.str().empty()) << standIn << extension;
        app.writeAsset(base + extension, bytes.str());
    }
}

void CookingPageTest::tapNamed(const std::string& name) {
    engine::Node* target = node(name);
    ASSERT_NE(target, nullptr) << name;
    app.tapNode(target);
    record();
}

void CookingPageTest::tapHudButton(GXButton* button) {
    ASSERT_NE(button, nullptr);
    // The position must equal the saved one exactly, so a button still sliding in is waited for.
    ASSERT_TRUE(runUntil([button] {
        return button->isVisible() && button->isEnabled() && button->getUserString() == PBase::kMarkVisible &&
               button->getPosition() == button->getSavedPosition() && !button->getActionByTag(GXButton::kTagClickPulse);
    }, 4.0)) << "the button did not come in";
    app.tapNode(button);
    // One frame time rounds to exactly one frame, which is recorded.
    run(TestApp::kFrameTime);
}

void CookingPageTest::dragNamed(const std::string& name, const engine::Vec2& to, int steps) {
    engine::Node* target = node(name);
    ASSERT_NE(target, nullptr) << name;
    // The start is taken once, before the touch, so the path stays a straight line even if the
    // node moves under the finger.
    const engine::Vec2 from = centreOf(target);
    app.touchBegan(0, from);
    run(TestApp::kFrameTime);
    // The last step has a factor of 1 and lands on the target point: from x 100 to 180 in 8 steps
    // the finger goes to 110, 120 and so on up to 180. With the frames for touch down and lift,
    // that takes 10 frames.
    for (int i = 1; i <= steps; ++i) {
        app.touchMoved(0, from.lerp(to, static_cast<float>(i) / static_cast<float>(steps)));
        run(TestApp::kFrameTime);
    }
    app.touchEnded(0, to);
    run(TestApp::kFrameTime);
}

void CookingPageTest::tapNextButton() {
    // The search starts from the raw `page`, which must be set and still alive.
    GXButton* next = nextButtonUnder(page);
    ASSERT_NE(next, nullptr) << "the page has no next button";
    // The pulse of its last click refuses a click.
    ASSERT_TRUE(runUntil([next] {
        return next->isVisible() && next->isEnabled() && next->getPosition() == next->getSavedPosition() &&
               !next->getActionByTag(GXButton::kTagClickPulse);
    }, 3.0)) << "the next button did not come in";
    app.tapNode(next);
    run(TestApp::kFrameTime);
}

void CookingPageTest::press(const std::string& name) {
    // Adds the name to the failure message, since the overload below sees only a null node.
    SCOPED_TRACE(name);
    press(node(name));
}

void CookingPageTest::press(const engine::Node* target) {
    ASSERT_NE(target, nullptr);
    // finger_ carries the touch point from here through moveBy to release, so press has to come
    // first.
    finger_ = centreOf(target);
    app.touchBegan(0, finger_);
    run(TestApp::kFrameTime);
}

void CookingPageTest::moveBy(float dx, float dy) {
    // Offsets add up: two calls with (10, 0) leave the finger 20 to the right of where it was
    // pressed.
    finger_ += engine::Vec2(dx, dy);
    app.touchMoved(0, finger_);
    run(TestApp::kFrameTime);
}

void CookingPageTest::release() {
    app.touchEnded(0, finger_);
    run(TestApp::kFrameTime);
}

std::vector<double> CookingPageTest::soundStarts(const std::string& key) const {
    std::vector<std::string> files;
    // A sound row lists its files separated by colons, and a start of one of them counts for the
    // key: "a:b" matches both a and b. A key without a row leaves the list empty, and the result
    // with it.
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::find(key)) gxtext::splitAt(row->files, ':', files);
    std::vector<double> starts;
    for (const auto& [file, at] : started_)
        if (std::find(files.begin(), files.end(), file) != files.end()) starts.push_back(at);
    return starts;
}

std::vector<Recorded> CookingPageTest::recorded(const std::string& what) const {
    std::vector<Recorded> found;
    for (const Recorded& entry : recorded_)
        if (entry.what == what) found.push_back(entry);
    return found;
}

int CookingPageTest::litStars() const {
    const PBase* live = handle_.get();
    StarProgressBar* bar = live ? live->getStarProgressBar() : nullptr;
    return bar ? bar->getLitCount() : 0;
}

bool CookingPageTest::photoShown() { return layoutShown(runningScene(), PBase::kFoodPhotoLayoutFile); }

bool CookingPageTest::starsDialogShown() { return layoutShown(runningScene(), PBase::kStarsLayoutFile); }

GameSaveData* CookingPageTest::state() { return GameSaveData::getInstance(); }

// Logs a value only when it differs from the last one of its kind, or when the kind is new: stars
// read as 0, 0, 1, 1 leave two entries, 0 and 1.
void CookingPageTest::note(const std::string& what, int value) {
    auto it = std::find_if(last_.begin(), last_.end(), [&](const auto& entry) { return entry.first == what; });
    if (it != last_.end() && it->second == value) return;
    if (it == last_.end()) last_.emplace_back(what, value);
    else it->second = value;
    recorded_.push_back({what, value, now()});
}

// Once the page is gone its stars are no longer noted, so the log does not show a drop to 0 that
// never took place on screen.
void CookingPageTest::record() {
    // The page is gone once a page change has replaced it.
    if (handle_.get()) note("stars", litStars());
    const std::vector<engine::AudioEvent>& events = engine::AudioEngine::getNullOutput()->events();
    // A list shorter than what was already read has been cleared in between, so reading starts
    // again at its head.
    if (events.size() < seenEvents_) seenEvents_ = 0;
    // A start gets the time of this call, not of the event itself, which makes it exact to the
    // frame.
    for (; seenEvents_ < events.size(); ++seenEvents_)
        if (events[seenEvents_].type == engine::AudioEvent::Type::PLAY) started_.emplace_back(events[seenEvents_].file, now());
    note("photo", photoShown() ? 1 : 0);
    note("starsDialog", starsDialogShown() ? 1 : 0);
    note("pageChange", Loading::s_isLoading ? 1 : 0);
    for (const auto& [number, record] : loadingtest::g_pages) note("page " + std::to_string(number), record.built);
}

}  // namespace testsupport
