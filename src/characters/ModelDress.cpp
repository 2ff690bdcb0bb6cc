// The dress: skins and slot pictures by category, and the dress file.

#include "characters/Model.h"

#include <string>
#include <utility>

#include "base/Log.h"
#include "config/DressConfig.h"
#include "config/ScrollCategoryConfig.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "skeleton/SkeletonData.h"
#include "state/HVUtils.h"

namespace {

/// A category whose skin prefix is longer than this switches skins rather than slot pictures.
constexpr size_t kSkinPrefixMinimum = 2;
constexpr const char* kNoPicture = "base/none.png";
constexpr const char* kSlotPixelFormat = "RGBA8888";

// The prefix is compared with the start of the character name, so walking variants are covered
// too.
struct TakeOffs {
    const char* modelPrefix;
    std::vector<const char*> categories;
};

// Guests' categories taken off before a saved dress is applied.
const TakeOffs kGuestTakeOffs[] = {
    {"fguest", {"fguest_crown", "fguest_mask", "fguest_socks"}},
    {"mguest", {"mguest_crown", "mguest_mask"}},
};

/// The heroine's categories that always hold an item, with their default: without one she is drawn without
/// hair or without a dress.
const std::pair<const char*, int> kHeroineDefaults[] = {{"mirra_hair", 1}, {"mirra_dress", 1}};

/// Whether the heroine has the item of an always-worn category: 1 up to the picker's last item of it.
bool isWearable(const std::string& category, int item) {
    const ScrollCategoryConfig* picker = ConfigDataTemplate<ScrollCategoryConfig>::find(category);
    // With a picker of 12 items, 1 to 12 pass while 0 and 13 fail. Without a picker row there is
    // no upper limit.
    return item >= 1 && (!picker || item <= picker->itemCountValue());
}

bool isMaleGuest(const std::string& name) { return name == "mguest_a" || name == "mguest_b"; }

/// The last "_"-separated piece of the category ("mirra_dress" -> "dress").
std::string lastPart(const std::string& category) {
    const size_t underscore = category.rfind('_');
    // A category without an underscore is its own last part.
    return underscore == std::string::npos ? category : category.substr(underscore + 1);
}

}  // namespace

std::string Model::dressFilePath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + "dress_" + modelName_ + ".plist";
}

// Three outcomes: a readable file is applied and gaps are filled with defaults, while an empty or
// missing file, or useSavedDress being false, leads to the default dress. Nothing is written back
// to the file here.
void Model::dressAtCreation(bool useSavedDress) {
    const std::string path = dressFilePath();
    if (useSavedDress && engine::FileUtils::getInstance()->isFileExist(path)) {
        const engine::ValueMap saved = engine::FileUtils::getInstance()->getValueMapFromFile(path);
        if (!saved.empty()) {
            refreshWithDataMap(saved);
            // Has to follow the refresh, since it judges by the items that the refresh has
            // recorded in dressData_.
            const std::string dressed = wearDefaultsWhereMissing();
            if (!dressed.empty())
                engine::log("Model: dress file of \"%s\" gives no item to wear for %s; the default is worn",
                            modelName_.c_str(), dressed.c_str());
            return;
        }
        // An unreadable file would leave the heroine without hair: it counts as none.
        engine::log("Model: dress file of \"%s\" holds no dress; the default dress is shown", modelName_.c_str());
    }
    showWithDefaultConfig(false);
}

void Model::changeDressUp(const std::string& category, int item, bool save) {
    // A dress can be swapped but not taken off: item 0 for "mirra_dress" is ignored, while other
    // categories accept 0.
    if (GXUtils::endWith(category, "dress") && item < 1) return;
    const DressConfig* row = ConfigDataTemplate<DressConfig>::find(category);
    if (!row) return;
    const DressConfig part = *row;
    lastDressCategory_ = category;

    if (part.skinPrefix.size() > kSkinPrefixMinimum) {
        // A skin already selected is not set again. When the skeleton lacks the wanted skin, the
        // method leaves before recording, so dressData_ keeps the item that is really worn.
        if (item != getCategorySelectedIndex(category) && !changeSkin(category, part.skinPrefix, item)) return;
    } else {
        changeDressItem(category, item);
    }
    dressData_.set(category, engine::Value(item));
    // Callers that apply many items pass false, which spares a file write for each one.
    if (save) saveDataToFile();
    // Lets the engine release textures that the change has left unused.
    engine::Director::getInstance()->purgeCachedData();
}

bool Model::changeSkin(const std::string& category, const std::string& skinPrefix, int item) {
    // The item is padded to two digits: a prefix "hair_" with item 3 asks for the skin "hair_03".
    const std::string skin = skinPrefix + gxtext::padded(item, 2);
    // Clearing the skin for one the skeleton lacks would leave the character without it.
    if (!skeleton_->getSkeletonData() || !skeleton_->getSkeletonData()->findSkin(skin)) {
        engine::log("Model: \"%s\" has no skin \"%s\"; the skin is kept", modelName_.c_str(), skin.c_str());
        return false;
    }
    skeleton_->setSkin("");
    skeleton_->setToSetupPose();
    skeleton_->setSkin(skin);
    // A copy is needed: refreshWithDataMap ends in changeDressUp, which writes to dressData_ while
    // the map passed in is being walked. The category being changed is taken out so that its old
    // item is not applied again.
    engine::ValueMap others = dressData_;
    others.erase(category);
    refreshWithDataMap(others);
    // The refresh has run changeDressUp for other categories, each overwriting this member, so it
    // is set back to the one the caller asked for.
    lastDressCategory_ = category;
    return true;
}

void Model::changeDressItem(const std::string& category, int item) {
    const DressConfig* row = ConfigDataTemplate<DressConfig>::find(category);
    if (!row) return;
    const std::vector<std::string> slots = HVUtils::split(row->slotNames, "#");
    const bool severalSlots = slots.size() > 1;
    for (const std::string& slot : slots) {
        std::string file = getSlotFile(category, slot, item, severalSlots);
        // A reference into the map, so the assignment at the end of the loop updates the
        // remembered file of this slot.
        std::string& shown = slotFiles_[slot];
        if (file == shown) continue;
        // Swapping the texture of the slot's own attachment comes first. If that fails, the whole
        // slot gets a picture instead, with the empty one replacing a missing file.
        if (!skeleton_->setSlotAttachmentTexture(slot, getSlotAttchmentName(category, slot, false), file)) {
            if (!GXUtils::fileExists(file)) file = kNoPicture;
            skeleton_->setSlotTexture(slot, file, kSlotPixelFormat, false);
        }
        // Remembers what was really shown. If the empty picture stood in, a later call for the
        // missing file does not match it and tries again.
        shown = file;
    }
}

// Guests first lose the listed categories, then get what the map holds: a saved crown 2 goes from
// 0 back to 2, and one without an entry stays at 0. Do not pass dressData_ itself, because
// changeDressUp writes to it during the loop.
void Model::refreshWithDataMap(const engine::ValueMap& dress) {
    for (const TakeOffs& takeOffs : kGuestTakeOffs) {
        if (!GXUtils::startWith(modelName_, takeOffs.modelPrefix)) continue;
        for (const char* category : takeOffs.categories) changeDressUp(category, 0, false);
    }
    for (const auto& entry : dress) changeDressUp(entry.first, entry.second.asInt(), false);
}

void Model::showWithDefaultConfig(bool /*unused*/) {
    // Other characters have no default dress and keep the look of their skeleton.
    if (modelNo_ != MODEL_MIRRA) return;
    for (const auto& [category, item] : kHeroineDefaults) changeDressUp(category, item, false);
}

// Returns the categories that had to be filled, for the log, such as "mirra_hair, mirra_dress". An
// empty result means that nothing was replaced.
std::string Model::wearDefaultsWhereMissing() {
    std::string dressed;
    if (modelNo_ != MODEL_MIRRA) return dressed;
    for (const auto& [category, item] : kHeroineDefaults) {
        if (isWearable(category, getCategorySelectedIndex(category))) continue;
        changeDressUp(category, item, false);
        dressed += (dressed.empty() ? "" : ", ") + std::string(category);
    }
    return dressed;
}

// 0 means both "no entry" and "taken off"; callers cannot tell the two apart.
int Model::getCategorySelectedIndex(const std::string& category) const {
    const engine::Value& item = dressData_.at(category);
    return item.isNull() ? 0 : item.asInt();
}

void Model::saveDataToFile() { engine::FileUtils::getInstance()->writeToFile(dressData_, dressFilePath()); }

// ---- file and attachment names ----

std::string Model::clothesFile(const std::string& relative) const {
    if (modelNo_ == MODEL_MIRRA) return "game/03_minigames/p001/clothes/" + relative;
    if (isMaleGuest(modelName_)) return "game/03_minigames/p002/m_clothes/" + relative;
    return "game/03_minigames/p002/clothes/" + relative;
}

std::string Model::getSlotFile(const std::string& category, const std::string& slot, int item,
                               bool severalSlots) const {
    // For slot "hat" and item 12 this is "hat/cloth012_hat.png". If category "fguest_crown" spans
    // several slots it becomes "crown/hat/cloth012_hat.png", which keeps its pictures together.
    std::string relative = slot + "/cloth" + gxtext::padded(item, 3) + "_" + slot + ".png";
    if (severalSlots) relative = lastPart(category) + "/" + relative;
    const std::string file = clothesFile(relative);
    // An item without a picture for this slot falls back to the slot's empty picture, so a
    // category may fill only some of its slots.
    return GXUtils::fileExists(file) ? file : getSlotEmputyFile(category, slot, severalSlots);
}

std::string Model::getSlotEmputyFile(const std::string& category, const std::string& slot,
                                     bool severalSlots) const {
    std::string relative = slot + "/clothes000.png";
    // The subfolder rule must match the one in getSlotFile, or the fallback would point into
    // another folder. Whether the file exists is not tested here; changeDressItem does that when
    // it needs to.
    if (severalSlots) relative = lastPart(category) + "/" + relative;
    return clothesFile(relative);
}

std::string Model::getSlotAttchmentName(const std::string& /*category*/, const std::string& slot,
                                        bool /*unused*/) const {
    // The item number plays no part: every item puts its texture on the same attachment, whose
    // name depends only on the slot and the kind of character.
    const std::string name = slot + "/clothes000";
    if (modelNo_ == MODEL_MIRRA) return "mirra/" + name;
    if (isMaleGuest(modelName_)) return name;
    return "guest/" + name;
}
