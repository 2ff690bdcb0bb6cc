/*
 * Writes the assets the guest-need tests run on and finds the overlay's parts in the node tree.
 * SetUp lets the base class go first, then writes the talkers, the fox, the cook picture and the
 * full layout, so they exist before addOverlay creates an overlay. Tests may call writeLayout or
 * writeVoice again to change what later overlays and sounds find.
 */
#include "characters/MainGuestNeedFixture.h"

#include "audio/SoundTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"
#include "framework/GXLayerJson.h"
#include "framework/GXUtilsNumberText.h"
#include "support/LayoutWriter.h"
#include "support/SoundFixtures.h"
#include "ui/TRModalDialogEx.h"

namespace guestneedtest {

namespace {

using testsupport::LayoutObject;

// Both placeholders name this one skeleton; the tests use only their name and position.
constexpr const char* kPlaceholderSkeleton = "game/skeleton/common/air/air.json";

LayoutObject placeholder(const std::string& name, const engine::Vec2& place) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", kPlaceholderSkeleton).position(place.x, place.y);
}

/// The first node of the class in the tree below the node, depth first.
template <typename T>
T* findBelow(engine::Node* node) {
    // Each child is tested before its own subtree, and the start node itself is not tested. Null
    // means the whole subtree holds no such node.
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
        if (T* found = findBelow<T>(child)) return found;
    }
    return nullptr;
}

// The name must be a row of the model table, since the result is dereferenced. Skin, file and
// animation names come from that row.
void writeTalker(const testsupport::TestApp& app, const std::string& name) {
    const ModelConfig& row = *ConfigDataTemplate<ModelConfig>::find(name);
    modeltest::SkeletonWriter()
        .page(name + ".png")
        .region("body", modeltest::kBlue)
        .attachment("body", "body", "body", 0, 395, 180, 790)
        .attachment("face", "face", "body", 0, 600, 60, 60, row.skinName)
        .animation("aniIdle", 2.0f)
        .animation("aniTalk", 1.0f)
        .animations(row.autoAnimations, 1.0f)
        .animations(row.clickAnimations, 1.0f)
        .write(app, row.skeletonFile);
}

}  // namespace

void GuestNeedScene::SetUp() {
    ModelScene::SetUp();
    writeTalker(app, "quenby");
    writeTalker(app, "tansy");
    modeltest::writeFox(app);
    modeltest::writePicture(app, "pics/cook.png", modeltest::kGreen, 64);
    writeLayout();
}

// Leaving out "guestpop" also drops the icon, title and cook button, as they are its children.
void GuestNeedScene::writeLayout(const std::string& without) {
    LayoutObject bubble = testsupport::panel("guestpop");
    if (without != "icon") bubble.child(testsupport::sprite("icon").position(700, 500));
    if (without != "title003") bubble.child(testsupport::text("title003", "?").position(700, 600));
    if (without != "cook") bubble.child(testsupport::sprite("cook", "pics/cook.png").position(kCookPlace.x, kCookPlace.y));
    LayoutObject root = testsupport::panel("root");
    root.size(testsupport::TestApp::kDesignWidth, testsupport::TestApp::kDesignHeight);
    if (without != "modeleat002") root.child(placeholder("modeleat002", kPersonPlace));
    if (without != "pet") root.child(placeholder("pet", kPetPlace));
    if (without != "guestpop") root.child(bubble);
    app.writeAsset("game/json/main_guestneed.json", testsupport::layoutFile(root));
}

void GuestNeedScene::writeVoice(const std::string& key, double seconds) const {
    std::vector<std::string> files;
    // One key can list several files separated by ':'; each gets a tone of the same length.
    gxtext::splitAt(ConfigDataTemplate<SoundTemplate>::find(key)->files, ':', files);
    for (const std::string& file : files) app.writeAsset(file, testsupport::wavBytes(seconds));
}

MainGuestNeed* GuestNeedScene::addOverlay(int character, GameNumber page) {
    MainGuestNeed* overlay = MainGuestNeed::create(character, page);
    // A failed create adds nothing to the scene, and the null goes back to the caller to check.
    if (overlay) scene->addChild(overlay);
    return overlay;
}

GXLayerJson* GuestNeedScene::layoutOf(MainGuestNeed* overlay) { return findBelow<GXLayerJson>(overlay); }

Model* GuestNeedScene::characterOf(MainGuestNeed* overlay) { return findBelow<Model>(overlay); }

TRModalDialogEx* GuestNeedScene::dialogOf(MainGuestNeed* overlay) { return findBelow<TRModalDialogEx>(overlay); }

// Takes only a direct child at z order -1, so a colour layer deeper in the tree, or at another
// order, is not mistaken for the dim.
engine::LayerColor* GuestNeedScene::dimOf(MainGuestNeed* overlay) {
    for (engine::Node* child : overlay->getChildren())
        if (child->getLocalZOrder() == -1)
            if (auto* dim = dynamic_cast<engine::LayerColor*>(child)) return dim;
    return nullptr;
}

}  // namespace guestneedtest
