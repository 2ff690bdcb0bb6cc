#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/GXLayerJson.h"
#include "framework/GXWeakNode.h"

struct PreloadJsonResourceInfo;

namespace engine {
class Action;
class FiniteTimeAction;
}  // namespace engine

/// One named animation of a 1.x layout: one action per animated node, in the same order.
struct GXJsonAnimation {
    GXJsonAnimation() = default;
    /// Releases the actions.
    ~GXJsonAnimation();
    GXJsonAnimation(const GXJsonAnimation&) = delete;
    GXJsonAnimation& operator=(const GXJsonAnimation&) = delete;

    /// The animated nodes; a page may remove one, which then reads null and is passed over.
    std::vector<GXWeakNode> nodes;
    /// The node's action each (retained), its tag the entry's action tag.
    std::vector<engine::Action*> actions;
    /// Seconds up to the latest key frame of any node.
    float duration = 0.0f;
    bool loop = false;
};

/// The layout layer of the scene editor's older 1.x JSON export: reads the widget tree of "widgetTree" onto
/// itself (the root widget's options apply to this layer), one node per widget of a known "classname",
/// children placed relative to their parent's anchor point; registers the file's sprite-frame sheets when
/// "textures" and "texturesPng" pair up; reads "animation" into named action sequences that play on their
/// nodes by name. The timeline-only entry points keep the base behaviour (null).
///
/// Outside data is read defensively: widgets nested deeper than kMaxWidgetDepth are skipped with a log line,
/// and key frames of broken timing take no time.
class GXLayerJson1x : public GXLayerJson {
public:
    /// Widgets nested deeper than this are skipped.
    static constexpr int kMaxWidgetDepth = 64;

    /// The layout of the file; null when the file is missing or not JSON. Autoreleased.
    static GXLayerJson1x* create(const std::string& file);

    /// An empty layer; initFromJson builds it.
    GXLayerJson1x() = default;

    // Animation entry points: named action sequences, by name.
    /// Plays every animation in name order; null.
    GXActionTimeline* playAllAnimation(bool stopOthers, bool loop, engine::Node* target,
                                       const GXTimelineCallback& callback) override;
    /// Runs the named animation's action on each of its nodes, first stopping all the node's actions
    /// (stopOthers) or only the one under the action's tag; only name and stopOthers count. Null.
    GXActionTimeline* playAnimation(const char* name, bool stopOthers, bool loop, engine::Node* target,
                                    const GXTimelineCallback& callback) override;
    /// Stops every animation in name order.
    void stopAllAnimation() override;
    /// Seconds of the named animation; 0 for a name the file does not list.
    float getAnimationDuration(const char* name) override;

    /// Each node of the named animation stops its action under the animation's tag.
    virtual void stopAnimation(const char* name);
    /// Whether the named animation repeats for ever; false for an unknown name.
    virtual bool isAnimationLoop(const char* name);
    /// Whether a node of the named animation still runs an action under its tag; false for an unknown name.
    virtual bool isAnimationPlaying(const char* name);
    /// Reads the file and builds the layer from it; false when the file is missing or not JSON.
    virtual bool initFromJsonFile(const std::string& file);

    /// GXLayer's init, the base part, the sprite-frame sheets, the widget tree and the animations; false only
    /// when GXLayer's init fails.
    bool initFromJson(engine::Json* json, const std::string& file) override;

    /// The kind of a widget (or options object) by its "classname"; JSON_NODE_NONE for any other.
    static int getJsonNodeType(engine::Json* json);
    /// The "path" string of the path option under the key, or null.
    static const char* getJsonOptionsPath(engine::Json* json, const char* key);

    // The recursive reader; each returns the widget's node, or null when the widget is skipped.
    /// Creates the node of the widget (or has its option code create it) and reads it.
    engine::Node* createAndReadJsonNode(engine::Json* json);
    /// The widget's options onto the node, then its children, each placed relative to the node's anchor.
    engine::Node* readJsonNode(engine::Json* json, engine::Node* node);
    /// The options of the kind onto the node (or a node they make), then the options of every kind and the
    /// table entry.
    engine::Node* readJsonNodeOptions(engine::Json* options, engine::Node* node, int* outKind);

    // The animation reader.
    /// Every element of "actionlist" (none when missing).
    void readAllJsonAnimation(engine::Json* animation);
    /// One named animation of the nodes the table knows; a later one of the same name replaces it.
    void readJsonAnimation(engine::Json* element);
    /// The node's key frames as one sequence (repeated for ever with loop) under the entry's "ActionTag";
    /// null without frames. Raises `maxDuration` to the last key frame's time.
    engine::Action* readJsonNodeAnimation(engine::Node* node, engine::Json* element, bool loop, float unitTime,
                                          float* maxDuration);
    /// The move, rotation, scale and fade of one key frame over the seconds, eased by its "tweenType".
    engine::FiniteTimeAction* readJsonNodeAnimationFrame(engine::Node* node, engine::Json* frame, float duration);

    // Preload scans: what a layout needs loaded, found without making a node. Any thread.
    /// The sheets' textures when "textures" and "texturesPng" pair up (the widgets then give their skeletons
    /// only), and the widgets of "widgetTree" down.
    static void parseJsonPreloadRoot(engine::Json* json, const std::string& file, PreloadJsonResourceInfo* result);
    /// The widget's existing pictures (unless skeletonsOnly) and skeleton, then its children's. Widgets deeper
    /// than kMaxWidgetDepth are left out (logged).
    static void parseJsonPreloadNode(engine::Json* json, bool skeletonsOnly, PreloadJsonResourceInfo* result,
                                     int depth = 1);

private:
    /// The record of the name, or null.
    GXJsonAnimation* findAnimation(const char* name) const;
    /// The first element of an array; null when empty or no array.
    static engine::Json* firstElement(engine::Json* array);
    /// Where the node's anchor point lies in its own space: 1.x positions count from there.
    static engine::Vec2 anchorOrigin(const engine::Node* node);

    // Option readers of the kinds; each returns the node to keep (null skips the widget).
    engine::Node* readPictureOptions(engine::Json* options, engine::Node* node, int kind);
    engine::Node* readPanelOptions(engine::Json* options, engine::Node* node);
    engine::Node* readScrollOptions(engine::Json* options, const std::string& name, int kind);
    engine::Node* readLabelOptions(engine::Json* options, engine::Node* node);
    engine::Node* readSkeletonOptions(engine::Json* options, const std::string& name);
    engine::Node* readBMFontOptions(engine::Json* options, engine::Node* node);
    /// Loads the picture: a sprite-frame name when the sheets were registered, else a file.
    void loadPicture(GXSprite* sprite, const char* path) const;

    /// The file's sheets were registered: picture paths are sprite-frame names.
    bool useSpriteFrames_ = false;
    std::map<std::string, std::unique_ptr<GXJsonAnimation>> animations_;
    /// Widget depth reached while reading.
    int readingDepth_ = 0;
};
