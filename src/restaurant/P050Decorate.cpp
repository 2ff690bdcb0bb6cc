// The decoration editor: the left picker of twelve categories, the silent restore at build and the animated
// changes with their camera moves, pictures and sparkles.
#include <algorithm>
#include <cstdio>

#include "app/Common.h"
#include "base/Log.h"
#include "engine/WeakNode.h"
#include "config/ScrollItemsConfig.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HeartPurchased.h"
#include "ui/ScrollDoubleLayer.h"

namespace {

// Turns a picked style, or a saved one at build, into new pictures on the scene's sprites. Both go
// through changeTool, which finds the category in one table, stores the index and runs that row's
// change method. The change method works out the file names and hands a closure to changeStyleAt,
// which runs it at once or at the end of a camera move. Decorations differ: they are layers shown
// or hidden, listed in shownDecos in the order they were added, with a saved flag for each.
constexpr const char* kDecoCategory = "p002_deco";
constexpr int kDecoCount = 7;
constexpr int kCategorySpacing = 30;
/// Every fourth animated change plays the voice line.
constexpr int kChangesPerVoice = 3;
constexpr const char* kChangeVoice = "P002:002";
constexpr const char* kFirstOpenVoice = "P002:001";
constexpr int kSparkleZOrder = 999999;
constexpr int kDecoParticleCount = 6;
constexpr int kChairCount = 6;
/// The chair of the third desk, grey until the desk is bought.
constexpr int kThirdDeskChair = 3;
constexpr const char* kChairSparkles[] = {"particles/magic.plist", "particles/magic002.plist"};
constexpr const char* kTableSparkle = "particles/table.plist";
constexpr const char* kMagicSparkle = "particles/magic002.plist";
constexpr const char* kSpotChairDeskWall = "move_pos_chair_or_desk_or_wall";
constexpr const char* kSpotCheckout = "move_pos_checkout";
constexpr const char* kSpotClean = "move_pos_clean";
// Shared by the wall and floor quarters and by the desks, which use only the first three;
// kDeskCount must not exceed the number of suffixes here.
constexpr const char* kQuarterSuffixes[] = {"a", "b", "c", "d"};
constexpr int kDeskCount = 3;

// The format must take exactly one int. Text beyond 63 characters is cut off; "deco%03d" with 3
// gives "deco003".
std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

/// The row's picture, or "" when the table has no such row (with a log line when asked).
std::string stylePicture(const std::string& category, int index, bool logMissing = true) {
    // Table keys join category and index: "p002_wall" with 3 looks up "p002_wall_3".
    const std::string key = category + "_" + std::to_string(index);
    if (const ScrollItemsConfig* row = ConfigDataTemplate<ScrollItemsConfig>::find(key)) return row->imageFile;
    if (logMissing) engine::log("P050: no picker item %s", key.c_str());
    return "";
}

// Removes only a ".png" at the very end, so suffixes can be put before the extension: "x/003.png"
// becomes "x/003". A name without that ending, or a shorter one, comes back unchanged.
std::string stemOf(const std::string& picture) {
    const std::string extension = ".png";
    if (picture.size() >= extension.size() && picture.compare(picture.size() - extension.size(), extension.size(), extension) == 0)
        return picture.substr(0, picture.size() - extension.size());
    return picture;
}

/// The picture of a sign beside a style's picture.
std::string signPictureOf(const std::string& picture) { return stemOf(picture) + "_s.png"; }

// The pictures of a style in the order of the sprites they go to, named from the row's picture ("" for a
// style without a row).

std::vector<std::string> onePicture(const std::string& category, int index, bool logMissing) {
    return {stylePicture(category, index, logMissing)};
}

/// The four quarters "f001".."f004" of the wall or floor: the picture's stem + "_a".."_d".
std::vector<std::string> quarterPictures(const std::string& category, int index, bool logMissing) {
    const std::string picture = stylePicture(category, index, logMissing);
    std::vector<std::string> quarters;
    for (const char* suffix : kQuarterSuffixes) quarters.push_back(stemOf(picture) + "_" + suffix + ".png");
    return quarters;
}

/// The three desks' pictures by the style's number (the table has no desk rows).
std::vector<std::string> deskPictures(const std::string&, int index, bool) {
    std::vector<std::string> desks;
    for (int i = 0; i < kDeskCount; ++i) {
        char file[96];
        // Style 2 gives 002_a.png, 002_b.png and 002_c.png, for the first, second and third desk
        // in that order.
        std::snprintf(file, sizeof file, "game/02_main/desk/%03d_%s.png", index, kQuarterSuffixes[i]);
        desks.push_back(file);
    }
    return desks;
}

/// The menu board "008menu" (stem + "_2") and its lid "gaizi" (stem + "_1").
std::vector<std::string> menuPictures(const std::string& category, int index, bool logMissing) {
    const std::string stem = stemOf(stylePicture(category, index, logMissing));
    return {stem + "_2.png", stem + "_1.png"};
}

/// The picture and its sign's (stem + "_s").
std::vector<std::string> signedPictures(const std::string& category, int index, bool logMissing) {
    const std::string picture = stylePicture(category, index, logMissing);
    return {picture, signPictureOf(picture)};
}

}  // namespace

// One row of the category table. The decorations row has null pointers after its name, and callers
// test stored or store before using a row, so a row needs either all of its pointers or none. The
// pictures function must name the same files that the change method puts up, because the preload
// relies on it.
struct P050::DecoCategory {
    const char* name;
    void (GameSaveData::*store)(int);
    int (GameSaveData::*stored)() const;
    void (P050::*change)(const std::string&, int, bool);
    std::vector<std::string> (*pictures)(const std::string& category, int index, bool logMissing);
};

// Built on the first call and kept until the program ends, so references to rows stay valid. The
// row order is also the order in which the picker receives its category names and in which the
// saved styles are put back.
const std::vector<P050::DecoCategory>& P050::decoCategories() {
    static const std::vector<DecoCategory> categories = {
        {"p002_chair", &GameSaveData::setChairIndex, &GameSaveData::getChairIndex, &P050::changeChair, &onePicture},
        {"p002_checkout", &GameSaveData::setCheckoutIndex, &GameSaveData::getCheckoutIndex, &P050::changeCheckout, &onePicture},
        {kDecoCategory, nullptr, nullptr, nullptr, nullptr},
        {"p002_wall", &GameSaveData::setWallIndex, &GameSaveData::getWallIndex, &P050::changeWall, &quarterPictures},
        {"p002_floor", &GameSaveData::setFloorIndex, &GameSaveData::getFloorIndex, &P050::changeFloor, &quarterPictures},
        {"p002_desk", &GameSaveData::setDeskIndex, &GameSaveData::getDeskIndex, &P050::changeDesk, &deskPictures},
        {"p002_xiangce", &GameSaveData::setXiangceIndex, &GameSaveData::getXiangceIndex, &P050::changeXiangce, &onePicture},
        {"p002_jiangbei", &GameSaveData::setJiangbeiIndex, &GameSaveData::getJiangbeiIndex, &P050::changeJiangbei, &onePicture},
        {"p002_menu", &GameSaveData::setMenuIndex, &GameSaveData::getMenuIndex, &P050::changeMenu, &menuPictures},
        {"p002_clean", &GameSaveData::setCleanIndex, &GameSaveData::getCleanIndex, &P050::changeClean, &signedPictures},
        {"p002_guilei", &GameSaveData::setGuileiIndex, &GameSaveData::getGuileiIndex, &P050::changeGuilei, &signedPictures},
        {"p002_zhaocha", &GameSaveData::setZhaochaIndex, &GameSaveData::getZhaochaIndex, &P050::changeZhaocha, &onePicture},
    };
    return categories;
}

std::vector<std::string> P050::storedStylePictures() {
    GameSaveData* state = GameSaveData::getInstance();
    std::vector<std::string> pictures;
    for (const DecoCategory& category : decoCategories()) {
        // The decorations row has no getter to call and no pictures function, so it adds nothing
        // to the list.
        if (!category.stored) continue;
        // The build logs a missing row itself; the preload passes over pictures that do not exist.
        for (std::string& picture : category.pictures(category.name, (state->*category.stored)(), false))
            pictures.push_back(std::move(picture));
    }
    return pictures;
}

void P050::initScrollDecorate() {
    if (!_sceneJson) return;
    decoPicker = ScrollDoubleLayer::create(kDirectionLeft, this);
    // Without its picker the restaurant still opens as it was left.
    if (decoPicker) {
        std::vector<std::string> names;
        for (const DecoCategory& category : decoCategories()) names.push_back(category.name);
        decoPicker->initCategoryIcons(names, kCategorySpacing);
        // A tap and a finished drag share one handler; changeDeco later tells them apart by
        // whether the item is selected.
        decoPicker->_itemClickCallback = [this](engine::Node* node, GXTouchEvent* event) { onItemDragEnd(node, event); };
        decoPicker->_itemDragEndCallback = [this](engine::Node* node, GXTouchEvent* event) { onItemDragEnd(node, event); };
        decoPicker->_closedCallback = [this] { showDecoButton(); };
    }

    GameSaveData* state = GameSaveData::getInstance();
    for (const DecoCategory& category : decoCategories()) {
        if (!category.stored) {
            // Decorations are restored here and not through changeTool: with no picker sprite,
            // changeDeco would take its removal path. Item 0 stands for "remove the last one", so
            // it is never left selected.
            setPickerItemSelected(kDecoCategory, 0, false);
            for (int n = 1; n <= kDecoCount; ++n) {
                const std::string name = numbered("deco%03d", n);
                const bool shown = state->getIsDeco(n);
                // Set for hidden decorations too, so that each layer follows the saved flag
                // whatever its state in the loaded scene.
                if (engine::Node* layer = _sceneJson->getSubNode(name)) layer->setVisible(shown);
                if (!shown) continue;
                setPickerItemSelected(kDecoCategory, n, true);
                // Restoring adds the names in number order, so the order of adding is not kept
                // between builds. If 5 was added before 2, the rebuilt list is 2, 5, and removing
                // the last one takes 5.
                addDecoToList(name);
            }
            continue;
        }
        const int index = (state->*category.stored)();
        setPickerItemSelected(category.name, index, true);
        // Writes the index just read back to the save data and puts the pictures up without camera
        // move or sparkles. As animate is false, it does not count towards the voice line either.
        changeTool(nullptr, category.name, index, false);
    }
    if (decoPicker) decoPicker->showSecendMenu();
}

void P050::onDecoButtonClick(engine::Node* node, GXTouchEvent* event) {
    if (!Common::isCanClickObj()) return;
    PBase::onDecoButtonClick(node, event);
    openDecoPicker();
}

void P050::openDecoPicker() {
    if (!decoPicker) return;
    decoPicker->show(true, 0.0f, true);
    GameSaveData* state = GameSaveData::getInstance();
    // The flag is cleared on the first opening, so later openings stay silent.
    if (state->getIsP002FirstIn()) {
        state->setIsP002FirstIn(false);
        Common::sound.play(kFirstOpenVoice);
    }
}

void P050::hideDecoButtonAndUI() {
    hideDecoButton();
    if (decoPicker) decoPicker->hide(true, true, 0.0f, true);
}

void P050::closeDecoPicker() {
    if (decoPicker) decoPicker->hide(true, true, 0.0f, false);
}

void P050::onItemDragEnd(engine::Node* node, GXTouchEvent*) {
    // A picker item carries its category in the user string and its index in the user tag. A node
    // that is not a GXSprite has neither to read here and is ignored.
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return;
    changeTool(item, item->getUserString(), static_cast<int>(item->getUserTag()), true);
    if (decoPicker) decoPicker->resumeScroll(node);
}

void P050::changeTool(GXSprite* sprite, const std::string& category, int index, bool animate) {
    if (animate) {
        // Three changes raise the counter from 0 to 3; the fourth finds 3 + 1 > 3, sets it back to
        // 0 and plays the voice. The count comes before the lookup, so removing a decoration
        // counts as a change too.
        if (decoChangeCount + 1 > kChangesPerVoice) {
            decoChangeCount = 0;
            Common::sound.play(kChangeVoice);
        } else {
            ++decoChangeCount;
        }
    }
    // A category that matches no row falls out of the loop with nothing stored and nothing
    // changed.
    for (const DecoCategory& row : decoCategories()) {
        if (category != row.name) continue;
        // Several decorations can be shown at once, so there is no single index to store;
        // changeDeco saves a flag for each instead.
        if (!row.store) {
            changeDeco(sprite, category, index, animate);
            return;
        }
        (GameSaveData::getInstance()->*row.store)(index);
        (this->*row.change)(category, index, animate);
        return;
    }
}

// ---- style changes ----

void P050::changeChair(const std::string& category, int index, bool animate) {
    // The name is worked out now and copied into the closure, which may run only after the camera
    // has travelled and this method has returned.
    const std::string picture = stylePicture(category, index);
    changeStyleAt(_sceneJson->getSubNode(kSpotChairDeskWall), animate, [this, picture, animate] {
        // Read when the pictures go up, not when the move starts, so a desk bought in between is
        // taken into account.
        const bool thirdDeskBought = HeartPurchased::getInstance()->isUnlockedDesk();
        for (int n = 1; n <= kChairCount; ++n) {
            GXSprite* chair = _sceneJson->getSubSprite(numbered("chair%03d", n));
            if (!chair) continue;
            setPicture(chair, picture);
            chair->setGrayEnabled(n == kThirdDeskChair && !thirdDeskBought, true);
            if (animate) sparkleAt(chair, kChairSparkles[chairParticleIndex]);
        }
        // Flips between 0 and 1 once per animated change, after the loop, so all the chairs of one
        // change share an effect and the next change uses the other.
        if (animate) chairParticleIndex = 1 - chairParticleIndex;
    });
}

void P050::changeCheckout(const std::string& category, int index, bool animate) {
    const std::string picture = stylePicture(category, index);
    changeStyleAt(_sceneJson->getSubNode(kSpotCheckout), animate, [this, picture, animate] {
        setScenePicture("cash", picture);
        // nextDecoParticle moves its cycle on, so it is called only for animated changes; the
        // restore at build leaves the cycle where it was.
        if (animate) sparkleAt(_sceneJson->getSubNode("cash"), nextDecoParticle());
    });
}

void P050::changeWall(const std::string& category, int index, bool animate) {
    changeQuarters("wall", category, index, animate);
}

void P050::changeFloor(const std::string& category, int index, bool animate) {
    changeQuarters("floor", category, index, animate);
}

void P050::changeQuarters(const std::string& layer, const std::string& category, int index, bool animate) {
    const std::vector<std::string> pictures = quarterPictures(category, index, true);
    // The wall and the floor change where they are: never a camera move.
    changeStyleAt(nullptr, false, [this, layer, pictures, animate] {
        // The closure keeps the caller's animate although changeStyleAt gets false, so a picked
        // wall or floor still sparkles without any camera move.
        putUp(layerSprites(layer, 4, "f%03d"), pictures, animate);
    });
}

void P050::changeDesk(const std::string& category, int index, bool animate) {
    const std::vector<std::string> pictures = deskPictures(category, index, true);
    changeStyleAt(_sceneJson->getSubNode(kSpotChairDeskWall), animate, [this, pictures, animate] {
        putUp(layerSprites("desks", kDeskCount, "desk%03d"), pictures, animate);
    });
}

// Pairs sprites and pictures by position and stops at the shorter list. A null sprite is skipped
// but keeps its slot, so if the second quarter is missing, the third still gets its own picture.
void P050::putUp(const std::vector<GXSprite*>& sprites, const std::vector<std::string>& pictures, bool animate) {
    for (size_t i = 0; i < sprites.size() && i < pictures.size(); ++i) {
        if (!sprites[i]) continue;
        setPicture(sprites[i], pictures[i]);
        if (animate) sparkleAt(sprites[i], kTableSparkle);
    }
}

void P050::changeXiangce(const std::string& category, int index, bool animate) {
    changeOnePicture(kSpotCheckout, "album", stylePicture(category, index), animate);
}

void P050::changeJiangbei(const std::string& category, int index, bool animate) {
    changeOnePicture("jiangbeibg", "jiangbeibg", stylePicture(category, index), animate);
}

void P050::changeZhaocha(const std::string& category, int index, bool animate) {
    changeOnePicture(kSpotClean, "003zhaocha", stylePicture(category, index), animate);
}

void P050::changeMenu(const std::string& category, int index, bool animate) {
    const std::vector<std::string> pictures = menuPictures(category, index, true);
    changeStyleAt(_sceneJson->getSubNode("008menu"), animate, [this, pictures, animate] {
        setScenePicture("008menu", pictures[0]);
        setScenePicture("gaizi", pictures[1]);
        if (animate) sparkleAt(_sceneJson->getSubNode("008menu"), kMagicSparkle);
    });
}

void P050::changeClean(const std::string& category, int index, bool animate) {
    changeWithSign(kSpotClean, "006clean", "cleanpaizi", stylePicture(category, index), animate);
}

void P050::changeGuilei(const std::string& category, int index, bool animate) {
    changeWithSign("005guilei", "005guilei", "paizi", stylePicture(category, index), animate);
}

// Passes no sign, so changeWithSign changes and sparkles just the one sprite.
void P050::changeOnePicture(const char* target, const char* sprite, const std::string& picture, bool animate) {
    changeWithSign(target, sprite, nullptr, picture, animate);
}

void P050::changeWithSign(const char* target, const char* sprite, const char* sign, const std::string& picture,
                          bool animate) {
    // A std::string must not be built from a null pointer, so a missing sign becomes an empty
    // name, which the closure tests before touching a sign.
    const std::string signName = sign ? sign : "";
    const std::string spriteName = sprite;
    changeStyleAt(_sceneJson->getSubNode(target), animate, [this, spriteName, signName, picture, animate] {
        setScenePicture(spriteName, picture);
        if (!signName.empty()) setScenePicture(signName, signPictureOf(picture));
        if (animate) sparkleAt(_sceneJson->getSubNode(spriteName), kMagicSparkle);
    });
}

// ---- decorations ----

void P050::changeDeco(GXSprite* sprite, const std::string& category, int index, bool animate) {
    // Item 0 is an action, not a decoration: it is deselected at once so that it does not stay
    // marked, and the decoration added last goes away.
    if (index == 0) {
        setPickerItemSelected(category, 0, false);
        deleteLastDeco();
        return;
    }
    const std::string name = numbered("deco%03d", index);
    // The picker updates the selection before a tap's callback; a drop leaves it as it was.
    auto* itemBackground = sprite ? dynamic_cast<GXBase*>(sprite->getParent()) : nullptr;
    // A null sprite, or one whose parent is not a GXBase, counts as not selected and so leads to
    // removal.
    if (!itemBackground || !itemBackground->isSelected()) {
        deleteDecoFromList(name);
        return;
    }
    // Saved and listed before any camera travel, so the choice is already recorded while its layer
    // is still hidden.
    GameSaveData::getInstance()->setIsDeco(index, true);
    addDecoToList(name);
    if (!animate) return;
    engine::Node* layer = _sceneJson->getSubNode(name);
    if (!layer) {
        engine::log("P050: the restaurant has no decoration %s", name.c_str());
        return;
    }
    // Decoration 5 steps through the numbered effects, sharing that cycle with the checkout; the
    // others use the table sparkle.
    const std::string sparkle = index == 5 ? nextDecoParticle() : kTableSparkle;
    // The closure may run only at the end of a camera move. The weak reference gives null if the
    // layer has been destroyed by then, and the closure does nothing.
    engine::WeakNode<> weakLayer(layer);
    auto showAndSparkle = [this, weakLayer, sparkle] {
        engine::Node* shown = weakLayer.get();
        if (!shown) return;
        shown->setVisible(true);
        sparkleAt(shown, sparkle);
    };
    const float worldX = worldPositionOf(layer).x;
    // Only the x of the layer's position counts, not its width, and both edges count as visible.
    // With a visible range of 0 to 1000, a layer at 400 appears at once, while one at 1300 appears
    // after the camera has reached it.
    if (worldX >= _visibleRect.getMinX() && worldX <= _visibleRect.getMaxX()) {
        showAndSparkle();
        return;
    }
    moveScenceTo(layer, showAndSparkle);
}

void P050::addDecoToList(const std::string& name) {
    // Keeps each name once. Adding a decoration that is already shown leaves it in its old place,
    // so it does not become the last one.
    if (std::find(shownDecos.begin(), shownDecos.end(), name) == shownDecos.end()) shownDecos.push_back(name);
}

// A name that is not in the list changes nothing, so removing a decoration twice is harmless.
void P050::deleteDecoFromList(const std::string& name) {
    auto shown = std::find(shownDecos.begin(), shownDecos.end(), name);
    if (shown == shownDecos.end()) return;
    for (int n = 1; n <= kDecoCount + 1; ++n) {
        // The picker and the save data go by number, so the name is matched back to one: "deco004"
        // is found at n = 4.
        if (numbered("deco%03d", n) != name) continue;
        setPickerItemSelected(kDecoCategory, n, false);
        if (engine::Node* layer = _sceneJson->getSubNode(name)) layer->setVisible(false);
        GameSaveData::getInstance()->setIsDeco(n, false);
        shownDecos.erase(shown);
        return;
    }
}

void P050::deleteLastDeco() {
    // back() needs a list that is not empty. The name is copied because erasing the entry would
    // leave a reference to it dangling.
    if (!shownDecos.empty()) deleteDecoFromList(std::string(shownDecos.back()));
}

// ---- helpers ----

void P050::changeStyleAt(const engine::Node* target, bool animate, const std::function<void()>& apply) {
    // A move needs a node to measure its distance from, so a missing target falls back to changing
    // the pictures on the spot instead of losing the change.
    if (!animate || !target) {
        if (animate) engine::log("P050: a decoration's camera spot is missing; changed without a camera move");
        moveScence(0.0f, 0.0f, apply, false);
        return;
    }
    // Input stays closed during the travel, and opens after apply has run.
    moveScenceTo(target, apply);
}

void P050::setScenePicture(const std::string& name, const std::string& file) {
    GXSprite* sprite = _sceneJson->getSubSprite(name);
    if (!sprite) {
        engine::log("P050: the restaurant has no sprite %s", name.c_str());
        return;
    }
    setPicture(sprite, file);
}

void P050::setPicture(GXSprite* sprite, const std::string& file) {
    // An empty name comes from a style without a table row; the sprite then keeps the picture it
    // has.
    if (file.empty()) return;
    sprite->loadSpriteTexture(file, false, true);
}

// The node must not be null. A plain node's position is relative to its parent, so the parent
// converts it; without a parent, the position is used as it stands.
engine::Vec2 P050::worldPositionOf(const engine::Node* node) {
    if (auto* base = dynamic_cast<const GXBase*>(node)) return base->getPositionWorld();
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void P050::sparkleAt(const engine::Node* node, const std::string& file) {
    if (!node) return;
    // Subtracting the scene's position makes the spot independent of the camera: a node at 1300
    // with the scene at 0, or at 800 with the scene at -500, gives 1300 both times.
    GameUtils::playParticleToNode2(_sceneJson, file.c_str(), worldPositionOf(node) - _sceneJson->getPosition(), true,
                                   kSparkleZOrder);
}

std::string P050::nextDecoParticle() {
    // The index starts from zero and the file names from one: index 0 names deco001 and index 5
    // names deco006, after which the index wraps to 0.
    const std::string file = numbered("particles/deco%03d.plist", decoParticleIndex + 1);
    decoParticleIndex = (decoParticleIndex + 1) % kDecoParticleCount;
    return file;
}

void P050::setPickerItemSelected(const std::string& category, int index, bool selected) {
    if (decoPicker) decoPicker->setItemIsSelected(category, index, selected, nullptr);
}

// The result always has count entries, with number n in slot n - 1. A child that is missing or not
// a GXSprite leaves null there, and a missing layer leaves every slot null, so callers must test
// each entry.
std::vector<GXSprite*> P050::layerSprites(const std::string& layer, int count, const char* format) const {
    std::vector<GXSprite*> sprites(static_cast<size_t>(count), nullptr);
    engine::Node* parent = _sceneJson->getSubNode(layer);
    if (!parent) {
        engine::log("P050: the restaurant has no layer %s", layer.c_str());
        return sprites;
    }
    for (int n = 1; n <= count; ++n)
        sprites[static_cast<size_t>(n - 1)] = dynamic_cast<GXSprite*>(parent->getChildByName(numbered(format, n)));
    return sprites;
}
