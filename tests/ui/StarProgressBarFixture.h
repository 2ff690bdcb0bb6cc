#pragma once
// The star bar's part of "game/json/sroll_double.json" and its pictures, particle and sounds, for the bar's
// own tests and for pages that carry one.

#include <string>
#include <vector>

#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "support/SoundLog.h"
#include "support/TestApp.h"
#include "ui/StarProgressBar.h"

namespace starbartest {

/// Size of the layer "star_progress_layer".
constexpr float kBarWidth = 60.0f;
constexpr float kBarHeight = 400.0f;
/// The sounds the bar plays.
inline const std::vector<std::string> kBarSounds = {"Common:011", "Common:007", "Common:002"};

/// "star_progress_layer": the frame "progress_bar", the fill "progress_bar_s" and the stars "star001".."star003"
/// at y 100, 220 and 340.
inline testsupport::LayoutObject starProgressLayer() {
    testsupport::LayoutObject layer = testsupport::panel(StarProgressBar::kContentLayerName).size(kBarWidth, kBarHeight);
    layer.child(testsupport::sprite("progress_bar", "pics/bar.png").position(30, 200));
    layer.child(testsupport::sprite("progress_bar_s", "pics/bar_s.png").position(10, 200));
    for (int i = 1; i <= StarProgressBar::kStarCount; ++i)
        layer.child(testsupport::sprite("star00" + std::to_string(i), "pics/star.png")
                        .position(30, 100 + 120 * (i - 1)));
    return layer;
}

inline void writePicture(const testsupport::TestApp& app, const std::string& file, int width, int height) {
    app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 240, 200, 40, 255)));
}

/// The pictures, the star particle and the sounds of the bar.
inline void writeStarBarAssets(const testsupport::TestApp& app) {
    writePicture(app, "pics/bar.png", 40, 400);
    writePicture(app, "pics/bar_s.png", 20, 380);
    writePicture(app, "pics/star.png", 32, 32);
    writePicture(app, StarProgressBar::kSlotPicture, 32, 32);
    testsupport::writeEmitterDot(app);
    testsupport::writeEmitter(app, StarProgressBar::kStarParticle);
    testsupport::writeSounds(app, kBarSounds, 0.2);
}

}  // namespace starbartest
