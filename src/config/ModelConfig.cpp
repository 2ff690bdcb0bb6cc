/*
 * Builds the table of skeleton characters and works out a character's touch size from its
 * rectangle text. InitData runs at each table lookup and returns early while the rows are valid
 * for the current language name; otherwise it copies a local array into the table. The constants
 * feed those rows, so changing one reaches all the characters that name it. touchSize works on its
 * own row alone and splits the text anew at each call.
 */
#include "config/ModelConfig.h"

#include <cstdlib>
#include <vector>

namespace {

// The negative x mirrors the bubble left to right; both axes keep full size.
constexpr const char* kBubbleScale = "{-1.0, 1.0}";
// Lies above the 100 seconds from which a bubble stays open, so the pause below has no effect
// while the rows use this value.
constexpr float kBubbleStay = 101.0f;
constexpr float kBubblePause = 8.0f;

constexpr const char* kMirraAuto = "aniHair#aniLookdown#aniLookup#aniNod#aniSalute#aniSmile#aniWow";
// Tapping plays these in this order, so reordering changes what the player sees. The list holds
// the seven automatic animations plus aniWand and two funny faces.
constexpr const char* kMirraClick =
    "aniSmile#aniHair#aniWand#aniSalute#aniWow#aniLookup#aniNod#aniLookdown#aniFunnyface002#aniFunnyface005";
// Serves the female guests for both idling and tapping, and the male guests for idling only.
constexpr const char* kGuestAuto =
    "aniSalute#aniShock#aniSmile#aniNod#aniFunnyface002#aniFunnyface004#aniFunnyface005#aniClick#aniLookdown";
// Differs from kGuestAuto by one name: aniSad takes the place of aniFunnyface002.
constexpr const char* kMaleGuestClick =
    "aniSalute#aniShock#aniSmile#aniNod#aniFunnyface004#aniFunnyface005#aniSad#aniClick#aniLookdown";
constexpr const char* kQuenbyAnimations = "aniNod#aniSalute#aniSmile#aniClick#aniShock";
constexpr const char* kTansyAnimations = "aniSalute#aniShock#aniSmile#aniNod#aniSad#aniClick#aniLookdown";
constexpr const char* kPetAuto = "aniClick#aniHungry";
constexpr const char* kPetClick = "aniClick#aniHungry#aniWalk";
// The walking characters have nothing but the idle animation to play, both by themselves and when
// tapped.
constexpr const char* kWalkAnimations = "aniIdle";

// Gives one part more than there are commas and keeps empty parts, so an empty text yields one
// empty part. "0,0,180,730" becomes "0", "0", "180" and "730"; spaces are not trimmed.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    // start moves past each comma before the next search; otherwise the same comma would be found
    // again and the loop would not end.
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    // No comma ends the last part, so the loop misses it; without this line the height would be
    // lost.
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

void ModelConfig::InitData() {
    using Table = ConfigDataTemplate<ModelConfig>;
    if (!Table::needsBuild()) return;
    // Values match fields by position, and many neighbours are both text, so swapping two compiles
    // without complaint. The fguest rows share one skeleton file and differ by skin, as do the
    // mguest rows. Rows ending in "_w" use separate walking skeletons, start with aniWalk and
    // leave the heart at the origin. mirra and the pets have no such row, so looking up "mirra_w"
    // gives null.
    const ModelConfig rows[] = {
        {"mirra", false, "game/01_common/ui/mirra.png", "game/skeleton/p001/mirra", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 450}", "{82, 638}", "{0,400}", kBubbleStay, kBubblePause, kMirraAuto, kMirraClick, "0,0,180,730"},
        {"fguest_a", false, "game/01_common/ui/OrlaVennick.png", "game/skeleton/p002/fguest/fguest", "fguesta", "aniIdle", "aniIdle", kBubbleScale, "{0, 470}", "{143, 606}", "{0,410}", kBubbleStay, kBubblePause, kGuestAuto, kGuestAuto, "0,0,180,730"},
        {"fguest_b", false, "game/01_common/ui/TiraQuennel.png", "game/skeleton/p002/fguest/fguest", "fguestb", "aniIdle", "aniIdle", kBubbleScale, "{0, 470}", "{143, 606}", "{0,400}", kBubbleStay, kBubblePause, kGuestAuto, kGuestAuto, "0,0,180,730"},
        {"fguest_c", false, "game/01_common/ui/PennaLoriske.png", "game/skeleton/p002/fguest/fguest", "fguestc", "aniIdle", "aniIdle", kBubbleScale, "{0, 470}", "{143, 606}", "{0,400}", kBubbleStay, kBubblePause, kGuestAuto, kGuestAuto, "0,0,180,730"},
        {"mguest_a", false, "game/01_common/ui/DarvoKestel.png", "game/skeleton/p002/mguest/mguest", "mguesta", "aniIdle", "aniIdle", kBubbleScale, "{0, 500}", "{143, 606}", "{0,430}", kBubbleStay, kBubblePause, kGuestAuto, kMaleGuestClick, "0,0,180,730"},
        {"mguest_b", false, "game/01_common/ui/BrennoUldaway.png", "game/skeleton/p002/mguest/mguest", "mguestb", "aniIdle", "aniIdle", kBubbleScale, "{0, 500}", "{143, 606}", "{0,430}", kBubbleStay, kBubblePause, kGuestAuto, kMaleGuestClick, "0,0,180,730"},
        {"quenby", false, "game/01_common/ui/Quenby.png", "game/skeleton/p002/quenby/quenby", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 530}", "{143, 606}", "{0,420}", kBubbleStay, kBubblePause, kQuenbyAnimations, kQuenbyAnimations, "0,0,180,790"},
        {"tansy", false, "game/02_common/ui/Tansy.png", "game/skeleton/p002/tansy/tansy", "01", "aniIdle", "aniIdle", kBubbleScale, "{0, 510}", "{143, 606}", "{0,450}", kBubbleStay, kBubblePause, kTansyAnimations, kTansyAnimations, "0,0,180,790"},
        {"fox", true, "", "game/skeleton/pet/pet001/pet001", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-190,-6,330,390"},
        {"kaola", true, "", "game/skeleton/pet/pet002/pet002", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-170,-6,330,390"},
        {"deer", true, "", "game/skeleton/pet/pet003/pet003", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-150,-6,300,400"},
        {"pig", true, "", "game/skeleton/pet/pet004/pet004", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-155,-6,300,420"},
        {"rabbit", true, "", "game/skeleton/pet/pet005/pet005", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-140,-10,270,330"},
        {"cat", true, "", "game/skeleton/pet/pet006/pet006", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-150,-6,300,390"},
        {"lion", true, "", "game/skeleton/pet/pet007/pet007", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-170,-6,340,390"},
        {"dog", true, "", "game/skeleton/pet/pet008/pet008", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-130,-6,290,390"},
        {"redrabbit", true, "", "game/skeleton/pet/pet009/pet009", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-140,-10,270,370"},
        {"squirrel", true, "", "game/skeleton/pet/pet010/pet010", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-140,-10,280,370"},
        {"white", true, "", "game/skeleton/pet/pet011/pet011", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-145,-6,330,400"},
        {"purple", true, "", "game/skeleton/pet/pet012/pet012", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-130,-15,320,400"},
        {"yellow", true, "", "game/skeleton/pet/pet013/pet013", "", "aniIdle", "aniIdle", kBubbleScale, "{0, 110}", "{90, 350}", "{0,110}", kBubbleStay, kBubblePause, kPetAuto, kPetClick, "-130,-15,320,400"},
        {"fguest_a_w", false, "game/01_common/ui/OrlaVennick.png", "game/skeleton/npc_walk/fguestwalk/fguestwalk", "a", "aniIdle", "aniWalk", kBubbleScale, "", "{143, 606}", "{0,400}", kBubbleStay, kBubblePause, kWalkAnimations, kWalkAnimations, "0,0,180,730"},
        {"fguest_b_w", false, "game/01_common/ui/TiraQuennel.png", "game/skeleton/npc_walk/fguestwalk/fguestwalk", "b", "aniIdle", "aniWalk", kBubbleScale, "", "{143, 606}", "{0,400}", kBubbleStay, kBubblePause, kWalkAnimations, kWalkAnimations, "0,0,180,730"},
        {"fguest_c_w", false, "game/01_common/ui/PennaLoriske.png", "game/skeleton/npc_walk/fguestwalk/fguestwalk", "c", "aniIdle", "aniWalk", kBubbleScale, "", "{143, 606}", "{0,400}", kBubbleStay, kBubblePause, kWalkAnimations, kWalkAnimations, "0,0,180,730"},
        {"mguest_a_w", false, "game/01_common/ui/DarvoKestel.png", "game/skeleton/npc_walk/mguestwalk/mguestwalk", "a", "aniIdle", "aniWalk", kBubbleScale, "", "{143, 606}", "{0,400}", kBubbleStay, kBubblePause, kWalkAnimations, kWalkAnimations, "0,0,180,730"},
        {"mguest_b_w", false, "game/01_common/ui/BrennoUldaway.png", "game/skeleton/npc_walk/mguestwalk/mguestwalk", "b", "aniIdle", "aniWalk", kBubbleScale, "", "{143, 606}", "{0,400}", kBubbleStay, kBubblePause, kWalkAnimations, kWalkAnimations, "0,0,180,730"},
        {"quenby_w", false, "game/01_common/ui/Quenby.png", "game/skeleton/npc_walk/quenbywalk/quenbywalk", "default", "aniIdle", "aniWalk", kBubbleScale, "", "{143, 606}", "{0,400}", kBubbleStay, kBubblePause, kWalkAnimations, kWalkAnimations, "0,0,180,790"},
        {"tansy_w", false, "game/02_common/ui/Tansy.png", "game/skeleton/npc_walk/tansywalk/tansywalk", "default", "aniIdle", "aniWalk", kBubbleScale, "", "{143, 606}", "{0,400}", kBubbleStay, kBubblePause, kWalkAnimations, kWalkAnimations, "0,0,180,790"},
    };
    // add takes its row by value, so the table owns copies that outlive the local array.
    for (const ModelConfig& row : rows) Table::add(row);
}

// The fox's "-190,-6,330,390" gives 330 by 390; its x and y are dropped.
engine::Size ModelConfig::touchSize() const {
    const std::vector<std::string> parts = splitAtCommas(touchRect);
    // Both too few and too many parts end here: "0,0,180" has three and "0,0,180,730," has five,
    // so each gives 300 by 600.
    if (parts.size() != 4) return kDefaultTouchSize;
    // strtof gives 0 for a part that is not a number, so four unreadable parts yield a size of 0
    // by 0 and not the default.
    return {std::strtof(parts[2].c_str(), nullptr), std::strtof(parts[3].c_str(), nullptr)};
}
