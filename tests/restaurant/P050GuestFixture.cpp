#include "P050GuestFixture.h"

#include <cstdlib>
#include <set>

#include "app/trkit/TRModalDialog.h"
#include "characters/RewardFlight.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtilsNumberText.h"
#include "state/MessageRows.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/SkeletonFixture.h"

namespace restauranttest {

namespace {

using testsupport::LayoutObject;
using testsupport::sprite;

/// A skeleton on the support atlas's "body" region with the bones "air" and "zui" and the animations, each
/// of the seconds (turning "zui", so nothing drawn moves).
std::string skeletonJson(const std::set<std::string>& animations, float seconds, float width, float height) {
    // The body hangs on the root bone, centred at half its height, so its lower edge rests on the
    // origin: a height of 200 gives y 100 and a body from 0 to 200.
    std::string json = R"({ "bones": [ { "name": "root" }, { "name": "air", "parent": "root", "y": 60 },
  { "name": "zui", "parent": "root", "y": 100 } ],
  "slots": [ { "name": "body", "bone": "root", "attachment": "body" } ],
  "skins": { "default": { "body": { "body": { "width": )" +
                       std::to_string(width) + R"(, "height": )" + std::to_string(height) + R"(, "y": )" +
                       std::to_string(height / 2) + R"( } } } },
  "animations": {)";
    bool first = true;
    for (const std::string& name : animations) {
        // The last key's time sets how long the animation runs, so 1.0f yields a one second
        // animation. The first entry gets no comma before it, which keeps the JSON valid.
        json += std::string(first ? " " : ", ") + "\"" + name + R"(": { "bones": { "zui": { "rotate": [ { "time": 0, "angle": 0 }, { "time": )" +
                std::to_string(seconds) + R"(, "angle": 10 } ] } } })";
        first = false;
    }
    return json + " } }";
}

// The atlas needs its page image in its own folder, so the picture goes to the base path up to and
// including the last slash. Skeletons that share a folder write the same image again, which
// changes nothing.
void writeSkeleton(const testsupport::TestApp& app, const std::string& base, const std::string& json) {
    app.writeAsset(base + ".json", json);
    app.writeAsset(base + ".atlas", skeletontest::fixtureAtlasText());
    app.writeAsset(base.substr(0, base.rfind('/') + 1) + "fixture.png",
                   testsupport::encodePng(skeletontest::fixturePagePixels()));
}

// An opaque square of one colour; only its path and its size matter to the tests.
void picture(const testsupport::TestApp& app, const std::string& file, int size = 40) {
    app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(size, size, 200, 120, 40, 255)));
}

/// A 400 x 300 dialog layout with the label "text", the buttons in a row and the optional direct sprites.
std::string dialogLayout(const std::vector<std::string>& buttons, const std::vector<std::string>& sprites = {}) {
    // The buttons are centred 100 apart from x 60, so three of them stand at 60, 160 and 260
    // inside the 400 wide panel and can be tapped separately. The extra sprites all share one
    // point, which suits the callers here as they pass one at most.
    LayoutObject root = testsupport::panel("dialog").size(400, 300);
    root.child(sprite("panel", "pics/panel.png").size(400, 300).anchor(0, 0));
    root.child(testsupport::text("text", "?").position(200, 250));
    for (size_t i = 0; i < buttons.size(); ++i)
        root.child(sprite(buttons[i], "pics/button.png").position(60.0 + 100.0 * i, 60).anchor(0.5, 0.5));
    for (const std::string& name : sprites) root.child(sprite(name, "pics/button.png").position(200, 160));
    return testsupport::layoutFile(root);
}

}  // namespace

P050GuestTest::P050GuestTest() {
    // A fixed seed makes whatever draws from std::rand repeat from run to run. It is set before
    // any page exists, so the first draw is covered too.
    std::srand(7);
    for (const auto& entry : ConfigDataTemplate<ModelConfig>::getMapData()) {
        const ModelConfig& row = *entry.second;
        // These names are written for every character, whether or not its row lists them. Being a
        // set, it keeps a name that the row lists again from becoming a second key in the JSON.
        std::set<std::string> animations = {"aniIdle", "aniWalk", "aniSad", "aniEat01", "aniEat02", "aniEat03",
                                             "aniEat01hand", "aniEat02hand", "aniEat03hand", "aniTea", "aniTeahand",
                                             "aniLookdown", "aniEat", "aniShock", "aniClick"};
        std::vector<std::string> listed;
        // The three fields are joined with the separator they use themselves, so one split handles
        // them all. An empty field leaves an empty name, which is dropped below.
        gxtext::splitAt(row.autoAnimations + "#" + row.clickAnimations + "#" + row.idleAnimation, '#', listed);
        for (const std::string& name : listed)
            if (!name.empty()) animations.insert(name);
        writeSkeleton(app, row.skeletonFile, skeletonJson(animations, 1.0f, 100, 200));
    }
    // The bubble's animations last 0.3 s against 1 s for the characters, so a bubble is through
    // its opening soon after it starts.
    writeSkeleton(app, Model::kBubbleSkeletonFile, skeletonJson({"aniStart", "aniIdle", "aniEnd"}, 0.3f, 80, 60));

    picture(app, "pics/panel.png", 400);
    picture(app, "pics/button.png", 60);
    picture(app, "game/02_main/heart.png");
    picture(app, "base/none.png", 8);
    picture(app, "button/deco.png", 80);
    picture(app, "game/02_main/chair/001.png");
    // The leading 0 is fixed text and no padding: the files run from 09.png to 016.png.
    for (int dish = 9; dish <= 16; ++dish) {
        picture(app, "game/02_main/guesticon/0" + std::to_string(dish) + ".png");
        picture(app, "game/02_main/popicon/0" + std::to_string(dish) + ".png");
    }
    statetest::writeMessages(app, {{"leave:text", "Leave?"}, {"nochair:text", "No chair."},
                                   {"nochair02:text", "One more desk?"}, {"nostar:text", "Too few hearts."},
                                   {"tip:_5rateConnectNet", "Connect to rate."}});
    // The button names are what tests pass to tapDialogButton(), so each layout has to carry the
    // names its dialog is tapped by.
    app.writeAsset("game/json/leave.json", dialogLayout({"cancel_0", "cancel"}));
    app.writeAsset("game/json/nochair.json", dialogLayout({"cancel"}));
    app.writeAsset("game/json/nochair02.json", dialogLayout({"yes", "no"}, {"pic"}));
    for (const char* file : {"game/json/nostar.json", "game/json/nostar02.json", "game/json/usestar02.json"})
        app.writeAsset(file, dialogLayout({"cancel", "sure"}));
    app.writeAsset(P050::kGuestPopLayoutFile, dialogLayout({"close", "cook", "out"}, {"tips"}));

    LayoutObject counter = testsupport::panel("star_bar_layer").position(100, 700);
    counter.child(testsupport::text("star_lbl", "?"));
    LayoutObject level = testsupport::panel("level_layer").position(300, 700);
    level.child(sprite("inside", "pics/button.png"));
    level.child(testsupport::text("number_lbl", "?"));
    level.child(testsupport::text("level_lbl", "?"));
    app.writeAsset(rewardflight::kWidgetLayout,
                   testsupport::layoutFile(testsupport::panel("root").child(counter).child(level)));

    pages.add<GAME_TOAST>();
    pages.add<GAME_ICE_CREAM>();
    pages.add<GAME_CHIPS>();
    pages.add<GAME_TEA>();
    pages.add<GAME_MACARONI>();
    pages.add<GAME_BAGEL>();
    pages.add<GAME_BROWNIE>();
    pages.add<GAME_FRUIT_SLUSH>();
    pages.add<GAME_CLOSING_TIME>();
    // The side pages the heroine, her bubble menu, the doors and the home entry lead to.
    pages.add<GAME_DRESS_UP_ROOM>();
    pages.add<GAME_FIND_DIFFERENCES>();
    pages.add<GAME_PHOTO_ALBUM>();
    pages.add<GAME_SORT_FOOD>();
    pages.add<GAME_WASH_DISHES>();
    pages.add<GAME_REWARD_ROOM>();
    pages.add<GAME_RECIPE_BOOK>();
    pages.add<GAME_WELCOME>();
}

// The first call makes the scene; later calls replace only the page in it. Pointers to guests or
// nodes taken from the former page must be fetched again afterwards.
P050Probe* P050GuestTest::open() {
    if (!page) {
        page = enter();
    } else {
        // A later visit: the page is built again in the running scene.
        engine::Node* scene = page->getParent();
        // The scene was read before this step because a removed page no longer has a parent to
        // ask.
        page->removeFromParent();
        page = P050Probe::create();
        scene->addChild(page);
        app.stepFrames(1);
    }
    // The day entry does not run here, so taps are opened by hand.
    page->setCanClick(true);
    return page;
}

// Only the game state is written and no page is told, so call it before open() to have the guest
// seated as the page is built.
void P050GuestTest::seatInState(int desk, int guestNo, int foodNo, BubbleType bubble, int hearts) {
    GameSaveData* save = GameSaveData::getInstance();
    save->setEatingGuest(desk, guestNo, foodNo, bubble);
    save->setEatingHeartCnt(desk, hearts);
}

// This is the timer's full length and not the time left: a 7 s timer still reads 7 after 3 s. With
// no action under the tag the cast gives null, hence -1.
float P050GuestTest::arrivalDelay() const {
    auto* timer = dynamic_cast<engine::FiniteTimeAction*>(page->getActionByTag(P050::kArrivalActionTag));
    return timer ? timer->getDuration() : -1.0f;
}

// The handler is called directly without a touch, so the bubble's place on the screen plays no
// part.
void P050GuestTest::tapBubble(Model* guest) const { page->onThinkBubbleClicked(guest->getIdealBubble(), nullptr); }

// Takes the first sprite among the bubble's direct children; an empty string means there is none.
std::string P050GuestTest::bubbleIcon(Model* guest) {
    for (engine::Node* child : guest->getIdealBubble()->getChildren())
        if (auto* icon = dynamic_cast<GXSprite*>(child)) return icon->getSpriteFileName();
    return "";
}

// Hidden guests are left out, so a result above 1 means the same character is visibly there twice.
int P050GuestTest::guestsInScene(int guestNo) const {
    int count = 0;
    for (engine::Node* child : page->_sceneJson->getChildren())
        if (auto* guest = dynamic_cast<Model*>(child); guest && guest->getModelNo() == guestNo && guest->isVisible())
            ++count;
    return count;
}

bool P050GuestTest::bubbleOpensWithin(Model* guest, double seconds) {
    // A closed bubble rests hidden in its opening pose.
    const auto open = [guest] { return guest->getIdealBubble()->isVisible() && guest->isPopIdeaVisible(); };
    // The bubble is checked before each step, so one that is already open costs no time. For 0.5 s
    // it is looked at from 0 to 0.4 s here and once more at 0.5 s after the loop. The steps also
    // advance the page's other timers.
    for (double t = 0; t < seconds; t += 0.1) {
        if (open()) return true;
        app.step(0.1);
    }
    return open();
}

// Depth and picture must both match, so a heart sprite at another depth is passed over.
GXSprite* P050GuestTest::guestHeart() const {
    for (engine::Node* child : page->_sceneJson->getChildren())
        if (auto* heart = dynamic_cast<GXSprite*>(child);
            heart && heart->getLocalZOrder() == 99999 && heart->getSpriteFileName() == "game/02_main/heart.png")
            return heart;
    return nullptr;
}

// The dialog must be showing as well, so a layout the page still holds after closing gives null.
engine::Node* P050GuestTest::popUpNode(const std::string& name) const {
    GXLayerJson* layout = page->guestPopLayout.get();
    return layout && page->guestPopDialog.get() && page->guestPopDialog.get()->isShowing() ? layout->getSubNode(name)
                                                                                             : nullptr;
}

// If several are showing, the last one in the scene's child order is returned. A dialog that hangs
// on the page is not found here; pageDialog() looks there.
TRModalDialog* P050GuestTest::sceneDialog() const {
    TRModalDialog* shown = nullptr;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* dialog = dynamic_cast<TRModalDialog*>(child); dialog && dialog->isShowing()) shown = dialog;
    return shown;
}

// Searches the whole tree below the dialog with a stack, since the layout may sit at any depth. A
// null dialog fails the test and ends only this helper, so the caller runs on.
void P050GuestTest::tapDialogButton(engine::Node* dialog, const std::string& name) {
    ASSERT_NE(dialog, nullptr) << name;
    std::vector<engine::Node*> pending = {dialog};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        if (auto* layout = dynamic_cast<GXLayerJson*>(node)) {
            if (engine::Node* button = layout->getSubNode(name)) {
                app.tapNode(button);
                // Stop at the first hit: the tap may close the dialog, and the nodes still on the
                // stack could then be gone.
                return;
            }
        }
        for (engine::Node* child : node->getChildren()) pending.push_back(child);
    }
    ADD_FAILURE() << "no button " << name;
}

}  // namespace restauranttest
