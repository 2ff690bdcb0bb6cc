// The sticker file (save and restore) and copies from another layer.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/Value.h"
#include "engine/files/FileUtils.h"
#include "framework/GXUtils.h"
#include "pages/DecorationLayer.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"

namespace {

constexpr const char* kDecosKey = "decos";
constexpr const char* kFieldSeparator = "#";
constexpr const char* kPlistSuffix = ".plist";
/// File, world position, rotation, scale, category.
constexpr size_t kEntryFields = 5;

// "pets" and "pets.plist" lead to the same file.
std::string filePathOf(const std::string& name) {
    const std::string file = GXUtils::endWith(name, kPlistSuffix) ? name : name + kPlistSuffix;
    return engine::FileUtils::getInstance()->getWritablePath() + file;
}

/// A saved number; unreadable and non-finite text reads as 0.
float savedNumber(const std::string& text) {
    const float value = std::strtof(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0f;
}

/// Each coordinate as savedNumber treats it.
engine::Vec2 savedPoint(const std::string& text) {
    const engine::Vec2 point = engine::PointFromString(text);
    return engine::Vec2(std::isfinite(point.x) ? point.x : 0.0f, std::isfinite(point.y) ? point.y : 0.0f);
}

// For a.png at (12.34, 5), rotation 90, scale 1 in the common category this gives
// "a.png#{12.3,5.0}#90.000000#1.000000#common_category". Positions are thus rounded to a tenth.
// File and category must not contain the separator, because restoring accepts exactly five fields.
std::string entryOf(const std::string& file, const engine::Vec2& world, float rotation, float scale,
                    const std::string& category) {
    // Wide enough for any float in these formats.
    char position[128];
    // The largest float has 39 digits before the point, so with sign, point and six decimals "%f"
    // needs 47 characters plus the terminator.
    char numbers[2][64];
    std::snprintf(position, sizeof position, "{%.1f,%.1f}", world.x, world.y);
    std::snprintf(numbers[0], sizeof numbers[0], "%f", rotation);
    std::snprintf(numbers[1], sizeof numbers[1], "%f", scale);
    return file + kFieldSeparator + position + kFieldSeparator + numbers[0] + kFieldSeparator + numbers[1] +
           kFieldSeparator + category;
}

}  // namespace

void DecorationLayer::saveToFile(const std::string& name) {
    // The file keeps the draw order, also right after a drop re-ordered a sticker to the top.
    decoContainer_->sortAllChildren();
    // Taken after the sort, so the entries follow the draw order and a restore, which adds them
    // one by one, stacks the stickers the same way.
    const std::vector<engine::Node*> children = decoContainer_->getChildren();
    engine::ValueVector entries;
    for (engine::Node* child : children) {
        const GXBase* base = GXBase::convertToGXBase(child);
        // The selected flag means the sticker is being thrown away; saving it would bring it back
        // on the next restore.
        if (!base || base->isSelected()) continue;
        // The position is saved in world space because addDecoration expects a world position when
        // the entry is read back.
        entries.emplace_back(entryOf(stickerFileOf(child), base->getPositionWorld(), child->getRotation(),
                                     child->getScale(), base->getUserString()));
    }
    engine::ValueMap root;
    root.set(kDecosKey, engine::Value(std::move(entries)));
    engine::FileUtils::getInstance()->writeToFile(root, filePathOf(name));
}

// Stickers already on the layer stay, and the restored ones count against the same limits. Limits
// of categories other than the common one must therefore be set before this call, or their entries
// are refused.
void DecorationLayer::addDecosFromFile(const std::string& name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = filePathOf(name);
    if (!files->isFileExist(path)) return;
    const engine::ValueVector entries = files->getValueMapFromFile(path).at(kDecosKey).asValueVector();
    // addDecoration ends in autoSave, at a moment when rotation and scale are not yet applied.
    // Without this flag the file would be rewritten with those values lost.
    restoring_ = true;
    for (const engine::Value& entry : entries) {
        if (entry.getType() != engine::Value::Type::STRING) continue;
        const std::vector<std::string> fields = HVUtils::split(entry.asString(), kFieldSeparator);
        if (fields.size() != kEntryFields) continue;
        engine::Node* node = addDecoration(fields[0], savedPoint(fields[1]), true, fields[4].c_str());
        if (!node) continue;
        // addDecoration has started a swing, which has to stop before the saved rotation is set,
        // or it would go on turning the sticker.
        node->stopActionByTag(HVActionHelper::kTagClockSwing);
        node->setRotation(savedNumber(fields[2]));
        node->setScale(savedNumber(fields[3]));
    }
    restoring_ = false;
}

void DecorationLayer::autoSave() {
    if (autoSaveToFile_ && !restoring_) saveToFile();
}

void DecorationLayer::addDecorationsFromAnother(DecorationLayer* other) {
    // Copying from itself has to stop here, since the next step deletes the stickers that would be
    // copied.
    if (!other || other == this) return;
    deleteAllDecorations();
    const std::vector<engine::Node*> children = other->decoContainer_->getChildren();
    for (engine::Node* child : children) {
        GXBase* base = GXBase::convertToGXBase(child);
        if (!base || base->isSelected()) continue;
        GXBase* clone = base->clone(true, false);
        if (!clone) continue;
        // The category travels in the user string; later saves and drops read it from the node.
        clone->setUserString(base->getUserString());
        engine::Node* node = clone->nodeInstance();
        // Goes straight into the list without asking the limit, so a copy can hold more stickers
        // than this layer would accept through addDecoration.
        listOf(base->getUserString().c_str()).push_back(holdDecoration(node));
        decoContainer_->addChild(node, kStickerZOrder);
    }
}
