#pragma once
// The guest-need overlay's layout, a talking guest and a running scene.

#include <string>

#include "characters/MainGuestNeed.h"
#include "characters/ModelFixture.h"
#include "engine/Layer.h"

class GXLayerJson;

namespace guestneedtest {

/// Where the layout puts the people's and the pets' placeholder, in world points.
const engine::Vec2 kPersonPlace(400, 150);
const engine::Vec2 kPetPlace(900, 150);
/// Where the cook button stands, and a point of the window the layout leaves empty.
const engine::Vec2 kCookPlace(700, 300);
const engine::Vec2 kEmptyPlace(1200, 700);

/// A running scene with the overlay's layout, the think bubble, the talking guests Quenby (4) and Tansy (7)
/// ("aniTalk" 1 s) and the fox (8) written.
class GuestNeedScene : public modeltest::ModelScene {
protected:
    void SetUp() override;
    /// Writes the sound files of the key as tones of that length.
    void writeVoice(const std::string& key, double seconds) const;
    /// Writes the layout, leaving out the node of that name ("" leaves out nothing).
    void writeLayout(const std::string& without = "");
    /// The overlay added to the scene, visible; null when it cannot be made.
    MainGuestNeed* addOverlay(int character, GameNumber page = GAME_ICE_CREAM);
    /// The overlay's layout, character, order dialog and dim layer.
    static GXLayerJson* layoutOf(MainGuestNeed* overlay);
    static Model* characterOf(MainGuestNeed* overlay);
    static TRModalDialogEx* dialogOf(MainGuestNeed* overlay);
    static engine::LayerColor* dimOf(MainGuestNeed* overlay);
};

}  // namespace guestneedtest
