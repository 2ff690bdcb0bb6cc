#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/WeakNode.h"
#include "framework/GXLayer.h"

namespace engine {
class Image;
}  // namespace engine

/// A sticker node kept alive while it is held (released by the last copy).
using DecorationRef = std::shared_ptr<engine::Node>;
/// Stickers in order of placement.
using DecorationList = std::vector<DecorationRef>;
/// A new hold on the node (retained until the last copy goes); null for null.
DecorationRef holdDecoration(engine::Node* node);

/// A layer of user-placed stickers (pictures or skeletons) over an area of a page. A sticker is dragged with
/// one finger and, when the layer allows it, zoomed and turned with two; dropped outside the allowed area it
/// is thrown off the screen and deleted. Stickers are limited per category, kept in order of placement and
/// saved to / restored from an XML property list in the writable folder ({"decos": ["file#{x,y}#rotation#
/// scale#category", ...]}). The area is the layer's own rectangle (size form) or the opaque pixels of a
/// node captured once (node form); a caller may install its own placement test instead. Main thread only.
///
/// Lifecycle as GXLayer's; the layer has no timers of its own (swings and throws are actions on the stickers).
class DecorationLayer : public GXLayer {
public:
    /// The category of a null category argument; the only one with a limit (100) on a new layer.
    static constexpr const char* kCommonCategory = "common_category";
    /// Both coordinates of an addDecoration position below this ask for a random place.
    static constexpr float kRandomPositionBelow = -999.0f;
    /// Candidates a random placement tries before it gives up.
    static constexpr int kRandomPlacementTries = 200;
    /// Local z-order of every sticker in the container.
    static constexpr int kStickerZOrder = 10;

    /// A placement test: whether the sticker of the file may lie at the world point.
    using PositionCheck = std::function<bool(const engine::Vec2& worldPoint, const std::string& file)>;

    /// Size form: the area is the layer's rectangle (anchor at the centre); autoreleased, or null.
    static DecorationLayer* create(const engine::Size& size, bool rotateAble, bool zoomAble);
    /// Node form: the area is the node's opaque pixels; the layer takes the node's size, anchor, anchor
    /// handling and position and adds itself to the node's parent one local z-order above it. Null (logged)
    /// when the node is null or has no parent.
    static DecorationLayer* create(engine::Node* area, bool rotateAble, bool zoomAble);

    using GXLayer::init;
    /// The initialiser behind the size form.
    bool init(const engine::Size& size, bool rotateAble, bool zoomAble);
    /// The initialiser behind the node form; false (logged) for a null node or one without parent.
    bool init(engine::Node* area, bool rotateAble, bool zoomAble);

    /// Releases the area mask and the listed stickers; the nodes themselves belong to the container.
    ~DecorationLayer() override;

    /// (Re)captures the area mask from the node's drawing: pixel (x, y), y from the bottom, is the point
    /// (x, y) of the layer's space. A null node changes nothing.
    void setAddDecorationEnableArea(engine::Node* area);
    /// The area test of drops: inside the rectangle, or an opaque mask pixel within `areaSearchRadius`
    /// points along an axis.
    bool isAddDecorationEnable(const engine::Vec2& worldPoint) const;

    /// Places a sticker: a picture for a ".png" file, else a skeleton of that base name, at the world
    /// position (both coordinates below -999: a random accepted visible point), listed under the category
    /// (null: common). Null, with nothing listed or added, when the category is full, no random place is
    /// found or the file cannot be loaded.
    engine::Node* addDecoration(const std::string& file, const engine::Vec2& position, bool movable,
                                const char* category);
    /// Gives a sticker its gesture settings (no press effects, zoom 0.5 .. 1.5) and touch callbacks.
    void addDecoEvent(engine::Node* sticker);

    /// Touch-able callback: refuses while another sticker is held; takes hold of a movable sticker.
    bool decoTouchBegan(engine::Node* node, GXTouchEvent* event);
    /// Will-move-to callback: only movable stickers move.
    bool decoWillMoveTo(engine::Node* node, GXTouchEvent* event);
    /// Touch-ended callback (also after a cancel): settles the held sticker inside the area or throws it away,
    /// then saves when auto-save is on.
    void decoTouchEnded(engine::Node* node, GXTouchEvent* event);

    /// Unlists the index-th sticker of the category (null: common) and throws it off the screen (removed at
    /// the end of its flight) or removes it at once. An index out of range does nothing. Does not save.
    void deleteDecoration(const char* category, int index, bool throwAway);
    /// Throws away the newest sticker of the category, if any.
    void deleteLatestDecoration(const char* category);
    /// Deletes the oldest sticker of the category, if any.
    void delteFirstDecoration(const char* category, bool throwAway);
    /// Removes every sticker at once; the limits stay.
    void deleteAllDecorations();

    /// The category's stickers (a held copy); null gives every child of the container.
    DecorationList getDecorations(const char* category);
    /// The category's count; null gives the container's child count, stickers still flying off included.
    int getDecorationsCount(const char* category);
    /// Sets the category's (null: common) limit.
    void setMaxDecorations(int max, const char* category);
    /// The category's (null: common) limit; 0 for a category without one.
    int getMaxDecosCount(const char* category);
    /// Shows or hides the stickers being deleted.
    void setDecorationsDeletingIsVisible(bool visible);

    /// The file name used without argument (".plist" appended when missing).
    void setFileName(const std::string& name) { fileName_ = name; }
    const std::string& getFileName() const { return fileName_; }
    /// Whether every added sticker and every touch end on a movable one rewrites the file.
    void setAutoSaveToFile(bool on) { autoSaveToFile_ = on; }

    /// Writes the stickers not being deleted, in draw order, to writable folder + name, replacing the file.
    void saveToFile(const std::string& name);
    void saveToFile() { saveToFile(fileName_); }
    /// Adds the stickers of writable folder + name, movable, skipping malformed entries and those their
    /// category refuses; nothing when the file is missing. Writes nothing while it runs.
    void addDecosFromFile(const std::string& name);
    void addDecosFromFile() { addDecosFromFile(fileName_); }

    /// Replaces this layer's stickers by plain clones of the other's (no gestures, swing or save).
    void addDecorationsFromAnother(DecorationLayer* other);

    /// The parent of every sticker (same size as the layer, at its origin).
    GXLayer* getDecoContainer() const { return decoContainer_; }
    /// The sticker whose touch is in progress, or null.
    engine::Node* getTouchingDeco() const { return touchingDeco_.get(); }
    /// The area mask of the node form (owned), or null.
    const engine::Image* getEnableAreaImage() const { return enableAreaImage_; }

    /// When set, replaces the area test for random placement and for drops.
    PositionCheck checkDecoPosition;

private:
    DecorationLayer() = default;

    /// Stores the flags and adds the container; shared tail of both initialisers.
    bool initContainer(bool rectArea, bool rotateAble, bool zoomAble);
    /// The category's list, made empty when new.
    DecorationList& listOf(const char* category);
    /// Whether a point of the layer's space is an opaque mask pixel.
    bool isOpaqueAt(const engine::Vec2& layerPoint) const;
    /// The area without tolerance: inside the rectangle, or an opaque mask pixel.
    bool isInArea(const engine::Vec2& layerPoint) const;
    /// A random accepted position in the layer's space; false (logged) after kRandomPlacementTries.
    bool findRandomPosition(const std::string& file, engine::Vec2& layerPoint) const;
    /// The sticker node of the file, gestures not yet set; null (logged) when it cannot be loaded.
    static engine::Node* createStickerNode(const std::string& file, const std::string& category);
    /// The sticker's file: the sprite's picture, or the skeleton's base name.
    static std::string stickerFileOf(engine::Node* node);
    /// Keeps a dropped sticker where it lies: gesture state cleared, swing, back to its z-order on top.
    void settleSticker(engine::Node* node);
    /// Saves when auto-save is on and no restore is running.
    void autoSave();

    bool autoSaveToFile_ = false;
    std::string fileName_ = "common_category.plist";
    GXLayer* decoContainer_ = nullptr;
    engine::Image* enableAreaImage_ = nullptr;
    std::map<std::string, DecorationList> decosByCategory_;
    std::map<std::string, int> maxDecosByCategory_{{kCommonCategory, 100}};
    /// Weak: a held sticker removed by code would otherwise block every later touch.
    engine::WeakNode<> touchingDeco_;
    bool rotateAble_ = false;
    bool zoomAble_ = false;
    int dragGlobalZOrder_ = 100;
    bool isRectArea_ = true;
    float swingPeriod_ = 0.8f;
    int areaSearchRadius_ = 20;
    bool restoring_ = false;
};
