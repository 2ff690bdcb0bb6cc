#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "base/Geometry.h"

namespace engine {
class Image;
class Node;
class ParticleSystemQuad;
class Touch;
}  // namespace engine
class GameTech;
class GXSprite;

/// The wash-dishes game (game number 6): a guest's hand brings three dishes one after the other; the player
/// scrubs each with the cleaning tool until bubbles cover most of it (counted on an 8 x 8 grid of the dish's
/// opaque cells), the tap rinses it and the hand takes it back. Stars 1 and 2 light after the first and the
/// third dish; then the set-the-table game (25) follows. Main thread only.
class P006 : public PBase {
public:
    static constexpr const char* kLayoutFile = "game/json/p006_wash.json";
    /// Cells of the scrub grid along each side; a cell is -1 (not the dish), 0 (untouched) or scrubs so far.
    static constexpr int kGridSide = 8;
    static constexpr int kCellCount = kGridSide * kGridSide;
    /// A dish is clean once at most this many of its cells are untouched.
    static constexpr int kMostUntouchedWhenClean = 18;
    /// Dishes of one visit.
    static constexpr int kDishesPerVisit = 3;

    /// The guest of the next visit: true, the dark-skinned guest (6) with the dark hand; false, guest 5 with
    /// the light hand. True at start; inverted each time the page exits, so the set-the-table page that follows
    /// reads it inverted.
    static bool _isBlackPrincess;
    /// The guest's hand pictures.
    static constexpr const char* kDarkHand = "game/03_minigames/p006/handblack.png";
    static constexpr const char* kLightHand = "game/03_minigames/p006/handwhite.png";
    /// Puts the guest flag back to its start value.
    static void resetForTesting();

    /// The registry's factory: the page, autoreleased and initialised (the data pointer is not used); null
    /// when its layout or a node it works with is missing.
    static engine::Node* createSceneNode(void* data);

    ~P006() override;

    /// 6.
    GameNumber getGameNumber() const override;
    /// The page base's furniture and the layout; false (logged) when the layout or one of its nodes is missing.
    bool init() override;
    /// The page base's layout, then the overlay, hand, tool, sink dish, stain, tap and particles wired.
    void initSceneJson(const std::string& file) override;
    /// The page base's entry, the star bar after 1.0 s and the guest's introduction after 1.5 s; the first
    /// dish comes once the guest has spoken (or at once when the voice cannot play).
    void onEnterTransitionDidFinish() override;
    /// The page base's exit, then the guest flag inverted.
    void onExit() override;

    /// The next dish: a random stain and dish picture, its grid, and the hand laying it on the sink.
    void beginGame();
    /// Renders the sink dish and fills the grid from its alpha; every cell 0 (logged) when it cannot render.
    void initBubble();
    /// The tool glides in from the right and floats, then the hint.
    void cleanShow();
    /// The finger drags from the tool to the dish and the tool pulses, until the tool is first touched.
    void hint();
    /// One scrub at the touch: a bubble on an untouched or scrubbed cell far enough from the last bubble.
    /// Whether the dish is clean now.
    bool addBubble(engine::Touch* touch);

    // The tool's touch handlers.
    bool cleanTouch(GXTouchEvent* event);
    bool cleanMove(GXTouchEvent* event);
    void cleanEnded(GXTouchEvent* event);

    // ---- state ----

    GameTech* getTutorialOverlay() const { return tutorialOverlay; }
    GXSprite* getHand() const { return hand; }
    engine::Node* getHandDish() const { return handDish; }
    GXSprite* getCleanTool() const { return cleanTool; }
    const engine::Vec2& getCleanToolHome() const { return cleanToolHome; }
    const engine::Vec2& getCleanToolAway() const { return cleanToolAway; }
    GXSprite* getSinkDish() const { return sinkDish; }
    GXSprite* getStainLayer() const { return stainLayer; }
    GXSprite* getTapOpen() const { return tapOpen; }
    const std::vector<int>& getScrubGrid() const { return scrubGrid; }
    const engine::Vec2& getLastBubblePos() const { return lastBubblePos; }
    int getWashedCount() const { return washedCount; }
    bool getScrubStarted() const { return scrubStarted; }
    bool getHintShown() const { return hintShown; }

private:
    /// The hand moves the carried dish onto the sink dish and back; `atSink` runs at the sink.
    void handToSinkAndBack(const std::function<void()>& atSink, const std::function<void()>& back);
    /// The dish is clean: the tool leaves and the rinse runs.
    void finishDish();
    /// 5 s after the rinse began: the count, the stars, and the next dish or the set-the-table game.
    void afterRinse();
    /// The cell index of a point in the sink dish's space, the column clamped to the grid; -1 for a row past it.
    int cellAt(const engine::Vec2& point) const;
    void lightStars(int stars);

    GameTech* tutorialOverlay = nullptr;
    GXSprite* hand = nullptr;
    engine::Node* handDish = nullptr;
    GXSprite* handStain = nullptr;
    GXSprite* cleanTool = nullptr;
    engine::Vec2 cleanToolHome;
    engine::Vec2 cleanToolAway;
    engine::ParticleSystemQuad* cleanFoam = nullptr;
    GXSprite* sinkDish = nullptr;
    GXSprite* stainLayer = nullptr;
    engine::Vec2 stainHome;
    engine::ParticleSystemQuad* waterParticle = nullptr;
    GXSprite* tapOff = nullptr;
    GXSprite* tapOpen = nullptr;
    engine::Image* dishImage = nullptr;
    std::vector<int> scrubGrid;
    int bubbleZ = 1000;
    engine::Vec2 lastBubblePos{-100.0f, -100.0f};
    int washedCount = 0;
    bool scrubStarted = false;
    bool hintShown = false;
    bool dishDoneInTouch = false;
};
