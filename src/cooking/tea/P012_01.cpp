/*
 * Runs a side-scrolling flight in which the player steers the heroine up and down to collect
 * flowers until the bar is full, then flies her to the finish and opens the next step. Two flower
 * panels leapfrog each other, each moved behind the other when it has left the view, and a third
 * one with the finish joins when the bar is full. update drives it all in a fixed order: recycle,
 * scroll, show or hide, collide, magnet. Tags on flowers and areas carry their state between these
 * steps. running_ and the scheduled update change together in setRunning, which the start, the
 * finish and the photo all use.
 */
#include "cooking/tea/P012_01.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "cooking/common/StepBar.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p012_tea.json";

// Nodes of the layout.
constexpr const char* kBarFrameName = "barframe";
constexpr const char* kBarName = "bar";
constexpr const char* kHeroineName = "model";
constexpr const char* kHitBoxName = "modelLayer";
constexpr const char* kPanelNames[] = {"bg001", "bg002", "bg003"};
constexpr const char* kFlowerNameFormat = "flower%03d";
constexpr const char* kBombAreaName = "boomquyu";
constexpr const char* kBombName = "boom";
constexpr const char* kMagnetAreaName = "citequyu";
constexpr const char* kMagnetPictureName = "citie";
constexpr const char* kFinishPointName = "terminus";

// Skeleton animations and tracks.
constexpr const char* kFlyAnimation = "aniFly";
constexpr const char* kShockAnimation = "aniShock";
constexpr const char* kBoomAnimation = "aniBoom";
constexpr const char* kBombIdleAnimation = "aniIdle";
constexpr int kLoopTrack = 0;
constexpr int kHitTrack = 1;

// Panel indices.
constexpr int kEndPanel = 2;

// Set-up: the bar frame waits above the view, the heroine below it, 300 in from the left.
constexpr float kBarFrameLift = 200.0f;
constexpr float kHeroineStartX = 300.0f;
constexpr float kHeroineBelowView = 100.0f;
constexpr float kParkedAbove = 999.0f;
// Tags of the flowers. A free flower may be shown and pulled by the magnet; a taken one may not,
// until it has left the view and becomes free again.
constexpr int kFree = 0;
constexpr int kTaken = 1;
// Tags of the bomb and magnet areas, a separate set from the flowers' tags although the numbers
// are the same.
constexpr int kPlaced = 1;
constexpr int kParked = 0;

// Start.
constexpr float kStartAfter = 1.0f;
constexpr float kBarFrameMoveSeconds = 0.5f;
constexpr float kHeroineMoveSeconds = 1.0f;
constexpr float kVoiceAfterArrival = 0.5f;
constexpr const char* kVoiceSound = "P012:001";
constexpr float kStarBarDelay = 1.0f;

// Steering.
constexpr const char* kTouchSound = "Common:010";
constexpr float kSteeringShare = 0.8f;
constexpr float kSteeringMargin = 150.0f;

// Leapfrog and scrolling.
constexpr float kFull = 100.0f;
constexpr float kEndPanelAway = 10000.0f;
constexpr float kScrollPerFrame = 5.0f;

// Finish.
constexpr const char* kFinishSound = "P012:006";
constexpr int kHeroineFinishZOrder = 990;
constexpr float kFinishMoveSeconds = 1.5f;
constexpr const char* kFinishParticle = "particles/paoku.plist";
constexpr int kParticleZOrder = 499;
constexpr int kFinishStar = 1;
constexpr float kNextStepAfter = 3.0f;

// Visibility by position.
constexpr float kEdgeSlack = 20.0f;

// Collisions.
const engine::Size kWholeSize(1.0f, 1.0f);
constexpr const char* kFlowerSound = "P012:002";
constexpr float kCollectedAway = 10000.0f;
constexpr const char* kFlowerParticle = "particles/click002.plist";
// Without a bomb, 33 flowers make 99, just short of kFull, so the 34th fills the bar.
constexpr float kFlowerProgress = 3.0f;
constexpr const char* kBombSound = "P012:003";
constexpr int kBombLeastTens = 1;
constexpr int kBombMostTens = 3;
constexpr float kBombTen = 10.0f;
constexpr float kBombAreaAway = 10000.0f;
constexpr float kBombRestAfter = 0.5f;
constexpr const char* kMagnetSounds[] = {"P012:005", "P012:004"};
constexpr float kMagnetAreaAway = 10000.0f;
constexpr const char* kMagnetParticle = "particles/pattern.plist";

// Magnet.
constexpr int kMagnetFrames = 50;
constexpr float kPullSeconds = 0.1f;

// Placement on a recycled panel.
constexpr float kPlacementMargin = 150.0f;
/// Draws per item before the last one is kept: a panel too small for its flowers must not freeze the page.
constexpr int kMaxPlacementDraws = 200;
// RandomBoom draws a number in this range at each recycling. A count below 3 never places anything
// and a count of 5 satisfies any draw.
constexpr int kLeastPanelsBetween = 3;
constexpr int kMostPanelsBetween = 5;
// The magnet area is a child of panel 1 and the bomb area of panel 0, and both are placed in their
// panel's coordinates. These indices must match the parents used in lookUpNodes.
constexpr int kMagnetPanel = 1;
constexpr int kBombPanel = 0;

std::string flowerName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, kFlowerNameFormat, number);
    return name;
}

// Gives null for a missing parent, a missing child or a child of another type, so lookups can be
// chained and checked together at the end.
template <typename T>
T* childOf(engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

engine::Node* P012_01::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P012_01();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P012_01::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P012_01::getGameNumber() const { return GAME_TEA; }

bool P012_01::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    // The layout must exist before initStartGame, which reads nodes from it right away.
    if (!_sceneJson) {
        engine::log("P012_01: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    return initStartGame();
}

// ---- set-up ----

bool P012_01::lookUpNodes() {
    GXLayerJson* layout = _sceneJson;
    barFrame_ = layout->getSubSprite(kBarFrameName);
    heroine_ = layout->getSubSkeleton(kHeroineName);
    heroineHitBox_ = heroine_ ? heroine_->getChildByName(kHitBoxName) : nullptr;
    for (size_t i = 0; i < panels_.size(); ++i) panels_[i] = layout->getSubSprite(kPanelNames[i]);
    // Every node the game uses without a null check goes into this list. Parents stand before
    // their children, so the log names the node that is really missing.
    std::vector<std::pair<const void*, std::string>> required = {
        {barFrame_, kBarFrameName},
        {childOf<engine::Sprite>(barFrame_, kBarName), kBarName},
        {heroine_, kHeroineName},
        {heroineHitBox_, kHitBoxName},
    };
    for (size_t i = 0; i < panels_.size(); ++i) required.emplace_back(panels_[i], kPanelNames[i]);
    // Only the first two panels carry flowers; row r of panelFlowers_ belongs to panel r.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < kFlowersPerPanel; ++i) {
            panelFlowers_[row][i] = childOf<GXSprite>(panels_[row], flowerName(i + 1));
            required.emplace_back(panelFlowers_[row][i], std::string(kPanelNames[row]) + "/" + flowerName(i + 1));
        }
    bombArea_ = childOf<GXLayer>(panels_[0], kBombAreaName);
    bombSkeleton_ = childOf<GXSkeletonAnimation>(bombArea_, kBombName);
    magnetArea_ = childOf<GXLayer>(panels_[1], kMagnetAreaName);
    magnetPicture_ = magnetArea_ ? magnetArea_->getChildByName(kMagnetPictureName) : nullptr;
    finishPoint_ = childOf<GXSprite>(panels_[kEndPanel], kFinishPointName);
    required.insert(required.end(), {{bombArea_, kBombAreaName},
                                     {bombSkeleton_, kBombName},
                                     {magnetArea_, kMagnetAreaName},
                                     {magnetPicture_, kMagnetPictureName},
                                     {finishPoint_, kFinishPointName}});
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P012_01: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    }
    return true;
}

// Puts everything in its place before the start. Nothing moves yet: startGame brings in the bar
// and the heroine.
bool P012_01::initStartGame() {
    if (!lookUpNodes()) return false;
    const engine::Rect& visible = getVisibleRect();

    // Saved before the lift, because ShowStartGame moves the frame back to the saved position.
    barFrame_->saveCurrentPosition();
    barFrame_->setPositionY(barFrame_->getPositionY() + kBarFrameLift);

    heroine_->playAnimation(kFlyAnimation, true, kLoopTrack);
    // The x is set before saving and the y changed after it, so the saved point has the new x and
    // the layout's height. With the view's left edge at 0 she later rises straight up at x = 300.
    heroine_->setPositionX(visible.getMinX() + kHeroineStartX);
    heroine_->saveCurrentPosition();
    heroine_->setPositionY(visible.getMinY() - kHeroineBelowView);

    // With the anchor in the lower left corner a panel's x is its left edge. The chaining below
    // and the edge tests in Circulation and SleepGame depend on that.
    for (GXSprite* panel : panels_) panel->setAnchorPoint(Vec2(0.0f, 0.0f));
    panels_[0]->setPositionX(getMinX());
    for (size_t i = 1; i < panels_.size(); ++i)
        panels_[i]->setPositionX(panels_[i - 1]->getPositionX() + widthOf(panels_[i - 1]));

    initGameFlower();

    // Both areas wait far above the view, where the heroine cannot touch them, until RandomBoom
    // places them.
    for (GXLayer* area : {bombArea_, magnetArea_}) {
        area->setVisible(true);
        area->setPositionY(visible.getMaxY() + kParkedAbove);
    }
    return true;
}

// Makes all flowers free. Those of the first panel stay hidden until ShowCiTieFlower shows the
// ones in view on the first running frame.
void P012_01::initGameFlower() {
    for (int row = 0; row < 2; ++row)
        for (GXSprite* flower : panelFlowers_[row]) {
            flower->setVisible(row == 1);
            flower->setTag(kFree);
        }
}

// ---- start ----

void P012_01::startGame() {
    PBase::startGame();
    // Touch handlers, entry moves and the bar are set up after a short wait; the scrolling itself
    // starts later, when the heroine has arrived.
    runActionDelay(kStartAfter, [this] {
        initStopSwitch();
        ShowStartGame();
        setProgress();
        if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
    });
}

// The two flower panels serve as the touch surface for steering. The end panel gets no handlers.
void P012_01::initStopSwitch() {
    using namespace std::placeholders;
    for (int i = 0; i < 2; ++i) {
        GXSprite* panel = panels_[i];
        panel->setOnTouchAble(std::bind(&P012_01::onStopSwitchTouchAble, this, _1, _2));
        panel->setOnWillMoveTo(std::bind(&P012_01::onStopSwitchWillMoveTo, this, _1, _2));
        panel->setOnTouchEnded(std::bind(&P012_01::onStopSwitchTouchEnded, this, _1, _2));
        panel->noClickMoveEffect();
    }
}

void P012_01::ShowStartGame() {
    barFrame_->runAction(engine::MoveTo::create(kBarFrameMoveSeconds, barFrame_->getSavedPosition()));
    // The run begins in the callback at the end of her rise, so no panel scrolls and nothing
    // collides while she is still coming in.
    heroine_->runAction(engine::Sequence::create(engine::MoveTo::create(kHeroineMoveSeconds, heroine_->getSavedPosition()),
                                                 engine::CallFunc::create([this] {
                                                     nextGame();
                                                     runActionDelay(kVoiceAfterArrival,
                                                                    [] { Common::sound.play(kVoiceSound); });
                                                 })));
}

void P012_01::nextGame() { setRunning(true); }

// Keep the flag and the schedule changed together here: update checks the flag in mid-frame, and
// the photo saves it to know whether to resume.
void P012_01::setRunning(bool running) {
    running_ = running;
    if (running) scheduleUpdate();
    else unscheduleUpdate();
}

void P012_01::setProgress() {
    // The layout's bar sprite is replaced once; a second call must not replace it again.
    if (progressBar_) return;
    progressBar_ = cooking::replaceWithStepBar(childOf<engine::Sprite>(barFrame_, kBarName));
}

// Before the bar exists the progress counts as 0, which is below full and also keeps bombs away.
float P012_01::getProgress() const { return progressBar_ ? progressBar_->getPercentage() : 0.0f; }

void P012_01::addProgress(float amount) { cooking::addStepBarProgress(progressBar_, amount); }

// ---- steering ----

bool P012_01::onStopSwitchTouchAble(engine::Node* /*node*/, GXTouchEvent* event) {
    // After the finish no new touch is accepted, since the heroine is then moved by an action.
    if (runEnded_) return false;
    Common::sound.play(kTouchSound);
    lastTouchLocation_ = event->touch->getLocation();
    return true;
}

bool P012_01::onStopSwitchWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    if (runEnded_) {
        if (GXBase* panel = GXBase::convertToGXBase(node)) panel->endThisTouch(event->touch);
    }
    const Vec2 location = event->touch->getLocation();
    // She follows 80 % of the finger's way since the last event. From y 300 to 350, d is -40 and
    // she rises by 40.
    const float d = (lastTouchLocation_.y - location.y) * kSteeringShare;
    lastTouchLocation_ = location;
    const float before = heroine_->getPositionY();
    const float after = before - d;
    const engine::Rect& visible = getVisibleRect();
    // A step into a margin is undone, not clamped: she stays where she was.
    const bool inMargin = after > visible.getMaxY() - kSteeringMargin || after < visible.getMinY() + kSteeringMargin;
    // With a view from 0 to 750 she may be between 150 and 600: at 590 a step of +20 would give
    // 610, so she stays at 590, while a step of +5 is taken.
    heroine_->setPositionY(inMargin ? before : after);
    return false;
}

void P012_01::onStopSwitchTouchEnded(engine::Node* /*node*/, GXTouchEvent* /*event*/) {}

// ---- per frame ----

void P012_01::update(float /*dt*/) {
    // Recycling comes before scrolling, so the panel that follows is in place before the view
    // moves on.
    Circulation();
    // Nothing else of the frame plays once the finish has stopped the run.
    SleepGame();
    if (!running_) return;
    ShowCiTieFlower();
    CollisionFlower();
    RandomCitie();
}

// Keeps the scroll endless. When the watched panel's left edge reaches the view's left edge, the
// other panel has passed, so it is moved behind the watched one and becomes the watched one
// itself. Once the bar is full, the end panel takes that place instead.
void P012_01::Circulation() {
    const float progress = getProgress();
    GXSprite* endPanel = panels_[kEndPanel];
    if (progress < kFull) {
        endPanelPlaced_ = false;
        // Pushed away again on every frame below full. Scrolling takes back just 5 per frame, so
        // the end panel cannot reach the left edge and end the run early.
        endPanel->setPositionX(endPanel->getPositionX() + kEndPanelAway);
    } else if (endPanelPlaced_) {
        return;
    }
    const int k = watchedPanel_;
    if (panels_[k]->getPositionX() > getMinX()) return;
    watchedPanel_ = 1 - k;
    const int r = 1 - k;
    // Taken from the panel's real position, so no gap opens when it overshoots the edge: a panel
    // 2000 wide at x = -3 gives 1997.
    const float next = panels_[k]->getPositionX() + widthOf(panels_[k]);
    const float bombX = _sceneJson->convertToNodeSpace(worldOf(bombArea_)).x;
    if (progress < kFull) {
        // Flowers are laid out first, because RandomBoom looks for a place that is free of them.
        // Both work in panel coordinates, so the panel itself may be moved last.
        RandomFlowerBg(r);
        RandomBoom(r);
        panels_[r]->setPositionX(next);
    } else if (bombX < getMinX() || bombX > getMaxX()) {
        // Reached when the bar is full and the bomb is outside the view sideways. From now on no
        // panel is recycled while the bar stays full.
        endPanel->setPositionX(next);
        endPanelPlaced_ = true;
    } else {
        // The bomb is still in view and could lower the bar again, so one more flower panel comes
        // before the end panel. It gets neither a new bomb nor a new magnet.
        RandomFlowerBg(r);
        panels_[r]->setPositionX(next);
    }
}

// Scrolls by a fixed 5 per frame, not by elapsed time, until the end panel reaches the left edge.
// It may stop slightly past it: from 2 to the right of the edge one more scroll takes it to 3
// past, and the next frame calls finish.
void P012_01::SleepGame() {
    if (panels_[kEndPanel]->getPositionX() > getMinX()) {
        for (GXSprite* panel : panels_) panel->setPositionX(panel->getPositionX() - kScrollPerFrame);
        return;
    }
    finish();
}

// Stops the updates first, so the panels stand still and the finish point stays where the heroine
// is sent. The last flight, the star and the change of scene then run as actions.
void P012_01::finish() {
    setRunning(false);
    Common::sound.play(kFinishSound);
    heroine_->setEnabled(false, true);
    heroine_->setLocalZOrder(kHeroineFinishZOrder);
    runEnded_ = true;
    const Vec2 finish = worldOf(finishPoint_);
    heroine_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kFinishMoveSeconds, heroine_->getParent()->convertToNodeSpace(finish)),
        engine::CallFunc::create([this] {
            // The particle is a child of the layout, so the point is converted to the layout's
            // coordinates, not to those of the heroine's parent as above.
            const Vec2 at = _sceneJson->convertToNodeSpace(worldOf(finishPoint_));
            if (engine::ParticleSystemQuad* burst = HVUtils::playParticle(kFinishParticle, _sceneJson, kParticleZOrder)) {
                burst->setPosition(at);
                burst->resetSystem();
            }
            if (_starProgressBar) _starProgressBar->lightToStar(kFinishStar, true, true);
            HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                          engine::CallFunc::create([] { Loading::gotoScene(GAME_TEA_2, nullptr); }));
        })));
}

// Updates visibility and tags from the horizontal position alone. Flowers become free again once
// they are outside the view, which makes them usable when their panel comes round again.
void P012_01::ShowCiTieFlower() {
    const engine::Rect& visible = getVisibleRect();
    for (GXLayer* area : {bombArea_, magnetArea_}) {
        // The slack of 20 lets an item go a little past the edge before it is parked: with the
        // edge at 0, an area at -21 is parked and one at -20 is not.
        if (worldOf(area).x + kEdgeSlack < visible.getMinX()) {
            area->setVisible(true);
            area->setPositionY(visible.getMaxY() + kParkedAbove);
            area->setTag(kParked);
        } else if (area->getTag() == kPlaced) {
            area->setVisible(true);
        }
    }
    for (auto& row : panelFlowers_)
        for (GXSprite* flower : row) {
            const float x = worldOf(flower).x;
            if (x + kEdgeSlack > visible.getMinX() && x - kEdgeSlack < visible.getMaxX()) {
                // A taken flower in view is left as it is: a collected one stays hidden and one
                // being pulled stays visible.
                if (flower->getTag() == kFree) flower->setVisible(true);
            } else {
                flower->setVisible(false);
                flower->setTag(kFree);
            }
        }
}

// Tests position, not visibility or tag, so a flower pulled by the magnet scores here when it
// touches the heroine. Flowers come before the bomb: one collected in this frame can lift the bar
// above 0 and make the bomb count.
void P012_01::CollisionFlower() {
    for (auto& row : panelFlowers_)
        for (GXSprite* flower : row) {
            if (!touchesHeroine(flower)) continue;
            flower->setVisible(false);
            flower->setTag(kTaken);
            Common::sound.play(kFlowerSound);
            const Vec2 at = flower->getPosition();
            // Lifted out of reach so that it cannot score again on the next frame. RandomFlowerBg
            // gives it a new height when the panel is recycled. The sparkle uses the position
            // taken before the lift.
            flower->setPositionY(flower->getPositionY() + kCollectedAway);
            if (engine::ParticleSystemQuad* sparkle = HVUtils::playParticle(kFlowerParticle, flower->getParent(),
                                                                            kParticleZOrder))
                sparkle->setPosition(at);
            addProgress(kFlowerProgress);
        }
    // The areas can overlap for many frames, so the exploding flag lets one contact count once.
    // With an empty bar the bomb does nothing.
    if (touchesHeroine(bombArea_) && getProgress() > 0.0f && !bombExploding_) hitBomb();
    if (touchesHeroine(magnetArea_)) hitMagnet();
}

void P012_01::hitBomb() {
    bombExploding_ = true;
    bombSkeleton_->stopAllAnimation();
    Common::sound.play(kBombSound);
    // Completions on the loop track are ignored. After the explosion the area is lifted out of
    // reach at once, but the flag is cleared half a second later, together with the return to the
    // idle animation.
    bombSkeleton_->setCompleteListener([this](int track, int) {
        if (track != kHitTrack) return;
        bombArea_->setPositionY(getVisibleRect().getMaxY() + kBombAreaAway);
        runActionDelay(kBombRestAfter, [this] {
            bombExploding_ = false;
            bombSkeleton_->stopAllAnimation();
            bombSkeleton_->playAnimation(kBombIdleAnimation, true, kLoopTrack);
        });
    });
    // The shock plays on its own track over the flying loop. When it ends, both tracks are cleared
    // and the loop starts afresh.
    heroine_->setCompleteListener([this](int track, int) {
        if (track != kHitTrack) return;
        heroine_->stopAllAnimation();
        heroine_->playAnimation(kFlyAnimation, true, kLoopTrack);
    });
    bombSkeleton_->playAnimation(kBoomAnimation, false, kHitTrack);
    heroine_->playAnimation(kShockAnimation, false, kHitTrack);
    // The loss comes in whole tens: a draw of 2 takes 20 off the bar.
    const int tens = engine::RandomHelper::random_int(kBombLeastTens, kBombMostTens);
    // The bar drops below full, so the end panel has to be earned and placed again.
    endPanelPlaced_ = false;
    addProgress(-kBombTen * static_cast<float>(tens));
}

// Starts the pull and lifts the area away so that it is picked up once. The pull itself happens in
// RandomCitie, from this same frame on.
void P012_01::hitMagnet() {
    magnetPicture_->setVisible(false);
    for (const char* sound : kMagnetSounds) Common::sound.play(sound);
    magnetArea_->setPositionY(magnetArea_->getPositionY() + kMagnetAreaAway);
    if (engine::ParticleSystemQuad* burst = HVUtils::playParticle(kMagnetParticle, _sceneJson, kParticleZOrder))
        burst->setPosition(_sceneJson->convertToNodeSpace(worldOf(heroine_)));
    magnetActive_ = true;
}

void P012_01::RandomCitie() {
    if (!magnetActive_) return;
    // Flowers are pulled on 50 frames; the 51st switches the magnet off and resets the count for
    // the next one.
    if (++magnetFrames_ > kMagnetFrames) {
        magnetActive_ = false;
        magnetFrames_ = 0;
        return;
    }
    const Vec2 target = worldOf(heroine_);
    for (auto& row : panelFlowers_)
        for (GXSprite* flower : row) {
            if (!flower->isVisible() || flower->getTag() != kFree) continue;
            // Tagged so that the flower is sent off once, to where the heroine is at this moment,
            // and does not get a new move on every frame. It scores in CollisionFlower, when it
            // touches her.
            flower->setTag(kTaken);
            flower->runAction(engine::MoveTo::create(kPullSeconds, flower->getParent()->convertToNodeSpace(target)));
        }
}

// Gives each flower of a recycled panel a new random place that overlaps no flower of either row.
// The width of the first flower serves as the side margin for them all.
void P012_01::RandomFlowerBg(int r) {
    GXSprite* panel = panels_[r];
    panel->setLocalZOrder(panels_[1 - r]->getLocalZOrder());
    const float width = panelFlowers_[r][0]->getBoundingBox().size.width;
    for (GXSprite* flower : panelFlowers_[r])
        placeApart(flower, panel, width, false, [this, flower](engine::Node*) {
            for (auto& row : panelFlowers_)
                for (GXSprite* other : row)
                    if (other != flower && GameUtils::isNodeIntersectOtherNode(flower, other, kWholeSize, kWholeSize))
                        return true;
            return false;
        });
}

// Decides whether the recycled panel r gets its magnet or bomb. The counts grow on each call, also
// for the panel that cannot carry the item, and go back to 0 when it is placed.
void P012_01::RandomBoom(int r) {
    ++panelsSinceMagnet_;
    ++panelsSinceBomb_;
    // hitMagnet hides the picture, so it must be shown again before the area is reused.
    magnetPicture_->setVisible(true);
    bombSkeleton_->setVisible(true);
    // Drawn anew on each call and shared by both items. After 4 panels a draw of 5 still refuses
    // and a draw of 3 or 4 accepts.
    const int n = engine::RandomHelper::random_int(kLeastPanelsBetween, kMostPanelsBetween);
    auto overlapsAFlower = [this](engine::Node* area) {
        for (int i = 0; i < kFlowersPerPanel; ++i)
            for (auto& row : panelFlowers_)
                if (GameUtils::isNodeIntersectOtherNode(area, row[i], kWholeSize, kWholeSize)) return true;
        return false;
    };
    auto place = [this, &overlapsAFlower](GXLayer* area, GXSprite* panel) {
        placeApart(area, panel, area->getBoundingBox().size.width, true, overlapsAFlower);
        area->setVisible(true);
        area->setTag(kPlaced);
    };
    if (r == kMagnetPanel && panelsSinceMagnet_ >= n) {
        place(magnetArea_, panels_[kMagnetPanel]);
        panelsSinceMagnet_ = 0;
    }
    // An empty bar holds the bomb back while its count goes on growing, so it can come on the
    // first fitting panel after progress is made.
    if (getProgress() > 0.0f && panelsSinceBomb_ >= n && r == kBombPanel) {
        place(bombArea_, panels_[kBombPanel]);
        panelsSinceBomb_ = 0;
    }
}

// Draws places until one passes the overlap test. After kMaxPlacementDraws the last place stays,
// even if it overlaps, so the loop always ends.
void P012_01::placeApart(engine::Node* node, GXSprite* panel, float width, bool wholeNumbers,
                         const std::function<bool(engine::Node*)>& overlapsAny) {
    const engine::Size size = panel->getContentSize();
    for (int draw = 0; draw < kMaxPlacementDraws; ++draw) {
        const float u1 = engine::RandomHelper::random_0_1();
        const float u2 = engine::RandomHelper::random_0_1();
        // On a panel of 2000 by 750 with a width of 100, x lies from 100 to 1900 and y from 150 to
        // 600.
        Vec2 at(width + u1 * (size.width - 2.0f * width),
                kPlacementMargin + u2 * (size.height - 2.0f * kPlacementMargin));
        // Drops the fractions: 123.9 becomes 123.
        if (wholeNumbers) at = Vec2(std::trunc(at.x), std::trunc(at.y));
        node->setPosition(at);
        if (!overlapsAny(node)) return;
    }
}

// ---- helpers ----

bool P012_01::touchesHeroine(engine::Node* node) const {
    // Tests the hit box child of the skeleton, not the whole figure, so its size in the layout
    // decides how easily she touches things.
    return GameUtils::isNodeIntersectOtherNode(heroineHitBox_, node, kWholeSize, kWholeSize);
}

// A position is relative to the parent, so the parent does the conversion; a node without one is
// taken as already in world coordinates.
Vec2 P012_01::worldOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

float P012_01::widthOf(const engine::Node* panel) { return panel->getBoundingBox().size.width; }

// ---- photo ----

void P012_01::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    cooking::setStepBarShown(progressBar_, barFrame_, false);
    // Remembered before setRunning clears it; the other order would store false every time and the
    // run would not go on after the photo.
    runningBeforePhoto_ = running_;
    setRunning(false);
}

void P012_01::onSnapshotAfter() {
    PBase::onSnapshotAfter();
    cooking::setStepBarShown(progressBar_, barFrame_, false);
}

void P012_01::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    cooking::setStepBarShown(progressBar_, barFrame_, true);
    // Only a run the photo paused goes on: neither one that has not begun nor one that has ended.
    if (runningBeforePhoto_) setRunning(true);
    // Cleared so that a later close cannot start the run from an old photo's state.
    runningBeforePhoto_ = false;
}

namespace {
// Built during static initialisation, tying the game number to the page's factory and preload
// function.
const PLoader registration(GAME_TEA, &P012_01::createSceneNode, &P012_01::asyncLoadSceneResource);
}  // namespace
