#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/nodes/labels/TextLayout.h"
#include "framework/GXLayerJson.h"

struct PreloadJsonResourceInfo;

/// The layout layer of the scene editor's 2.x JSON export: reads the object tree under "Content" "Content"
/// "ObjectData" onto itself (the root object, a layer, is read onto this layer), one node per object of a
/// known "ctype", children at local z-orders 10, 20, 30 ... in file order. Keys are matched without regard
/// to letter case; booleans count only as the literal true; positions, sizes, scales, anchors and angles are
/// cut toward zero to two decimals.
///
/// Outside data is read defensively: an object of unknown type, one nested deeper than kMaxObjectDepth, or a
/// nested layout that refers back to a file being read (by its real path, whatever its spelling) is skipped (or
/// left empty) with a log line. One build, with all the layouts nested in it, reads at most kMaxBuildObjects
/// objects, makes at most kMaxBuildFrames timeline frames and nests at most kMaxLayoutNesting layouts deep;
/// past any of them, the nested layouts' objects are skipped (or the nested layouts left empty) with one log
/// line a build and the rest of the layout builds. A file nested many times is parsed once a build.
class GXLayerJson2x : public GXLayerJson {
public:
    /// Objects nested deeper than this (counting the enclosing layouts) are skipped.
    static constexpr int kMaxObjectDepth = 64;
    /// Objects one build reads, its nested layouts' included; past it, nested layouts read no more objects.
    static constexpr int kMaxBuildObjects = 20000;
    /// Timeline frames one build makes, its nested layouts' included: a layout nested a thousand times makes its
    /// timeline a thousand times. Past it, nested layouts are left empty. The game's layouts have some hundred
    /// frames each, a few of them nested in a page.
    static constexpr int kMaxBuildFrames = 50000;
    /// Layouts nested deeper than this below the one being built are left empty.
    static constexpr int kMaxLayoutNesting = 16;

    /// The layout of the file; null when the file is missing or not JSON. Autoreleased.
    static GXLayerJson2x* create(const std::string& file);

    /// An empty layer; init (GXLayer's) makes it usable, initFromJson builds it.
    GXLayerJson2x() = default;
    /// Releases the built timeline.
    ~GXLayerJson2x() override;

    /// Kinds 10 to 13 here (image view, particle system from `file`, empty nested layout, tiled map from
    /// `file`), the others as GXLayerJson.
    engine::Node* createJsonNodeByType(const std::string& name, int type, const char* file, const char* secondFile,
                                       bool flag) override;

    // Animation entry points: each play runs a fresh clone of the built timeline under LAYOUT_TIMELINE_TAG on
    // this layer, or on `target` alone when it is set, after stopping the others and the actions of the bound nodes
    // when stopOthers; the
    // callback sees the clone before its first frame. Null when the layout has no timeline.
    /// The whole timeline from frame 0.
    GXActionTimeline* playAllAnimation(bool stopOthers, bool loop, engine::Node* target,
                                       const GXTimelineCallback& callback) override;
    /// The named range (the whole timeline for an empty or null name); a name the file does not list plays nothing, and its clone ends at the next update.
    GXActionTimeline* playAnimation(const char* name, bool stopOthers, bool loop, engine::Node* target,
                                    const GXTimelineCallback& callback) override;
    /// playAnimationFramesOnly with framesToo false.
    GXActionTimeline* playAnimationOnly(const char* name, bool stopOthers, bool loop, engine::Node* target,
                                        const GXTimelineCallback& callback) override;
    /// playAnimationFramesOnly with framesToo true.
    GXActionTimeline* playAnimationFramesOnly(const char* name, bool stopOthers, bool loop, engine::Node* target,
                                              const GXTimelineCallback& callback) override;
    /// On `target` alone (null without one), its position keyframes made relative to the target's position:
    /// the whole timeline for a null name, the named range for any other (the empty one plays nothing).
    GXActionTimeline* playAnimationRelative(engine::Node* target, const char* name, bool stopOthers, bool loop,
                                            const GXTimelineCallback& callback) override;
    /// Stops the clones this layer runs.
    void stopAllAnimation() override;
    /// Seconds of the named range at the timeline's speed, of the whole timeline for a null name; 0 without a
    /// timeline or for a name the file does not list.
    float getAnimationDuration(const char* name) override;
    /// The timeline built from the file (not a clone), or null.
    GXActionTimeline* getActionTimeline() override;
    /// Plays the named range after dropping the other ranges' tracks (and frames when framesToo).
    virtual GXActionTimeline* playAnimationFramesOnly(const char* name, bool stopOthers, bool loop,
                                                      engine::Node* target, const GXTimelineCallback& callback,
                                                      bool framesToo);

    // Option readers: each returns the node to keep for the object (the given one, a new one, or null to skip
    // the object with its subtree).
    /// Tag, anchor, position, scale, rotation, skews, colour, visibility, opacity, action tag, user string and
    /// the tap target of "CallBackName".
    virtual void readJsonNodeOptionsGeneral(engine::Json* json, engine::Node* node, int kind);
    /// Size, clip area and the backgrounds in the protected node (tag 32020).
    virtual engine::Node* readJsonNodeOptionsLayer(engine::Json* json, engine::Node* node);
    /// "EditorOnly" (null), "LayoutOnly" (a plain node), picture, flips and blend function.
    virtual engine::Node* readJsonNodeOptionsSprite(engine::Json* json, engine::Node* node);
    /// The sprite options, then size and nine-slice cutting.
    virtual engine::Node* readJsonNodeOptionsImageView(engine::Json* json, engine::Node* node);
    /// The image-view options, then the state pictures, title and enabled state.
    virtual engine::Node* readJsonNodeOptionsButton(engine::Json* json, engine::Node* node);
    /// A particle system of the "FileData" property list; null when it cannot be made.
    virtual engine::Node* readJsonNodeOptionsParticle(engine::Json* json, const std::string& name);
    /// A skeleton of the "JsonFile" (its atlas beside it) with skin and autoplay; null without the file or
    /// when it cannot be loaded.
    virtual engine::Node* readJsonNodeOptionsSpine(engine::Json* json, const std::string& name);
    /// Dimensions, alignments, font, outline, shadow, text colour and text.
    virtual engine::Node* readJsonNodeOptionsLabel(engine::Json* json, engine::Node* node);
    /// Bitmap font and text.
    virtual engine::Node* readJsonNodeOptionsBMFont(engine::Json* json, engine::Node* node);
    /// A horizontal or vertical scroll layer with the layer options; page mode for page views.
    virtual engine::Node* readJsonNodeOptionsScrollLayer(engine::Json* json, const std::string& name, int kind);
    /// A tiled map of the "FileData" file; null when it cannot be made.
    virtual engine::Node* readJsonNodeOptionsTMXTiledMap(engine::Json* json, const std::string& name);
    /// Reads the "FileData" layout into the nested layer (its own table), unless that file is being read.
    virtual engine::Node* readJsonNodeOptionsLayerJson(engine::Json* json, engine::Node* node);
    /// Reads the file and builds the layer from it; false when the file is missing or not JSON.
    virtual bool initFromJsonFile(const std::string& file);

    /// GXLayer's init, the base part, then the objects; false only when GXLayer's init fails. A root object
    /// that is no layer leaves the layer empty (logged).
    bool initFromJson(engine::Json* json, const std::string& file) override;

    // The recursive reader; each returns the object's node, or null when the object is skipped.
    /// Creates the node of the object (or has its option reader create it) and reads it.
    engine::Node* createAndReadJsonNode(engine::Json* json, int* outKind);
    /// The object's options onto the node, then its children.
    engine::Node* readJsonNode(engine::Json* json, engine::Node* node);
    /// The kind's options, the engine name, the general options, and the table entry.
    engine::Node* readJsonNodeOptions(engine::Json* json, engine::Node* node, int* outKind);

    // Parse functions; each takes the object of the key (null when missing).
    /// The kind of an object by its "ctype"; JSON_NODE_NONE for any other.
    static int getJsonNodeType(engine::Json* json);
    /// "X", "Y" trimmed; (0, 0) for null.
    static engine::Vec2 parseJsonPosition(engine::Json* json);
    /// "X", "Y" trimmed; `exists` (may be null) tells whether the object is there.
    static engine::Size parseJsonSize(engine::Json* json, bool* exists);
    /// "ScaleX", "ScaleY" (each 1) trimmed; (1, 1) for null.
    static engine::Vec2 parseJsonScale(engine::Json* json);
    /// "ScaleX", "ScaleY" (each 0) trimmed; (0, 0) for null.
    static engine::Vec2 parseJsonAnchorPoint(engine::Json* json);
    /// "R", "G", "B" (each 255, held to 0..255); white for null.
    static engine::Color3B parseJsonColor(engine::Json* json);
    /// "Src" (1), "Dst" (771).
    static engine::BlendFunc parseJsonBlendFunc(engine::Json* json);
    /// The non-empty "Path" (pointing into the tree), or null.
    static const char* parseJsonFilePath(engine::Json* json);
    /// Missing: left; "HT_Center": centre; any other value: right.
    static engine::TextHAlignment parseJsonTextHAlignment(engine::Json* json);
    /// Missing: top; "VT_Center": centre; any other value: bottom.
    static engine::TextVAlignment parseJsonTextVAlignment(engine::Json* json);
    /// The value cut toward zero to two decimals.
    static float trimJsonFloat(float value);
    /// The integer of the key (the default when missing) held to 0..255.
    static uint8_t parseJsonByte(engine::Json* json, const char* key, int defaultValue);

    // Preload scans: what a layout needs loaded, found without making a node. Any thread.
    /// The objects from "Content" "Content" "ObjectData" down, then the texture frames of the timeline.
    static void parseJsonPreloadRoot(engine::Json* json, PreloadJsonResourceInfo* result);
    /// The object's pictures, skeletons and nested layout, then its children's; a sprite or skeleton that is
    /// "EditorOnly" or "LayoutOnly" adds nothing of its subtree. Objects deeper than kMaxObjectDepth are left
    /// out (logged).
    static void parseJsonPreloadNode(engine::Json* json, PreloadJsonResourceInfo* result, int depth = 1);
    /// The key's "Path" into the texture files when that file exists.
    static void parseJsonPreloadNodeFilePath(engine::Json* json, const char* key, PreloadJsonResourceInfo* result);
    /// Each frame's "TextureFile" "Path" of the content's "FileData" tracks into the texture files.
    static void parseJsonPreloadNodeAnimations(engine::Json* content, PreloadJsonResourceInfo* result);

private:
    /// Builds the layout's timeline (length, speed and named ranges) from the content; none when it has no length.
    void initActionTimeline(engine::Json* content);
    /// Runs a clone of the built timeline as the play operations describe, `play` starting it.
    GXActionTimeline* runTimelineClone(bool stopOthers, engine::Node* target, const GXTimelineCallback& callback,
                                       const std::function<void(GXActionTimeline*)>& play);
    /// A nested layout's file as parsed once for the build, with the timeline frames it makes.
    struct NestedFile {
        std::shared_ptr<engine::Json> json;  // null when the file is missing or not JSON
        int frames = 0;
    };
    /// What a build shares with the layouts nested in it while it reads.
    struct Build {
        /// The files being read, outermost first, each by its real path (or its name when it is not found).
        std::vector<std::string> files;
        /// Object depth reached, counting the enclosing layouts' objects.
        int objectDepth = 0;
        /// Objects that may still be read.
        int objectsLeft = kMaxBuildObjects;
        /// Timeline frames that may still be made.
        int framesLeft = kMaxBuildFrames;
        /// Whether running out of objects or frames, or nesting too deep, was logged.
        bool objectsLogged = false;
        bool framesLogged = false;
        bool nestingLogged = false;
        /// The nested layouts parsed so far, by the path they are read by; dropped when the build ends.
        std::map<std::string, NestedFile> parsed;
    };

    /// Whether the layout file is one of those being read around this layer.
    bool isBeingRead(const std::string& file) const;
    /// Whether a layout nested in the one being read may still read the object (logged once a build when not).
    bool takeNestedObject(const std::string& file);
    /// The nested layout's file, parsed on its first reference in the build.
    const NestedFile& nestedFile(const std::string& file);
    /// Whether the build may still make the frames of a nested layout's timeline (logged once a build when not).
    bool takeNestedFrames(int frames, const std::string& file);
    /// A node of a layout object dropped or left empty, and why.
    static void logObject(const char* function, const std::string& text);

    /// The timeline of the file (retained); null when the file has none.
    GXActionTimeline* actionTimeline_ = nullptr;
    /// The build of this layer's own reads.
    Build ownBuild_;
    /// The build this layer reads in: its own, or the enclosing layout's while it reads as a nested one.
    Build* build_ = &ownBuild_;
};
