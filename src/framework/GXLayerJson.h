#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/GXLayer.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXWeakNode.h"

namespace engine {
class Label;
class Node;
class ParticleSystemQuad;
class TMXTiledMap;
struct Json;
}  // namespace engine

class GXActionTimeline;
class GXButton;
class GXScrollLayer;
class GXSkeletonAnimation;
class GXSprite;
class GXSpriteImageView;

/// Receives a started layout timeline right after it started, before its first frame plays.
using GXTimelineCallback = std::function<void(GXActionTimeline*)>;

/// The object kinds of layout files (one per object).
enum JsonNodeType : int {
    /// Any other type: the object and its subtree are skipped.
    JSON_NODE_NONE = 0,
    JSON_NODE_LAYER = 1,
    JSON_NODE_SPRITE = 2,
    JSON_NODE_BUTTON = 3,
    JSON_NODE_LABEL = 4,
    JSON_NODE_SKELETON = 5,
    JSON_NODE_BMFONT = 6,
    JSON_NODE_SCROLL_VIEW = 7,
    JSON_NODE_LIST_VIEW = 8,
    JSON_NODE_PAGE_VIEW = 9,
    JSON_NODE_IMAGE_VIEW = 10,
    JSON_NODE_PARTICLE = 11,
    JSON_NODE_LAYOUT = 12,
    JSON_NODE_TILED_MAP = 13,
};

/// A framework layer built from one scene-editor layout file: one node per object of the file, every named
/// node in a flat name table (in file order, a node before its children; the layer itself is never entered),
/// typed lookups by editor name where the first entry of a name wins, table edits, click wiring and the
/// entry points of the layout's animations. The table does not own its nodes: it holds them weakly, so a node
/// destroyed since (a page removed it) reads as missing. Abstract: the readers of the file formats derive
/// from it. Main thread only, except the static file and JSON functions, which touch no node.
class GXLayerJson : public GXLayer {
public:
    /// Tag of the action that runs a layout timeline.
    static constexpr int LAYOUT_TIMELINE_TAG = 32019;
    /// Tag of the layout backgrounds in a layer's protected node.
    static constexpr int LAYOUT_BACKGROUND_TAG = 32020;

    /// The layout of the file, built by the reader of its format; null (not logged) when the file is missing
    /// or not JSON, or the build fails. Autoreleased.
    static GXLayerJson* create(const std::string& file);

    // Creation of the objects' nodes and the animation entry points.
    /// An autoreleased node for one object of the kind, cascading colour and opacity; null for a kind this
    /// class does not know or a node that cannot be made. `file` and `secondFile` (skeleton JSON and atlas)
    /// may be null; `flag` chooses a horizontal scroll layer for kinds 7 to 9.
    virtual engine::Node* createJsonNodeByType(const std::string& name, int type, const char* file,
                                               const char* secondFile, bool flag);
    /// Whether the kind is a scroll view, list view or page view.
    static bool isScrollKind(int kind);
    /// A vertical list view whose first item reaches above the list moves all items down by the overhang
    /// (framework items keep the new position as their saved one); other nodes are left alone.
    static void shiftListItemsIntoView(engine::Node* node);
    /// Called after an object was read with its children, before it joins its parent; does nothing here.
    virtual void readJsonNodeCompleted(const std::string& name, engine::Node* node);
    /// Plays the whole timeline; the started timeline, or null.
    virtual GXActionTimeline* playAllAnimation(bool stopOthers, bool loop, engine::Node* target,
                                               const GXTimelineCallback& callback) = 0;
    /// Plays the named range (null or empty: the whole timeline); the started timeline, or null.
    virtual GXActionTimeline* playAnimation(const char* name, bool stopOthers, bool loop, engine::Node* target,
                                            const GXTimelineCallback& callback) = 0;
    /// Plays the named range on its own tracks only; null here.
    virtual GXActionTimeline* playAnimationOnly(const char* name, bool stopOthers, bool loop, engine::Node* target,
                                                const GXTimelineCallback& callback);
    /// Plays the named range on its own tracks and frames only; null here.
    virtual GXActionTimeline* playAnimationFramesOnly(const char* name, bool stopOthers, bool loop,
                                                      engine::Node* target, const GXTimelineCallback& callback);
    /// Plays on the target only, position frames relative to its position; null here.
    virtual GXActionTimeline* playAnimationRelative(engine::Node* target, const char* name, bool stopOthers, bool loop,
                                                    const GXTimelineCallback& callback);
    /// Stops every timeline running on the layer.
    virtual void stopAllAnimation() = 0;
    /// Seconds the named range (null or empty: the whole timeline) lasts; 0 when unknown.
    virtual float getAnimationDuration(const char* name) = 0;
    /// The timeline built from the file; null here.
    virtual GXActionTimeline* getActionTimeline();
    /// The part of every build shared by the readers: remembers the file, removes every child (with cleanup)
    /// and empties the name table. True.
    virtual bool initFromJson(engine::Json* json, const std::string& file);

    /// The file path as passed to the build.
    const std::string& getJsonFileName() const { return jsonFileName_; }

    // Lookups: the node of the first entry of the name as the class asked; null when the name is not in the
    // table, its node is gone, or it is of another class.
    /// Any node.
    engine::Node* getSubNode(const std::string& name) const;
    /// The framework part of a framework node.
    GXBase* getSubBase(const std::string& name) const;
    /// Sprites, buttons and image views.
    GXSprite* getSubSprite(const std::string& name) const;
    GXSpriteImageView* getSubImageView(const std::string& name) const;
    /// Layers, scroll layers and nested layouts.
    GXLayer* getSubLayer(const std::string& name) const;
    GXButton* getSubButton(const std::string& name) const;
    /// Texts and bitmap-font texts.
    engine::Label* getSubLabel(const std::string& name) const;
    GXSkeletonAnimation* getSubSkeleton(const std::string& name) const;
    GXScrollLayer* getSubScrollLayer(const std::string& name) const;
    engine::ParticleSystemQuad* getSubParticle(const std::string& name) const;
    /// A nested layout; its own objects are looked up on it.
    GXLayerJson* getSubLayerJson(const std::string& name) const;
    engine::TMXTiledMap* getSubTMXTiledMap(const std::string& name) const;

    // Table access.
    /// Index of the first entry of the name, or -1.
    int getSubNodeIndexByKey(const std::string& name) const;
    /// Number of entries.
    int getSubNodeCount() const { return static_cast<int>(subNodes_.size()); }
    /// The node of the entry; null out of range or when the node is gone.
    engine::Node* getSubNodeByIndex(int index) const;
    /// The name of the entry; empty out of range.
    std::string getSubKeyByIndex(int index) const;
    /// The name of the first entry holding the node (valid until the table changes), or null.
    const char* getSubKeyByNode(const engine::Node* node) const;

    // Table edits.
    /// Appends the entry (names may repeat); the node tree is not touched.
    void addSubNode(const std::string& name, engine::Node* node);
    /// The first entry of the name holds the node from now on, or a new entry when there is none; the node
    /// tree is not touched.
    void setSubNode(const std::string& name, engine::Node* node);
    /// Puts the node in the place of the first entry's node, in the table and in the tree: it takes the old
    /// node's engine name, its parent, local z-order and tag (with copyProperties also its position, scale,
    /// rotation, opacity and colour), and the old node leaves its parent with cleanup. An old node without
    /// parent (or gone) changes only the table and the node's name. Nothing when the name is missing or the
    /// entry holds the node already.
    void replaceSubNode(const std::string& name, engine::Node* node, bool copyProperties);
    /// Removes the first entry's node from its parent (cleanup as asked) and erases the entry; nothing when
    /// the name is missing.
    void removeSubNode(const std::string& name, bool cleanup);

    /// Makes the first framework node of the name call back on click: effect 0 no press effect, 1 the
    /// standard one, any other value the one the layout gave; then swallowing and priority. Its framework
    /// part, or null when the name is missing or the node is no framework node.
    GXBase* setSubNodeOnClick(const std::string& name, const GXTouchCallback& callback, int effect, int priority,
                              bool swallow);

    // File and JSON functions: no node is touched, so the preloader's worker threads call them too.
    /// The bytes of the file found along the search paths; empty when there is none.
    static std::string readJsonFileData(const std::string& file);
    /// The parsed file; null when it is missing or not JSON. Free it with disposeJson.
    static engine::Json* readJsonFromFile(const std::string& file);
    /// Frees a tree of readJsonFromFile (null is ignored).
    static void disposeJson(engine::Json* json);
    /// Whether the root object has the key "widgetTree" (the 1.x format).
    static bool isJson1x(engine::Json* json);
    /// The index-th child of an array or object; null past the end.
    static engine::Json* Json_getItemAt(engine::Json* json, int index);
    /// True only when the key holds the literal true; a missing key gives the default.
    static bool Json_getBool(engine::Json* json, const char* key, bool defaultValue);

protected:
    GXLayerJson() = default;

    /// Switches cascading colour and opacity on for a node made for an object (null passes through).
    static engine::Node* cascading(engine::Node* node);

private:
    template <typename T>
    T* subNodeAs(const std::string& name) const {
        return dynamic_cast<T*>(getSubNode(name));
    }

    std::string jsonFileName_;
    std::vector<std::string> subNodeNames_;
    std::vector<GXWeakNode> subNodes_;
};
