#pragma once
// The photo album on a small book: the album layout (tutorial panel, book and page-turn skeletons, three book
// pages with four frames and a sticker area each, tabs), the sample pictures, the sticker picker's layout and
// pictures, the lesson mask, particles and sounds, photos in a temporary folder of the test's own, and a
// running game with a test Java side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "java/TestJavaHost.h"
#include "pages/P004.h"
#include "support/TempDir.h"
#include "ui/ScrollBaseLayerFixture.h"

namespace p004test {

/// The book layer lies this far right of the world's origin, so that book space is not world space.
const engine::Vec2 kBookOffset(100, 0);
/// Every page's sticker area in its page: (300, 20) .. (800, 200); in the world 100 further right.
const engine::Rect kStickerArea(300, 20, 500, 180);
/// The sticker area of every page in the world.
const engine::Rect kStickerAreaInWorld(kStickerArea.origin + kBookOffset, kStickerArea.size);
/// The frames' layout scale, which the fill of the photo box keeps.
constexpr float kFrameLayoutScale = 0.5f;
/// Sample 1 is 277 x 200 points, sample 2 554 x 419; photos 100 x 50.
constexpr int kPhotoWidth = 100;
constexpr int kPhotoHeight = 50;
/// Lengths of "aniOpen" and "aniIdle" of the book skeleton.
constexpr float kOpenSeconds = 1.0f;
constexpr float kTurnSeconds = 0.5f;
/// From the entry to the first page settled (no tutorial): 1.5 s, the opening, 0.25 s, and some frames.
constexpr float kToFirstPage = 1.5f + kOpenSeconds + 0.35f;
/// A turn from the tab tap until taps count again.
constexpr float kTurnTime = kTurnSeconds + 0.35f;

/// The album layout; `without` names an object left out ("book_layer", or a frame "save%03d" of every page).
std::string albumLayout(const std::string& without = "");

class P004Test : public pickertest::PickerTest {
protected:
    P004Test();
    ~P004Test() override;

    /// A new album from the registry in a new running scene, its transition finished. With `tutorialRun` the
    /// talking tutorial counts as run, without `lessonDue` the sticker lesson as done.
    P004* enter(bool tutorialRun = true, bool lessonDue = false);
    /// `enter`, then the book opened and page 1 settled.
    P004* enterOpen(bool lessonDue = false);

    /// Writes a photo (one colour) into the slot's file in the temporary folder.
    void writePhoto(int slot, uint8_t red = 200) const;
    /// Writes the page's sticker file (pages 1..3) with `count` copies of sticker 1 inside the area.
    void writeStickers(int page, int count) const;
    /// Writes the heroine, so that the overlay can be made, and when asked the tutorial's voice of 2 s.
    void writeTutorialArt(bool withVoice) const;

    /// The page's HUD button of the picture: "game/03_minigames/p004/paster.png" or "button/camera.png".
    GXSprite* hudButton(const std::string& picture) const;
    /// Whether the HUD button is shown at its place.
    static bool isShownAtRest(GXSprite* button);
    /// Waits for the sticker button after the book has opened, taps it and lets the picker slide in
    /// and show its length.
    void openPicker();
    /// Taps the page's tab and lets the turn end.
    void turnTo(int page);
    /// Sparkles standing on the frame (particles at its place in its parent).
    static int sparklesOn(const engine::Node* frame);
    /// Starts of any file of the sound key since the last clear.
    static int plays(const std::string& key);
    /// The picker item's icon (1..10).
    GXSprite* pickerIcon(int item) const;
    /// Drags picker item 1 out and drops its copy at the world point.
    void dragStickerTo(const engine::Vec2& world);

    testsupport::TempDir temporaryFolder;
    engine::TestJavaHost host;
    P004* page = nullptr;
};

}  // namespace p004test
