/*
 * Follows scene changes made through a fade: the order of lifecycle calls, the colours on screen,
 * which pages keep running, how touches are treated, and what happens when the fade itself is
 * replaced. Each page writes its lifecycle steps to one shared journal, which the tests clear just
 * before the stretch they want to judge. A 0.8 s fade takes 49 frames from the request: one in
 * which the new page enters, then 48 of fading. The director is driven only by stepping frames, so
 * a requested scene takes over in the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/actions/Actions.h"
#include "engine/transitions/TransitionFade.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Shared by all tests here and written by each LoggingScene, with entries of the form "name.step".
// Both fixtures clear it, as entries of an earlier test would otherwise remain.
std::vector<std::string> journal;

/// A page: a full-window colour that logs its lifecycle steps.
class LoggingScene : public Scene {
public:
    // The page is autoreleased, so the caller owns no reference and passes it on before stepping
    // frames. When `destroyed` is given, the flag has to outlive the page.
    static LoggingScene* create(const std::string& name, const Color4B& color, bool* destroyed = nullptr) {
        auto* scene = new LoggingScene();
        scene->init();
        scene->autorelease();
        scene->setName(name);
        scene->destroyed_ = destroyed;
        scene->addChild(LayerColor::create(color));
        return scene;
    }
    ~LoggingScene() override {
        if (destroyed_) *destroyed_ = true;
    }
    // Like the other overrides, writes its entry before calling the base class, so the journal
    // shows the order in which the steps begin.
    void onEnter() override {
        journal.push_back(getName() + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal.push_back(getName() + ".enterTransitionDidFinish");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        journal.push_back(getName() + ".exitTransitionDidStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        journal.push_back(getName() + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        journal.push_back(getName() + ".cleanup");
        Scene::cleanup();
    }

private:
    bool* destroyed_ = nullptr;
};

class TransitionFadeTest : public ::testing::Test {
protected:
    // The second clear drops what starting the old page wrote, so each test begins with an empty
    // journal. The new page is only created here and has not been entered yet.
    void SetUp() override {
        journal.clear();
        oldPage = LoggingScene::create("old", Color4B(255, 0, 0, 255), &oldDestroyed);
        app.drawFullFrame();
        app.runScene(oldPage);
        newPage = LoggingScene::create("new", Color4B(0, 255, 0, 255));
        journal.clear();
    }
    // One point is enough, because the pages and the curtain each fill the window with a single
    // colour. The bytes used below are red, green and blue, in that order.
    std::array<uint8_t, 4> centre() const { return app.pixelAt(Vec2(600, 380)); }

    testsupport::TestApp app;
    bool oldDestroyed = false;
    LoggingScene* oldPage = nullptr;
    LoggingScene* newPage = nullptr;
};

}  // namespace

TEST_F(TransitionFadeTest, LifecycleOrderAtTheStartAndAfterThe08SecondFade) {
    Director* director = Director::getInstance();
    TransitionFade* fade = TransitionFade::create(0.8f, newPage);
    director->replaceScene(fade);
    app.stepFrames(1);
    // The new page enters before the old one is told that the transition starts, and both happen
    // in the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"new.enter", "old.exitTransitionDidStart"}));
    EXPECT_EQ(director->getRunningScene(), fade);
    EXPECT_TRUE(director->isInTransition());

    journal.clear();
    // Frames 2 to 48 pass without any lifecycle call. Frame 49 then brings the whole handover at
    // once.
    app.stepFrames(47);
    EXPECT_TRUE(journal.empty());
    app.stepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"old.exit", "old.cleanup", "new.enterTransitionDidFinish"}))
        << "the leaving page has exited and cleaned up before the new one hears the transition finish";
    EXPECT_EQ(director->getRunningScene(), newPage);
    EXPECT_FALSE(director->isInTransition());
    // The old page has been cleaned up by now but may still be referenced, so its destruction is
    // checked one frame later.
    app.stepFrames(1);
    EXPECT_TRUE(oldDestroyed) << "the old page goes with the transition";
}

TEST_F(TransitionFadeTest, FadesTheOldPageToTheColourThenTheColourToTheNewPage) {
    Director::getInstance()->replaceScene(TransitionFade::create(0.8f, newPage));
    // Uses up the entry frame, so the sample numbers count frames of the fade itself.
    app.stepFrames(1);
    struct Sample {
        int frames;
        int red, green;
    };
    // Halfway into each half the curtain is half opaque; at the middle it covers everything.
    const Sample samples[] = {{12, 127, 0}, {24, 0, 0}, {36, 0, 127}, {48, 0, 255}};
    int frame = 0;
    for (const Sample& s : samples) {
        // Steps only the distance from the previous sample, 12 frames each time. At 12 of the
        // first 24 the red is 255 * 0.5, about 127; at 36 the green has come back to the same
        // level.
        app.stepFrames(s.frames - frame);
        frame = s.frames;
        SCOPED_TRACE(frame);
        const auto pixel = centre();
        // The tolerance of 2 allows for rounding in the blend. Blue is compared exactly, as
        // neither page nor the black curtain contains any.
        EXPECT_NEAR(pixel[0], s.red, 2);
        EXPECT_NEAR(pixel[1], s.green, 2);
        EXPECT_EQ(pixel[2], 0);
    }
}

TEST_F(TransitionFadeTest, BothPagesKeepRunningUntilTheOldOneIsCleanedUp) {
    int oldTicks = 0, newTicks = 0;
    // A delay of 0 in an endless repeat ticks once a frame, so each counter tells how many frames
    // its page was running.
    oldPage->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++oldTicks; }))));
    newPage->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++newTicks; }))));
    Director::getInstance()->replaceScene(TransitionFade::create(0.8f, newPage, Color3B::WHITE));
    // One entry frame and 24 of fading lead to the middle, where the curtain is opaque.
    app.stepFrames(25);
    EXPECT_EQ(centre()[0], 255) << "through white at the middle";
    EXPECT_EQ(centre()[1], 255);
    app.stepFrames(30);
    // 55 frames have been stepped. The old page ticks in the first 49, up to its cleanup, while
    // the new one misses only the frame in which it entered: 55 - 1 = 54.
    EXPECT_EQ(oldTicks, 1 + 48) << "until its cleanup at the end of the fade";
    EXPECT_EQ(newTicks, 54) << "from the frame after it entered";
}

TEST_F(TransitionFadeTest, TouchesWaitUntilTheFadeHasEnded) {
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    // A fixed priority ties the listener to no node, so it stays registered across the scene
    // change.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    Director::getInstance()->replaceScene(TransitionFade::create(0.8f, newPage));
    app.stepFrames(10);
    app.tap(Vec2(600, 380));
    EXPECT_EQ(touches, 0);
    // Makes 50 frames in all, one more than the fade needs.
    app.stepFrames(40);
    app.tap(Vec2(600, 380));
    EXPECT_EQ(touches, 1);
}

TEST_F(TransitionFadeTest, APageReplacingARunningTransitionIsEnteredByTheDirector) {
    Director* director = Director::getInstance();
    director->replaceScene(TransitionFade::create(0.8f, newPage));
    app.stepFrames(10);
    LoggingScene* third = LoggingScene::create("third", Color4B(0, 0, 255, 255));
    journal.clear();
    director->replaceScene(third);
    app.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), third);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "third.enterTransitionDidFinish");
    // Only the last entry is fixed above. The leaving pages write to the journal too, so this
    // entry is searched for instead of expected at an index.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "third.enter"), journal.end());
}

TEST_F(TransitionFadeTest, ATouchClaimedBeforeTheFadeThatEndsDuringItIsCancelled) {
    std::vector<std::string> heard;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("began");
        // Returning true claims the touch, which entitles the listener to hear how it finishes.
        return true;
    };
    listener->onTouchEnded = [&](Touch*, Event*) { heard.push_back("ended"); };
    listener->onTouchCancelled = [&](Touch*, Event*) { heard.push_back("cancelled"); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    // The touch begins before the fade is requested and ends around its tenth frame. The listener
    // must be told once that the touch is over, by a cancel instead of an end.
    app.touchBegan(0, Vec2(600, 380));
    Director::getInstance()->replaceScene(TransitionFade::create(0.8f, newPage));
    app.stepFrames(10);
    app.touchMoved(0, Vec2(610, 380));
    app.touchEnded(0, Vec2(610, 380));
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_TRUE(listener->getClaimedTouches().empty()) << "no claim outlives its touch";
}

/// Scene changes only, on the small test surface: nothing here reads pixels.
class TransitionReplacedTest : public ::testing::Test {
protected:
    TransitionReplacedTest() { journal.clear(); }
    testsupport::TestApp app;
};

TEST_F(TransitionReplacedTest, AFadeReplacedWhileItRunsHandsNothingOverAndTheNewerSceneStays) {
    // The 0.8 s fade ends in the 49th frame after it was asked for (it starts with the first).
    constexpr int kEndFrame = 49;
    struct Row {
        const char* name;
        bool byFade;       // replaced by another fade, else by a plain scene
        int frame;         // frames after the first fade was asked for
        bool inThatFrame;  // asked for within that frame, after the actions ran; else after it
    };
    const Row rows[] = {
        {"by a fade halfway", true, 25, false},
        {"by a fade just before its end", true, kEndFrame - 1, false},
        {"by a fade in its last frame, after it ended", true, kEndFrame, true},
        {"by a scene just before its end", false, kEndFrame - 1, false},
        {"by a scene in its last frame, after it ended", false, kEndFrame, true},
    };
    Director* director = Director::getInstance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh flags for each row, set when the leaving page and the first fade's page are
        // destroyed.
        bool leavingDestroyed = false, firstDestroyed = false;
        director->replaceScene(LoggingScene::create("old", Color4B(255, 0, 0, 255), &leavingDestroyed));
        app.stepFrames(1);
        // From the second row on, the step above also took out the previous row's third page.
        // Clearing here keeps its exit out of the counts below.
        journal.clear();

        LoggingScene* first = LoggingScene::create("first", Color4B(0, 255, 0, 255), &firstDestroyed);
        director->replaceScene(TransitionFade::create(0.8f, first));
        Scene* third = nullptr;
        Scene* replacement = nullptr;
        // Called either from the scheduled update or directly after stepping, and leaves its
        // results in the two pointers above.
        const auto replace = [&] {
            third = LoggingScene::create("third", Color4B(0, 0, 255, 255));
            replacement = row.byFade ? static_cast<Scene*>(TransitionFade::create(0.8f, third)) : third;
            director->replaceScene(replacement);
        };
        int frame = 0;
        // Counts frames from the fade's request and can replace the scene within a frame. In frame
        // 49 the fade has already ended by then, and its page must still not take over. The lambda
        // refers to locals of this pass.
        director->getScheduler()->scheduleUpdate(this, 0, false, [&](float) {
            if (++frame == row.frame && row.inThatFrame) replace();
        });
        app.stepFrames(row.frame);
        if (!row.inThatFrame) replace();
        // The stack already names the replacement before another frame is stepped.
        EXPECT_EQ(director->getSceneStack(), std::vector<Scene*>{replacement});

        // Brings every row to frame 50, one past the point where the first fade would have ended:
        // 25 more frames for the halfway row, 1 for frame 49.
        app.stepFrames(kEndFrame + 1 - row.frame);
        EXPECT_EQ(director->getRunningScene(), replacement) << "the first fade's end changes nothing";
        EXPECT_EQ(director->getSceneStack(), std::vector<Scene*>{replacement});
        // Long enough for a replacing fade to finish, since that needs 49 frames from its own
        // request.
        app.stepFrames(60);
        // Has to come before the pass ends, as the update still refers to its locals.
        director->getScheduler()->unscheduleUpdate(this);
        EXPECT_EQ(director->getRunningScene(), third);
        EXPECT_EQ(director->getSceneStack(), std::vector<Scene*>{third});
        EXPECT_FALSE(director->isInTransition());
        const auto count = [](const std::string& entry) { return std::count(journal.begin(), journal.end(), entry); };
        EXPECT_EQ(count("first.enter"), 1);
        EXPECT_EQ(count("first.enterTransitionDidFinish"), 0) << "it never became the running scene";
        // Although the first page never became the running scene, it was entered, so it must also
        // exit and be cleaned up, once each.
        EXPECT_EQ(count("first.exit"), 1);
        EXPECT_EQ(count("first.cleanup"), 1);
        EXPECT_EQ(count("old.exit"), 1);
        EXPECT_EQ(count("old.cleanup"), 1);
        EXPECT_EQ(count("third.enter"), 1);
        EXPECT_EQ(count("third.exit"), 0);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.back(), "third.enterTransitionDidFinish");
        EXPECT_EQ(count("third.enterTransitionDidFinish"), 1);
        EXPECT_TRUE(leavingDestroyed);
        EXPECT_TRUE(firstDestroyed);
    }
}
