// The reward room: ten rewards in two rows of five, each with its level badge, and the tutorial panel.

#include "RewardRoomArt.h"

#include <cstdio>
#include <string>

#include "PlaceholderArt.h"
#include "pages/P007.h"

namespace placeholderart {

namespace {

using namespace rewardroom;
using testsupport::LayoutObject;
using testsupport::panel;

const std::string kFolder = "game/03_minigames/p007/";

std::string numbered(const char* pattern, int number) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

}  // namespace

void writeRewardRoomArt(const ArtWriter& art) {
    LayoutObject root = panel("root").size(1363, 768);
    root.child(pageBackground(art.colour()));
    for (int i = 0; i < P007::kRewardCount; ++i) {
        const std::string picture = kFolder + numbered("reward%03d.png", i + 1);
        root.child(centredSprite(numbered("%03d", i + 1), picture)
                       .position(rewardX(i), rewardY(i))
                       .child(centredSprite(numbered("lv%03d", i + 1), kFolder + "lvbadge.png").position(60, 12)));
        art.buttonPicture(picture, kRewardSide, kRewardSide);
    }
    root.child(tutorialPanel("Panel_3", 300, kFolder + "techicon.png"));
    art.layout(P007::kLayoutFile, root);
    // The page writes the level on the badge.
    art.picture(kFolder + "lvbadge.png", kBadgeWidth, kBadgeHeight, "");
    art.picture(kFolder + "techicon.png", 96, 96, "drag a reward");
}

}  // namespace placeholderart
