#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "engine/Touch.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine
class GXCanvas;
class GXLayer;
class GXSprite;
struct GXTouchEvent;

/// The bagel dish's painting step (game number 44). The bagel in the shape of the chosen card is painted by
/// dragging the tool over it: a hidden canvas records where the tool's tip went and the chosen pen's pattern,
/// cut out by those strokes, is drawn into a visible render texture. Six pens on a turntable choose the
/// pattern; every choice starts a new painted layer above the earlier ones. Next writes the layers as
/// "demo%d.png" into the writable folder and hands them, with a copy of the shape, to the finishing step (45).
/// Main thread only.
class P014_04 : public PBase {
public:
    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or one of its nodes is missing (logged).
    static engine::Node* createSceneNode(void* data);
    /// Queues the page's layout on the layout preloader, without a callback.
    static void asyncLoadSceneResource();
    /// Pens on the turntable.
    static constexpr int kPens = 6;

    P014_04();
    ~P014_04() override;

    /// 44.
    GameNumber getGameNumber() const override;
    /// The page base's furniture, then the layout and the page's set-up; false (logged) when one fails.
    bool init() override;
    /// The page base's entry, the tool's flight in 1 s later, and the star bar with two stars lit.
    void onEnterTransitionDidFinish() override;
    /// The painting-sound check: the sound tip over an opaque pixel of the shape.
    void update(float delta) override;
    /// Nothing: the page starts on its entry.
    void startGame() override;
    /// After a pen's heart dialog: clears pen hold; a payment for pen `number` (1 .. 6) chooses it without the
    /// tap's sound; a declined dialog (-1) chooses nothing.
    void enableItemClicked(UnlockType type, const std::string& keyPart, int number) override;
    /// The base handler, then once: the painted layers saved, the hand-over written, the leave and page change.
    void onNextButtonClick(engine::Node* node, GXTouchEvent* event) override;

    // ---- state ----

    int getCard() const { return card_; }
    int getChosenPen() const { return chosenPen_; }
    bool isDone() const { return done_; }
    /// The painted layers' render textures, lowest first.
    const std::vector<engine::RenderTexture*>& getRenders() const { return renders_; }
    /// The painted layers' canvases, lowest first.
    const std::vector<GXCanvas*>& getCanvases() const { return canvases_; }
    /// The touch last fed to the current canvas.
    const engine::Touch& getSyntheticTouch() const { return touch_; }
    /// The pattern sprite of the pen index.
    GXSprite* getPattern(int pen) const { return patterns_[static_cast<size_t>(pen)]; }

private:
    bool initGameStart();
    void swtichSprite(int card);
    void initShape();
    void initRender(GXSprite* shape);
    /// A fresh touch (id 0) at the brush tip, copied into the synthetic touch record; returns the record.
    engine::Touch* TouchNameGame();
    void showGameStart();
    void fingerTip();
    void stopFingerTip();
    /// The pen of the index becomes the current one: a new painted layer, its highlight, the tool's picture.
    void choosePen(int pen);
    /// Draws the current canvas's strokes with the chosen pattern into the current render texture.
    void redrawCurrentLayer();

    bool onCleanTouchAble(GXTouchEvent* event);
    bool onCleanWillMoveTo(GXTouchEvent* event);
    void onCleanTouchEnded(GXTouchEvent* event);
    bool onZhuanpanSwitchTouchAble(GXTouchEvent* event);
    bool onZhuanpanSwitchWillMoveTo(GXTouchEvent* event);
    void onZhuanpanSwitchTouchEnded(GXTouchEvent* event);
    bool onZhuanpanWuJianSwitchTouchAble(int pen, GXTouchEvent* event);
    bool onZhuanpanWuJianSwitchWillMoveTo(GXTouchEvent* event);
    void onZhuanpanWuJianSwitchTouchEnded(int pen, GXTouchEvent* event);
    /// Turns the turntable by the finger's vertical movement since the last event, at the rate per point.
    void turnBy(GXTouchEvent* event, float degreesPerPoint);

    GXSprite* tool_ = nullptr;
    engine::Node* brushTip_ = nullptr;
    GXLayer* soundTip_ = nullptr;
    GXSprite* shape_ = nullptr;
    GXSprite* shadow_ = nullptr;
    GXLayer* penPanel_ = nullptr;
    GXSprite* turntable_ = nullptr;
    std::array<GXSprite*, kPens> pens_{};
    std::array<engine::Node*, kPens> highlights_{};
    GXSprite* button_ = nullptr;
    GXLayer* photoLayer_ = nullptr;
    GXLayer* handOver_ = nullptr;
    std::array<GXSprite*, kPens> patterns_{};
    std::vector<GXCanvas*> canvases_;
    std::vector<engine::RenderTexture*> renders_;

    int card_ = 0;
    int chosenPen_ = 0;
    bool toolBusy_ = false;
    bool nextShown_ = false;
    int moveCounter_ = 5;
    bool penHold_ = false;
    engine::Vec2 lastFinger_;
    float hintDelay_ = 0.0f;
    bool done_ = false;
    engine::Touch touch_;
    bool ready_ = false;
};
