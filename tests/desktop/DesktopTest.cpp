/*
 * Drives the desktop window, its frame loop and its input translation on SDL's offscreen video and
 * dummy audio drivers, so neither a screen nor a sound card is needed. A small application
 * journals what reaches it, and hand-made SDL events go straight to the view, so the journal shows
 * the result of the whole way from window event to listener. The fixture resets the game's shared
 * state around its tests.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameReset.h"
#include "desktop/DesktopLoop.h"
#include "desktop/GLViewDesktop.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/audio/AudioEngine.h"

using namespace engine;

// SDL's window path loads GL drivers that keep allocations past exit from modules already unloaded, which
// the leak checker cannot attribute; this program checks the desktop's behaviour, not those drivers.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

/// A tiny game: a red screen that records touches, keys and lifecycle calls.
class RecordingApp : public Application {
public:
    // One list for all kinds of input, in order of arrival, so comparing it also checks the order
    // between touches, keys and lifecycle calls.
    std::vector<std::string> journal;
    /// Whether sound went to a device (not the null output) when the application launched.
    bool soundDevice = false;

    bool applicationDidFinishLaunching() override {
        soundDevice = AudioEngine::getNullOutput() == nullptr;
        Director* director = Director::getInstance();
        GLView* view = GLView::create("Tavro Game");
        // Without a window the launch fails here, before a scene exists.
        if (!view) return false;
        director->setOpenGLView(view);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* t, Event*) {
            journal.push_back("began " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                              std::to_string(static_cast<int>(t->getLocation().y)));
            // Claiming the touch is what makes the dispatcher send its end to this listener too.
            return true;
        };
        touches->onTouchEnded = [this](Touch*, Event*) { journal.push_back("ended"); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
            journal.push_back("key " + std::to_string(static_cast<int>(code)));
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { journal.push_back("background"); }
    void applicationWillEnterForeground() override { journal.push_back("foreground"); }
};

class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads both variables when it starts video and audio, so they must be set before the
        // loop runs.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        resetGameForTesting();
    }
    void TearDown() override { resetGameForTesting(); }
};

SDL_Event mouse(Uint32 type, int x, int y) {
    // Zeroing the event first gives the fields that are not set below a defined value.
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

}  // namespace

// The elapsed time is rounded to whole frames and kept within 1 to 4. So 1.6 frames give 2, a
// stall of 10 s gives 4 instead of 600, and a zero or negative time still advances one frame.
TEST(DesktopLoopFrames, MeasuredTimeBecomesOneToFourWholeFrames) {
    const double frame = 1.0 / 60.0;
    struct Case {
        double elapsed;
        int frames;
    } cases[] = {{0.0, 1}, {frame, 1}, {1.6 * frame, 2}, {3 * frame, 3}, {10.0, 4}, {-1.0, 1}};
    for (const Case& c : cases) EXPECT_EQ(framesForElapsed(c.elapsed, frame), c.frames) << c.elapsed;
}

TEST_F(Desktop, WindowDrawsAndTurnsMouseKeysAndWindowEventsIntoEngineInput) {
    RecordingApp app;
    DesktopLoopDef def;
    def.width = 682;
    def.height = 384;
    def.maxFrames = 1;
    ASSERT_EQ(runDesktopLoop(app, def), 0) << "offscreen SDL with GL ES 2 is needed";
    EXPECT_TRUE(app.soundDevice) << "the desktop start-up opens the sound device (SDL's dummy driver)";
    // The loop reset the director at exit; a fresh window shows the remaining input paths.
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    auto* view = static_cast<GLViewDesktop*>(Director::getInstance()->getOpenGLView());
    // The click at (341, 192) is the centre of a 682x384 window, and the centre of this design
    // size is (681.5, 384). The journal cuts the fraction, hence "began 681,384".
    view->setDesignResolutionSize(1363, 768, ResolutionPolicy::NO_BORDER);
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    // The count is 1, not 2, because the loop's own frame went away with the director's reset.
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 1u);

    app.journal.clear();
    view->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 341, 192));
    view->handleEvent(mouse(SDL_MOUSEBUTTONUP, 341, 192));
    view->handleEvent(key(SDL_KEYUP, SDLK_ESCAPE));
    view->handleEvent(key(SDL_KEYUP, SDLK_F1));
    // This release leaves no entry: the three keys give only two journal lines, 6 for Escape and
    // 18 for F1.
    view->handleEvent(key(SDL_KEYUP, SDLK_a));
    view->handleEvent(window(SDL_WINDOWEVENT_MINIMIZED));
    view->handleEvent(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(app.journal, (std::vector<std::string>{"began 681,384", "ended", "key 6", "key 18", "background",
                                                     "foreground"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting does not show in the journal: it marks the director as ended, and pollEvents then
    // returns false.
    view->handleEvent(quit);
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_FALSE(view->pollEvents());
}
