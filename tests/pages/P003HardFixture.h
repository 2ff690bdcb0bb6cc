#pragma once
// The hard find-the-difference game on the easy game's page, on the generator's stand-ins: five planes of 11,
// 10, 13, 13 and 11 prepared differences in "quyu" under a 1000 x 400 mask whose box spans (180, 100) ..
// (1180, 500) on screen, so the hint band 36 < y < 436 of "quyu" is the mask's height.

#include "FindDifferenceHardArt.h"
#include "P003EasyFixture.h"
#include "pages/P003Hard.h"

namespace p003test {

/// The plane number's suffix of plane i: "001" .. "005".
inline std::string planeSuffix(int i) { return std::string(i + 1 < 10 ? "00" : "0") + std::to_string(i + 1); }

/// The hard game's art (and the chooser's) beside the easy game's.
inline void writeHardArt(const testsupport::TestApp& app) {
    placeholderart::writePages(app.assetsPath(), {"finddifference-hard"});
    testsupport::writeSounds(app, {"P003:014", "P003:015"}, 0.2);
}

class P003HardTest : public P003EasyTest {
protected:
    P003HardTest() { writeHardArt(app); }

    /// The page with a new hidden hard game in a running scene, hearts set first.
    P003Hard* enterHard(int hearts = 0) {
        hard = P003Hard::create();
        return enterPageWith(hard, hearts) ? hard : nullptr;
    }
    P003Hard* startHard(int hearts = 0) {
        if (!enterHard(hearts)) return nullptr;
        startClock(hard);
        return hard;
    }

    /// The world centre of a touch area wherever its plane stands now.
    static engine::Vec2 centreOf(const GXLayer* area) {
        return area->getParent()->convertToWorldSpace(area->getPosition() + engine::Vec2(kArea / 2, kArea / 2));
    }
    /// The differences of the plane in play, in layout order.
    std::vector<int> inPlay(int plane) const {
        std::vector<int> ks;
        for (int k = 0; k < hard->getDifferenceCount(plane); ++k)
            if (hard->getTouchArea(plane, k)->isEnabled()) ks.push_back(k);
        return ks;
    }
    /// Finds the first n differences in play, plane by plane, through `clickLayer`.
    void find(int n) {
        for (int plane = 0; plane < P003Hard::kPlaneCount; ++plane)
            for (int k : inPlay(plane)) {
                if (n-- == 0) return;
                hard->clickLayer(hard->getTouchArea(plane, k));
            }
    }
    /// Runs the conveyor by the frames without drawing them.
    void convey(int frames) {
        for (int i = 0; i < frames; ++i) hard->update(1.0f / 60);
    }
    std::vector<float> planeYs() const {
        std::vector<float> ys;
        for (int i = 0; i < P003Hard::kPlaneCount; ++i) ys.push_back(hard->getPlane(i)->getPositionY());
        return ys;
    }

    P003Hard* hard = nullptr;
};

}  // namespace p003test
