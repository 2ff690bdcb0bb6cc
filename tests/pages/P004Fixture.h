#pragma once
// The photo album on the generated stand-ins (with the shell, the characters, the sounds and the pickers'
// pictures), photos in a temporary folder of the test's own, and a running game with a test Java side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlbumArt.h"
#include "base/Geometry.h"
#include "java/TestJavaHost.h"
#include "pages/P004.h"
#include "support/TempDir.h"
#include "ui/ScrollBaseLayerFixture.h"

namespace p004test {

namespace art = placeholderart::album;

/// Where the book's pages lie in the world: their space is not the world's.
const engine::Vec2 kBookOffset(art::kBookX, art::kBookY);
/// The sticker area of every page in the world.
const engine::Rect kStickerAreaInWorld(art::kBookX + art::kStickerAreaX, art::kBookY + art::kStickerAreaY,
                                       art::kStickerAreaWidth, art::kStickerAreaHeight);
constexpr float kFrameLayoutScale = static_cast<float>(art::kFrameLayoutScale);
constexpr float kPhotoBoxWidth = art::kPhotoBoxWidth;
constexpr float kPhotoBoxHeight = art::kPhotoBoxHeight;
/// The photos the tests take are 100 x 50.
constexpr int kPhotoWidth = 100;
constexpr int kPhotoHeight = 50;
/// The tutorial's voice `setTutorialVoice` writes.
constexpr double kTutorialVoiceSeconds = 2.0;
/// From the entry to the first page settled (no tutorial): 1.5 s, the opening, 0.25 s, and some frames.
constexpr float kToFirstPage = 1.5f + art::kOpenSeconds + 0.35f;
/// A turn from the tab tap until taps count again.
constexpr float kTurnTime = art::kTurnSeconds + 0.35f;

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
    /// Writes the page's sticker file (pages 1..3) with `count` copies of sticker 1 inside the area, the
    /// i-th at `savedStickerPlace(i)`.
    void writeStickers(int page, int count) const;
    /// The world place of the i-th sticker `writeStickers` writes: rows of 20 from near the area's corner.
    static engine::Vec2 savedStickerPlace(int i);
    /// Gives the tutorial a voice of kTutorialVoiceSeconds, or takes its voice away.
    void setTutorialVoice(bool withVoice) const;
    /// Seconds of the opening "aniStart" of the heroine's idea bubble, for which a tutorial without voice waits.
    static float bubbleOpeningSeconds();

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
