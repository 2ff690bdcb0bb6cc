/*
 * Lets the player paint the chosen shape with patterned pens and saves the result as a stack of
 * pictures. Each pen choice adds a canvas, which collects strokes, and a render texture, which
 * shows the pen's pattern where those strokes lie; only the newest pair is painted, so earlier
 * colours stay as they are. Strokes follow the tool's tip, not the finger, through a touch made up
 * by `TouchNameGame`. The pens sit on a turntable that vertical drags rotate. Next stops the
 * painting, writes the textures to files, stores their numbers and the shape, and leaves the page.
 */
#include "cooking/bagel/P014_04.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/bagel/ChosenCard.h"
#include "cooking/common/AdleAction.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/NodePlaces.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/render/Renderer.h"
#include "engine/textures/RenderTexture.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXCanvas.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXPen.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::childOf;
using engine::Vec2;

// Assets and nodes.
constexpr const char* kLayoutFile = "game/json/p014_bagel003.json";
constexpr const char* kToolName = "pen";
constexpr const char* kBrushTipName = "nodePos";
constexpr const char* kSoundTipName = "penLayer";
constexpr const char* kShapeName = "shape";
constexpr const char* kShadowName = "shadow";
constexpr const char* kPenPanelName = "panelpen";
constexpr const char* kTurntableName = "zhuanpan";
constexpr const char* kPenName = "%03d";
constexpr const char* kHighlightName = "%03d_l";
constexpr const char* kButtonName = "button";
constexpr const char* kPhotoLayerName = "takepic";
constexpr const char* kToolPicture = "game/03_minigames/p014/pen/%03d.png";
constexpr const char* kBrushPicture = "pen/solid_brush.png";
constexpr const char* kCompleteParticle = "particles/complete.plist";

/// A card's shape, shadow and pattern pictures (the pattern with the pen number 1 .. 6).
struct CardPictures {
    const char* shape;
    const char* shadow;
    // A format string, not a finished path: `numbered` fills in the pen number before the picture
    // is loaded.
    const char* pattern;
};
// Row order is card order and does not follow the picture numbers: card 0 uses the pictures
// numbered 004 and card 3 those numbered 001. Reordering rows changes what a chosen card looks
// like here.
constexpr CardPictures kCardPictures[] = {
    {"game/03_minigames/p014/diyshape/004.png", "game/03_minigames/p014/diyshape/004_s.png",
     "game/03_minigames/p014/pattern/004_%03d.png"},
    {"game/03_minigames/p014/diyshape/002.png", "game/03_minigames/p014/diyshape/002_s.png",
     "game/03_minigames/p014/pattern/002_%03d.png"},
    {"game/03_minigames/p014/diyshape/003.png", "game/03_minigames/p014/diyshape/003_s.png",
     "game/03_minigames/p014/pattern/003_%03d.png"},
    {"game/03_minigames/p014/diyshape/001.png", "game/03_minigames/p014/diyshape/001_s.png",
     "game/03_minigames/p014/pattern/001_%03d.png"},
};
// `swtichSprite` and `initShape` index the table by card without a range check, so a missing row
// would be read past the end.
static_assert(sizeof kCardPictures / sizeof kCardPictures[0] == cooking::bagel::kCards, "one row a shape card");

// Set-up.
constexpr float kToolBelow = 500.0f;
constexpr int kPhotoLayerZOrder = 9900;
constexpr float kBrushSize = 1.0f;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kLitStars = 2;
constexpr float kFlyInAfter = 1.0f;
constexpr float kFlyInDelay = 0.5f;
constexpr float kFlyInSeconds = 0.5f;
constexpr int kFlyInSound = 0;
constexpr float kBobDelay = 0.5f;
constexpr float kSpinSeconds = 5.0f;
constexpr float kSpinDegrees = -360.0f;

// The drag hint.
constexpr float kHintMoveSeconds = 1.0f;
constexpr float kLaterHintDelay = 5.0f;

// The tool.
constexpr const char* kTouchSound = "Common:010";
constexpr int kToolZOrder = 999;
constexpr float kLiftedScale = 1.1f;
constexpr float kLiftSeconds = 0.1f;
constexpr float kDropScaleSeconds = 0.2f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kBusyAfterRelease = 0.5f;

// Compositing: the strokes replace the texture, then the pattern is kept where they cover it.
constexpr engine::BlendFunc kStrokeBlend = {GL_ONE, GL_ZERO};
// The result is the pattern multiplied by the alpha already in the texture: alpha 1 keeps the
// pattern, 0.5 halves it and 0 leaves nothing. The strokes therefore have to be drawn first.
constexpr engine::BlendFunc kPatternBlend = {GL_DST_ALPHA, GL_ZERO};

// The painting sound.
constexpr const char* kPaintSound = "P014:009";
constexpr int kStepsBetweenSounds = 4;

// The turntable and the pens.
constexpr float kTurntableDegreesPerPoint = 0.1f;
constexpr float kPenDegreesPerPoint = 0.2f;
constexpr const char* kTurnSound = "P014:008";
constexpr float kPenLiftedScale = 1.1f;
constexpr float kPenScaleSeconds = 0.2f;
constexpr float kPenHoldAfterRelease = 0.5f;
constexpr int kDeclined = -1;

// Next.
constexpr const char* kPictureName = "demo%d.png";
constexpr float kLeaveAway = 500.0f;
constexpr float kLeaveDelay = 0.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr int kCompleteZOrder = 499;
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 2.5f;

// Formats one integer into a name, so `%03d` with 3 gives `003`. Text beyond 63 characters would
// be cut off without an error; the longest path built here, a pattern picture, has 42.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

P014_04::P014_04() = default;

// Gives back the references taken in `initRender`. A pair enters the lists only after both its
// objects are retained, so each entry has exactly one release due.
P014_04::~P014_04() {
    for (GXCanvas* canvas : canvases_) canvas->release();
    for (engine::RenderTexture* render : renders_) render->release();
}

engine::Node* P014_04::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P014_04();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P014_04::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P014_04::getGameNumber() const { return GAME_BAGEL_4; }

bool P014_04::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P014_04: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    ready_ = initGameStart();
    return ready_;
}

void P014_04::startGame() {}

// ---- set-up ----

bool P014_04::initGameStart() {
    GXLayerJson* layout = _sceneJson;
    tool_ = layout->getSubSprite(kToolName);
    brushTip_ = tool_ ? tool_->getChildByName(kBrushTipName) : nullptr;
    soundTip_ = childOf<GXLayer>(tool_, kSoundTipName);
    shape_ = layout->getSubSprite(kShapeName);
    shadow_ = layout->getSubSprite(kShadowName);
    penPanel_ = layout->getSubLayer(kPenPanelName);
    turntable_ = childOf<GXSprite>(penPanel_, kTurntableName);
    button_ = layout->getSubSprite(kButtonName);
    photoLayer_ = layout->getSubLayer(kPhotoLayerName);
    // The order matters for the log: the tool stands before its two children, so when it is
    // missing the message names the tool and not a child that could not be looked up.
    const std::pair<const void*, const char*> required[] = {
        {tool_, kToolName},         {brushTip_, kBrushTipName},   {soundTip_, kSoundTipName},
        {shape_, kShapeName},       {shadow_, kShadowName},       {penPanel_, kPenPanelName},
        {turntable_, kTurntableName}, {button_, kButtonName},     {photoLayer_, kPhotoLayerName},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P014_04: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    for (int i = 0; i < kPens; ++i) {
        const std::string penName = numbered(kPenName, i + 1);
        const std::string highlightName = numbered(kHighlightName, i + 1);
        pens_[static_cast<size_t>(i)] = childOf<GXSprite>(turntable_, penName.c_str());
        highlights_[static_cast<size_t>(i)] = turntable_->getChildByName(highlightName);
        // A pen and its highlight are needed together, as `choosePen` shows one for the other. The
        // first pen is `001` with the highlight `001_l`.
        if (!pens_[static_cast<size_t>(i)] || !highlights_[static_cast<size_t>(i)]) {
            engine::log("P014_04: layout \"%s\" has no node \"%s\"", kLayoutFile,
                        pens_[static_cast<size_t>(i)] ? highlightName.c_str() : penName.c_str());
            return false;
        }
    }

    // Has to be known before `swtichSprite` and `initShape` run, since both pick their pictures by
    // it.
    card_ = cooking::bagel::chosenCard("P014_04");
    tool_->setTag(card_);
    // Position and scale are saved before the tool is moved off screen. The fly-in, the lift and
    // the return after a stroke all work from these saved values.
    tool_->saveCurrentPosition();
    tool_->saveCurrentScale();
    tool_->setPositionY(_visibleRect.getMinY() - kToolBelow);
    tool_->setEnabled(false, true);
    tool_->setOnTouchAble([this](engine::Node*, GXTouchEvent* event) { return onCleanTouchAble(event); });
    tool_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return onCleanWillMoveTo(event); });
    tool_->setOnTouchEnded([this](engine::Node*, GXTouchEvent* event) { onCleanTouchEnded(event); });
    tool_->noClickMoveEffect();

    // The order counts: the shape's own picture must be loaded before `initShape` copies its place
    // and scale and `initRender` takes the size of the painted layer from its bounding box.
    swtichSprite(card_);
    initShape();
    initRender(shape_);

    turntable_->setVisible(true);
    turntable_->saveCurrentPosition();
    penPanel_->setPositionX(_visibleRect.getMaxX());
    turntable_->setOnTouchAble([this](engine::Node*, GXTouchEvent* event) { return onZhuanpanSwitchTouchAble(event); });
    turntable_->setOnWillMoveTo(
        [this](engine::Node*, GXTouchEvent* event) { return onZhuanpanSwitchWillMoveTo(event); });
    turntable_->setOnTouchEnded([this](engine::Node*, GXTouchEvent* event) { onZhuanpanSwitchTouchEnded(event); });
    turntable_->noClickMoveEffect();
    // The turntable and its pens stay disabled until the panel's opening spin has ended.
    turntable_->setEnabled(false, true);

    for (int i = 0; i < kPens; ++i) {
        GXSprite* pen = pens_[static_cast<size_t>(i)];
        // The tag holds the zero-based pen index, which `onZhuanpanWuJianSwitchTouchEnded` hands
        // to `choosePen`.
        pen->setTag(i);
        pen->saveCurrentScale();
        initlockItem(i, pen);
        pen->setOnTouchAble(
            [this, i](engine::Node*, GXTouchEvent* event) { return onZhuanpanWuJianSwitchTouchAble(i, event); });
        pen->setOnWillMoveTo(
            [this](engine::Node*, GXTouchEvent* event) { return onZhuanpanWuJianSwitchWillMoveTo(event); });
        pen->setOnTouchEnded(
            [this, i](engine::Node*, GXTouchEvent* event) { onZhuanpanWuJianSwitchTouchEnded(i, event); });
        pen->noClickMoveEffect();
        pen->setEnabled(false, true);
        highlights_[static_cast<size_t>(i)]->setVisible(false);
    }
    highlights_[0]->setVisible(true);

    button_->saveCurrentPosition();
    button_->setVisible(false);
    button_->noClickMoveEffect();

    photoLayer_->setLocalZOrder(kPhotoLayerZOrder);

    // A hidden container for the hand-over. It stays empty while the player paints; Next clones
    // the shape into it and passes it to the saved game state.
    handOver_ = engine::createAutoreleased<GXLayer>();
    if (!handOver_) return false;
    addChild(handOver_);
    handOver_->setVisible(false);
    handOver_->setAnchorPoint(Vec2(0.5f, 0.5f));
    handOver_->setIgnoreAnchorPointForPosition(false);
    handOver_->setPosition(shape_->getPosition());

    // Comes last because `update` uses the shape and the sound tip without null checks, so it may
    // run only after every node has been found.
    scheduleUpdate();
    return true;
}

// The card must be a valid row of `kCardPictures`; nothing is checked here.
void P014_04::swtichSprite(int card) {
    const CardPictures& pictures = kCardPictures[card];
    shape_->loadSpriteTexture(pictures.shape, false, true);
    shadow_->loadSpriteTexture(pictures.shadow, false, true);
}

// Prepares one hidden pattern sprite for each pen, laid exactly over the shape. They never show on
// the page themselves: `redrawCurrentLayer` makes one visible just long enough to draw it into the
// texture.
void P014_04::initShape() {
    engine::Node* parent = shape_->getParent();
    for (int i = 0; i < kPens; ++i) {
        GXSprite* pattern = GXSprite::create(numbered(kCardPictures[card_].pattern, i + 1), true);
        // A pattern that fails to load is replaced by a blank sprite, so the pen keeps an entry at
        // its own index.
        if (!pattern) pattern = GXSprite::create();
        pattern->setPosition(shape_->getPosition());
        pattern->setScaleX(shape_->getScaleX());
        pattern->setScaleY(shape_->getScaleY());
        pattern->setVisible(false);
        parent->addChild(pattern, shape_->getLocalZOrder() + 1);
        patterns_[static_cast<size_t>(i)] = pattern;
    }
}

// Adds a fresh canvas and texture pair over the shape and makes it the current one, as painting
// works on the back of both lists. Older pairs stay in place, which keeps their paint visible.
// Fractions of the box size are dropped: a width of 300.7 gives a 300 pixel layer.
void P014_04::initRender(GXSprite* shape) {
    const engine::Rect box = shape->getBoundingBox();
    const int width = static_cast<int>(box.size.width);
    const int height = static_cast<int>(box.size.height);
    const Vec2 middle(box.getMidX(), box.getMidY());
    engine::Node* parent = shape->getParent();
    const int z = shape->getLocalZOrder() + 1;

    engine::RenderTexture* render = engine::RenderTexture::create(width, height);
    GXCanvas* canvas = GXCanvas::create(static_cast<float>(width), static_cast<float>(height));
    GXPen* pen = GXPen::create(kBrushPicture);
    // Nothing has been added yet at this point, so both lists keep the same length. If they are
    // still empty, `onCleanTouchAble` refuses the tool.
    if (!render || !canvas || !pen) {
        engine::log("P014_04: no painted layer of %d x %d", width, height);
        return;
    }
    render->setVisible(true);
    render->setIgnoreAnchorPointForPosition(false);
    render->setPosition(middle);
    render->getSprite()->getTexture()->setAntiAliasTexParameters();
    parent->addChild(render, z);

    canvas->setCanvasSize(width, height);
    canvas->setAnchorPoint(Vec2(0.5f, 0.5f));
    canvas->setIgnoreAnchorPointForPosition(false);
    canvas->setPosition(middle);
    // The canvas is never shown directly; its strokes reach the screen through the render texture.
    canvas->setVisible(false);
    pen->setPenSize(kBrushSize);
    canvas->setPen(pen);
    parent->addChild(canvas, z);

    // The lists hold plain pointers, so each object gets a reference of its own that the
    // destructor releases.
    render->retain();
    canvas->retain();
    renders_.push_back(render);
    canvases_.push_back(canvas);
}

// Builds a touch at the brush tip, so that paint appears under the tool's point and not under the
// finger. The tip is converted to world and then to screen coordinates, the form touch data uses.
// The result lives in the member `touch_`, because a pointer to the local one would dangle; the
// next call overwrites it.
engine::Touch* P014_04::TouchNameGame() {
    const Vec2 world = brushTip_->getParent()->convertToWorldSpace(brushTip_->getPosition());
    const Vec2 screen = engine::Director::getInstance()->convertToUI(world);
    engine::Touch fresh;
    fresh.setTouchInfo(0, screen.x, screen.y);
    touch_.copyTouchInfo(fresh);
    return &touch_;
}

// ---- entry ----

void P014_04::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kLitStars, false, true);
    }
}

// Runs the opening in sequence: after 1 s the tool flies in, landing 1 s later (0.5 s delay and
// 0.5 s move), and can be used from then on. The panel then makes one full turn in 5 s, so the
// pens become usable about 7 s after the entry.
void P014_04::showGameStart() {
    runActionDelay(kFlyInAfter, [this] {
        moveInItem(tool_, tool_->getPosition(), tool_->getSavedPosition(), kFlyInDelay, kFlyInSeconds,
                   [this] {
                       tool_->setEnabled(true, true);
                       cooking::addAdleAction(tool_, kBobDelay);
                       fingerTip();
                       penPanel_->runAction(engine::Sequence::create(
                           engine::RotateBy::create(kSpinSeconds, kSpinDegrees), engine::CallFunc::create([this] {
                               turntable_->setEnabled(true, true);
                               for (GXSprite* pen : pens_) pen->setEnabled(true, true);
                           })));
                   },
                   kFlyInSound);
    });
}

// Both ends are converted into the photo layer's space, since the finger is shown on that layer.
// The tool's current position is used, so the call belongs after its landing. From then on the
// stored delay is 5 s.
void P014_04::fingerTip() {
    const Vec2 from = photoLayer_->convertToNodeSpace(cooking::worldPositionOf(tool_));
    const Vec2 to = photoLayer_->convertToNodeSpace(cooking::worldPositionOf(shape_));
    cooking::playDragHint(photoLayer_, from, to, hintDelay_, kHintMoveSeconds);
    hintDelay_ = kLaterHintDelay;
}

void P014_04::stopFingerTip() { HVTipHelper::stopFingerDragTip(photoLayer_); }

// ---- the tool ----

bool P014_04::onCleanTouchAble(GXTouchEvent* /*event*/) {
    // Plays even when the touch is then refused.
    Common::sound.play(kTouchSound);
    // Refuses a new stroke until 0.5 s after the last release, while the tool is still flying
    // back, and also when there is no layer to paint on.
    if (toolBusy_ || renders_.empty()) return false;
    toolBusy_ = true;
    if (!nextShown_) {
        showNextButton();
        nextShown_ = true;
    }
    // The idle motion must end before the stroke begins, or it would go on moving the tool, and
    // with it the brush tip.
    cooking::stopAdleAction(tool_);
    tool_->setLocalZOrder(kToolZOrder);
    GXCanvas* canvas = canvases_.back();
    // Drawing is enabled only for the length of a stroke; `onCleanTouchEnded` disables it again.
    canvas->setTouchDrawEnabled(true, false, false, false);
    canvas->doTouchBegan(TouchNameGame());
    stopFingerTip();
    tool_->runAction(engine::ScaleTo::create(kLiftSeconds, tool_->getSavedScale() * kLiftedScale));
    return true;
}

bool P014_04::onCleanWillMoveTo(GXTouchEvent* /*event*/) {
    // Counts moves for the painting sound; `update` reads and resets the counter.
    ++moveCounter_;
    if (renders_.empty()) return true;
    canvases_.back()->doTouchMoved(TouchNameGame());
    redrawCurrentLayer();
    return true;
}

// Rebuilds the current texture from the whole canvas on each move: strokes first, then the chosen
// pen's pattern masked by them. Both nodes are borrowed from the page, so their visibility and
// position are saved, changed for the drawing and put back at the end.
void P014_04::redrawCurrentLayer() {
    GXCanvas* canvas = canvases_.back();
    engine::RenderTexture* render = renders_.back();
    GXSprite* pattern = patterns_[static_cast<size_t>(chosenPen_)];
    const engine::Rect box = shape_->getBoundingBox();
    // The shape's position measured from the lower left corner of its box, which is the texture's
    // origin. With a box starting at x = 200 and the shape at x = 350, the canvas and pattern are
    // drawn at x = 150.
    const Vec2 place(shape_->getPositionX() - box.getMinX(), shape_->getPositionY() - box.getMinY());

    render->begin();
    canvas->getCanvasSprite()->setBlendFunc(kStrokeBlend);
    canvas->saveCurrentVisible();
    canvas->saveCurrentPosition();
    canvas->setVisible(true);
    canvas->setPosition(place);
    canvas->visit();
    pattern->setBlendFunc(kPatternBlend);
    pattern->saveCurrentVisible();
    pattern->saveCurrentPosition();
    pattern->setVisible(true);
    pattern->setPosition(place);
    pattern->visit();
    render->end();
    // Carries out the queued drawing right away, so the texture is finished before the two nodes
    // get back their saved state.
    engine::Director::getInstance()->getRenderer()->render();
    pattern->restoreSavedVisible();
    pattern->restoreSavedPosition(0.0f);
    canvas->restoreSavedVisible();
    canvas->restoreSavedPosition(0.0f);
}

void P014_04::onCleanTouchEnded(GXTouchEvent* /*event*/) {
    Common::sound.stop(kPaintSound);
    if (!canvases_.empty()) {
        GXCanvas* canvas = canvases_.back();
        // The stroke is closed at the tip's present position, before the tool starts its way back.
        canvas->doTouchEnded(TouchNameGame());
        canvas->setTouchDrawEnabled(false, false, false, false);
    }
    // Both actions run together: the scale is back after 0.2 s and the tool arrives after 0.5 s,
    // just when the busy flag is cleared and the idle motion resumes.
    tool_->runAction(engine::Spawn::create(engine::ScaleTo::create(kDropScaleSeconds, tool_->getSavedScale()),
                                           engine::MoveTo::create(kReturnSeconds, tool_->getSavedPosition())));
    runActionDelay(kBusyAfterRelease, [this] {
        toolBusy_ = false;
        cooking::addAdleAction(tool_, kBobDelay);
    });
}

// Plays the painting sound while the tool is moved over an opaque part of the shape. At least five
// moves must have been counted, so a resting tool starts no sound. Moves made off the shape are
// counted too, as the early return leaves the counter alone. If the sound is already playing, only
// the counter is reset.
void P014_04::update(float /*delta*/) {
    const Vec2 point = shape_->convertToNodeSpace(soundTip_->getPositionWorld());
    if (!GameUtils::isOpacityPoint(shape_, point, engine::Size(1.0f, 1.0f), true)) return;
    if (moveCounter_ <= kStepsBetweenSounds) return;
    if (!Common::sound.isPlaying(kPaintSound)) Common::sound.play(kPaintSound);
    moveCounter_ = 0;
}

// ---- the turntable and the pens ----

void P014_04::turnBy(GXTouchEvent* event, float degreesPerPoint) {
    const Vec2 finger = event->touch->getLocation();
    turntable_->setRotation(turntable_->getRotation() + (finger.y - lastFinger_.y) * degreesPerPoint);
    lastFinger_ = finger;
}

bool P014_04::onZhuanpanSwitchTouchAble(GXTouchEvent* event) {
    // Sets the starting point for `turnBy`; without it the first move would jump by the distance
    // from the previous touch.
    lastFinger_ = event->touch->getLocation();
    return true;
}

bool P014_04::onZhuanpanSwitchWillMoveTo(GXTouchEvent* event) {
    turnBy(event, kTurntableDegreesPerPoint);
    return false;
}

void P014_04::onZhuanpanSwitchTouchEnded(GXTouchEvent* /*event*/) { Common::sound.play(kTurnSound); }

bool P014_04::onZhuanpanWuJianSwitchTouchAble(int pen, GXTouchEvent* event) {
    // One pen at a time: the hold lasts until 0.5 s after release, unless `enableItemClicked` ends
    // it earlier.
    if (penHold_) return false;
    penHold_ = true;
    lastFinger_ = event->touch->getLocation();
    GXSprite* sprite = pens_[static_cast<size_t>(pen)];
    sprite->runAction(engine::ScaleTo::create(kPenScaleSeconds, sprite->getSavedScale() * kPenLiftedScale));
    return true;
}

bool P014_04::onZhuanpanWuJianSwitchWillMoveTo(GXTouchEvent* event) {
    turnBy(event, kPenDegreesPerPoint);
    return false;
}

void P014_04::onZhuanpanWuJianSwitchTouchEnded(int pen, GXTouchEvent* event) {
    GXSprite* sprite = pens_[static_cast<size_t>(pen)];
    Common::sound.play(kTurnSound);
    sprite->runAction(engine::ScaleTo::create(kPenScaleSeconds, sprite->getSavedScale()));
    // A pen can also be used to drag the table round, so only a real click chooses it. When
    // `KmClickItem` handles the click, the pen is not chosen here; `enableItemClicked` can still
    // do so later.
    if (event->isClick() && !KmClickItem(sprite)) {
        Common::sound.play(kTouchSound);
        choosePen(sprite->getTag());
    }
    runActionDelay(kPenHoldAfterRelease, [this] { penHold_ = false; });
}

void P014_04::enableItemClicked(UnlockType /*type*/, const std::string& /*keyPart*/, int number) {
    // Cleared before the number is checked, so a declined dialog frees the pens as well.
    penHold_ = false;
    if (number == kDeclined || number < 1 || number > kPens) return;
    // Numbers count from 1 here, so 4 chooses pen index 3.
    choosePen(number - 1);
}

// Starts a new painted layer on each call, even for the pen already in use: three choices after
// the entry make four layers. `chosenPen_` selects the pattern for later strokes, while older
// layers are not redrawn and keep theirs. The tool's picture counts from 1, so pen 2 loads
// `003.png`.
void P014_04::choosePen(int pen) {
    chosenPen_ = pen;
    initRender(shape_);
    for (engine::Node* highlight : highlights_) highlight->setVisible(false);
    tool_->loadSpriteTexture(numbered(kToolPicture, pen + 1), false, true);
    highlights_[static_cast<size_t>(pen)]->setVisible(true);
}

// ---- Next ----

void P014_04::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onNextButtonClick(node, event);
    // The flag lets the saving and the leaving run once, however often the button is pressed.
    if (done_ || !ready_) return;
    // Ends the per-frame sound check, so the tool's exit cannot start the painting sound.
    unscheduleUpdate();
    done_ = true;
    turntable_->setEnabled(false, true);
    for (GXSprite* pen : pens_) pen->setEnabled(false, true);

    shape_->cloneToNode(handOver_, 0, false, true);
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    std::vector<int> numbers;
    // Saves the layers in the order they were added, from `demo1.png` upwards, including any that
    // were never painted on. Three layers give the numbers 1, 2 and 3. The names repeat on each
    // visit, so the number list tells which files belong to this bagel.
    for (size_t k = 1; k <= renders_.size(); ++k) {
        renders_[k - 1]->saveToFile(folder + numbered(kPictureName, static_cast<int>(k)), engine::Image::Format::PNG,
                                    true);
        numbers.push_back(static_cast<int>(k));
    }
    GameSaveData* state = GameSaveData::getInstance();
    state->setP014_04IndexDemo(numbers);
    state->setP014_04Str(folder);
    // Needs the shape's clone already in the container, so it comes after `cloneToNode`.
    state->saveMiniGameShape(handOver_);

    tool_->setEnabled(false, true);
    const float away = _visibleRect.getMaxX() + kLeaveAway;
    // The exits are nested, so they run one after the other: the tool takes 1 s, the panel another
    // 1 s, then the closing effect plays for 2.5 s. The next page opens about 4.5 s after the
    // press.
    moveOutItem(tool_, tool_->getPosition(), Vec2(away, penPanel_->getPositionY()), kLeaveDelay, kLeaveSeconds,
                [this, away] {
                    moveOutItem(penPanel_, penPanel_->getPosition(), Vec2(away, penPanel_->getPositionY()),
                                kLeaveDelay, kLeaveSeconds,
                                [this] {
                                    if (engine::ParticleSystemQuad* complete =
                                            HVUtils::playParticle(kCompleteParticle, _sceneJson, kCompleteZOrder))
                                        complete->resetSystem();
                                    Common::sound.play(kCompleteSound);
                                    HVUtils::delayExecuteWithNode(this, kNextStepAfter, engine::CallFunc::create([] {
                                                                      Loading::gotoScene(GAME_BAGEL_5, nullptr);
                                                                  }));
                                },
                                0);
                },
                0);
}

namespace {
const PLoader registration(GAME_BAGEL_4, &P014_04::createSceneNode, &P014_04::asyncLoadSceneResource);
}  // namespace
