/*
 * Turns a JSON layout into a node tree and plays its timeline. The objects under "ObjectData" are
 * read depth first: a node is made, given the options of its kind and then the general ones,
 * registered by name, filled with its children and added to its parent. A layout inside a layout
 * borrows the outermost one's build_, so the stack of open files, the parsed files and the budgets
 * for objects and frames hold for the whole build. Once the tree stands, the timeline is paused at
 * frame 0, and the play methods run clones of it.
 */
#include "framework/GXLayerJson2x.h"

#include <algorithm>
#include <cmath>

#include "android/log.h"
#include "base/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/TMXTiledMap.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXActionTimeline.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSpriteImageView.h"
#include "skeleton/Json.h"

namespace {

/// The path a layout file is known by while it is read: its real path, or the name when it is not found.
std::string readingPath(const std::string& file) {
    // One file can be named in several ways; the real path lets the search for open files and the
    // store of parsed files treat them as one.
    const std::string real = engine::FileUtils::getInstance()->canonicalPathForFilename(file);
    return real.empty() ? file : real;
}

/// The keyframes of the content's timeline tracks.
int timelineFrames(engine::Json* content) {
    // This number is what the build's frame budget is counted in. A list that is missing or is not
    // an array adds nothing.
    int frames = 0;
    engine::Json* tracks = engine::Json_getItem(engine::Json_getItem(content, "Animation"), "Timelines");
    for (engine::Json* track = tracks && tracks->type == engine::JsonType::Array ? tracks->child : nullptr; track;
         track = track->next) {
        engine::Json* list = engine::Json_getItem(track, "Frames");
        for (engine::Json* frame = list && list->type == engine::JsonType::Array ? list->child : nullptr; frame;
             frame = frame->next)
            ++frames;
    }
    return frames;
}

engine::Json* contentOf(engine::Json* json) {
    return engine::Json_getItem(engine::Json_getItem(json, "Content"), "Content");
}

/// Kinds whose option reader makes the node itself.
bool isMadeByOptionReader(int kind) {
    // For these kinds createAndReadJsonNode passes a null node on, since what is needed to create
    // them, such as a file, stands in their options.
    return kind == JSON_NODE_SKELETON || GXLayerJson::isScrollKind(kind) || kind == JSON_NODE_PARTICLE ||
           kind == JSON_NODE_TILED_MAP;
}

/// Counts one level of object depth for the scope.
class DepthScope {
public:
    // The destructor takes the level back on every way out of the scope, so an early return cannot
    // leave the count too high.
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    // Refers to the counter in the build, which must outlive the scope.
    int& depth_;
};

}  // namespace

GXLayerJson2x* GXLayerJson2x::create(const std::string& file) {
    return engine::autoreleaseIfInitialised(new GXLayerJson2x(),
                                            [&](GXLayerJson2x* layer) { return layer->initFromJsonFile(file); });
}

// The tree is disposed even when the build fails, so nothing made from it may keep a pointer into
// it.
bool GXLayerJson2x::initFromJsonFile(const std::string& file) {
    engine::Json* json = readJsonFromFile(file);
    if (!json) return false;
    const bool built = initFromJson(json, file);
    disposeJson(json);
    return built;
}

// Reads a parsed layout into this layer, on its own or as part of an outer build. A root object
// that is not a layer leaves the layout empty but still counts as success; false comes only from a
// failed layer init.
bool GXLayerJson2x::initFromJson(engine::Json* json, const std::string& file) {
    if (!GXLayer::init()) return false;
    GXLayerJson::initFromJson(json, file);
    // build_ points to ownBuild_ unless an outer layout has lent its own, so only the layout that
    // began the build resets and clears it.
    const bool outermost = build_ == &ownBuild_;
    engine::Json* content = contentOf(json);
    if (outermost) {
        ownBuild_ = Build();
        // The outermost layout's frames are taken without a check, so they are never refused. If
        // they exceed the budget, framesLeft falls below 0 and takeNestedFrames turns down every
        // nested layout.
        ownBuild_.framesLeft -= timelineFrames(content);  // a nested layout's are taken before it is read
    }
    // The file stays on the stack while its objects are read, which is how isBeingRead notices a
    // loop. The push and the pop must stay paired, so no return may come between them.
    build_->files.push_back(readingPath(file));
    engine::Json* root = engine::Json_getItem(content, "ObjectData");
    // The root's options are read into this layer itself; no extra node is made for it.
    if (root && getJsonNodeType(root) == JSON_NODE_LAYER) readJsonNode(root, this);
    else if (root) logObject("initFromJson", "root object is no layer, layout left empty: " + file);
    // The timeline is started on this layer, so the tree has to be built first.
    initActionTimeline(content);
    build_->files.pop_back();
    // Nested layouts read straight from these parsed trees, so they may go only when the outermost
    // one is done.
    if (outermost) ownBuild_.parsed.clear();
    return true;
}

// Gives back the reference taken in initActionTimeline. Clones that still run are separate
// objects.
GXLayerJson2x::~GXLayerJson2x() {
    if (actionTimeline_) actionTimeline_->release();
}

// Replaces the layout's own timeline, which serves as the pattern that clones are made from. It
// may end up null when the content yields none, and the play methods check for that.
void GXLayerJson2x::initActionTimeline(engine::Json* content) {
    if (actionTimeline_) actionTimeline_->release();
    actionTimeline_ = GXActionTimeline::createFromJson(content);
    if (!actionTimeline_) return;
    actionTimeline_->retain();
    actionTimeline_->setTag(GXActionTimeline::LAYOUT_TIMELINE_TAG);
    // Started by hand and not through runAction, so nothing advances it by itself; pausing at
    // frame 0 puts the layout in its first pose.
    actionTimeline_->startWithTarget(this);
    actionTimeline_->gotoFrameAndPause(0);
}

// The shared path of the play methods. A fresh clone is run on each call, so without stopOthers
// several can run at once. The result is null when the layout has no timeline.
GXActionTimeline* GXLayerJson2x::runTimelineClone(bool stopOthers, engine::Node* target,
                                                  const GXTimelineCallback& callback,
                                                  const std::function<void(GXActionTimeline*)>& play) {
    if (!actionTimeline_) return nullptr;
    if (stopOthers) {
        stopAllAnimation();
        actionTimeline_->stopAllNodeAction(this);
    }
    GXActionTimeline* timeline = actionTimeline_->clone();
    timeline->setTag(GXActionTimeline::LAYOUT_TIMELINE_TAG);
    // Set before runAction, which starts the clone on its target.
    if (target) timeline->setAnimationTarget(target);
    (target ? target : static_cast<engine::Node*>(this))->runAction(timeline);
    // The callback comes before play, so what it sets on the timeline is already there when
    // playing begins.
    if (callback) callback(timeline);
    play(timeline);
    return timeline;
}

// Makes one object with all its children, or returns null to skip them together. The checks on
// type, depth and budget come before any node is created, so a refused object costs nothing.
engine::Node* GXLayerJson2x::createAndReadJsonNode(engine::Json* json, int* outKind) {
    const int kind = getJsonNodeType(json);
    if (outKind) *outKind = kind;
    const char* name = engine::Json_getString(json, "Name", "");
    if (kind == JSON_NODE_NONE) {
        logObject("createAndReadJsonNode", "unknown type " + std::string(engine::Json_getString(json, "ctype", "(none)")) +
                                               " skipped: " + name);
        return nullptr;
    }
    // The count lives in the build, so the levels of nested layouts add to those of the layout
    // around them and the limit bounds the whole recursion.
    const DepthScope depth(build_->objectDepth);
    if (build_->objectDepth > kMaxObjectDepth) {
        logObject("createAndReadJsonNode", std::string("object nested too deep, skipped: ") + name);
        return nullptr;
    }
    // Only nested layouts are held to the object budget, though the outermost one's objects lower
    // it too: with 3 left, it may read a fourth object, the count falls to -1, and nested layouts
    // read no more.
    if (build_->files.size() > 1 && !takeNestedObject(getJsonFileName())) return nullptr;
    --build_->objectsLeft;
    engine::Node* node = nullptr;
    if (!isMadeByOptionReader(kind)) {
        node = createJsonNodeByType(name, kind, nullptr, nullptr, false);
        if (!node) return nullptr;
    }
    // The reader may return a different node from the one passed in, so its result is the one to
    // go on with.
    node = readJsonNode(json, node);
    // The reader gave the node the object's name.
    if (node) readJsonNodeCompleted(node->getName(), node);
    return node;
}

// Children are stacked in file order at z 10, 20, 30. The step is taken only after a child was
// added, so if the second of three is skipped, the others get 10 and 20.
engine::Node* GXLayerJson2x::readJsonNode(engine::Json* json, engine::Node* node) {
    int kind = JSON_NODE_NONE;
    node = readJsonNodeOptions(json, node, &kind);
    if (!node) return nullptr;
    engine::Json* children = engine::Json_getItem(json, "Children");
    int z = 10;
    for (engine::Json* child = children && children->type == engine::JsonType::Array ? children->child : nullptr;
         child; child = child->next) {
        int childKind = JSON_NODE_NONE;
        engine::Node* made = createAndReadJsonNode(child, &childKind);
        if (!made) continue;
        node->addChild(made, z);
        z += 10;
        // Saved only when the node is complete and has its parent, so the stored properties are
        // those of the finished layout.
        if (GXBase* base = GXBase::convertToGXBase(made)) base->saveCurrentProperties();
        // A scroll layer can take over its sub nodes only after they have been read, so this waits
        // until the child is complete and hands back the clipping its options chose.
        if (isScrollKind(childKind))
            if (auto* scroll = dynamic_cast<GXScrollLayer*>(made)) scroll->initWithSubNodes(scroll->isClipAreaEnabled());
    }
    // Needs the items in place, hence after the loop.
    if (kind == JSON_NODE_LIST_VIEW) shiftListItemsIntoView(node);
    return node;
}

// Sends the object to the reader of its kind. For kinds made by their reader the node passed in is
// null and only the returned one counts; a null result drops the object.
engine::Node* GXLayerJson2x::readJsonNodeOptions(engine::Json* json, engine::Node* node, int* outKind) {
    const int kind = getJsonNodeType(json);
    if (outKind) *outKind = kind;
    const std::string name = engine::Json_getString(json, "Name", "");
    switch (kind) {
        case JSON_NODE_LAYER: node = readJsonNodeOptionsLayer(json, node); break;
        case JSON_NODE_SPRITE: node = readJsonNodeOptionsSprite(json, node); break;
        case JSON_NODE_BUTTON: node = readJsonNodeOptionsButton(json, node); break;
        case JSON_NODE_LABEL: node = readJsonNodeOptionsLabel(json, node); break;
        case JSON_NODE_SKELETON: node = readJsonNodeOptionsSpine(json, name); break;
        case JSON_NODE_BMFONT: node = readJsonNodeOptionsBMFont(json, node); break;
        case JSON_NODE_SCROLL_VIEW:
        case JSON_NODE_LIST_VIEW:
        case JSON_NODE_PAGE_VIEW: node = readJsonNodeOptionsScrollLayer(json, name, kind); break;
        case JSON_NODE_IMAGE_VIEW: node = readJsonNodeOptionsImageView(json, node); break;
        case JSON_NODE_PARTICLE: node = readJsonNodeOptionsParticle(json, name); break;
        case JSON_NODE_LAYOUT: node = readJsonNodeOptionsLayerJson(json, node); break;
        case JSON_NODE_TILED_MAP: node = readJsonNodeOptionsTMXTiledMap(json, name); break;
        default: node = nullptr; break;
    }
    if (!node) return nullptr;
    node->setName(name);
    // Comes after the reader of the kind, because the touch rectangle is taken from the content
    // size the node has by then.
    readJsonNodeOptionsGeneral(json, node, kind);
    // The root is this layer itself and is not entered among its own sub nodes.
    if (node != this) addSubNode(name, node);
    return node;
}

void GXLayerJson2x::readJsonNodeOptionsGeneral(engine::Json* json, engine::Node* node, int kind) {
    node->setTag(engine::Json_getInt(json, "Tag", -1));
    const engine::Vec2 anchor = parseJsonAnchorPoint(engine::Json_getItem(json, "AnchorPoint"));
    node->setAnchorPoint(anchor);
    // A layer is by default placed without regard to its anchor, so an anchor other than zero
    // would not affect its position unless this is turned off.
    if (kind == JSON_NODE_LAYER && anchor != engine::Vec2::ZERO) node->setIgnoreAnchorPointForPosition(false);
    node->setPosition(parseJsonPosition(engine::Json_getItem(json, "Position")));
    const engine::Vec2 scale = parseJsonScale(engine::Json_getItem(json, "Scale"));
    node->setScale(scale.x, scale.y);
    node->setRotation(trimJsonFloat(engine::Json_getFloat(json, "Rotation", 0.0f)));
    // Two skews this close are one rotation that the editor wrote with rounding noise.
    const float skewX = trimJsonFloat(engine::Json_getFloat(json, "RotationSkewX", 0.0f));
    const float skewY = trimJsonFloat(engine::Json_getFloat(json, "RotationSkewY", 0.0f));
    node->setRotationSkewX(skewX);
    // Skews of 30.1 and 30 both become 30.1, while 30 and 30.5 are kept as a real skew.
    node->setRotationSkewY(std::fabs(skewX - skewY) < 0.25f ? skewX : skewY);
    if (kind != JSON_NODE_LABEL) node->setColor(parseJsonColor(engine::Json_getItem(json, "CColor")));
    node->setVisible(Json_getBool(json, "VisibleForFrame", true));
    node->setOpacity(parseJsonByte(json, "Alpha", 255));

    const int actionTag = engine::Json_getInt(json, "ActionTag", 0);
    GXBase* base = GXBase::convertToGXBase(node);
    // Nodes without a GXBase keep the action tag on the node itself. They have no user string or
    // click handling, so reading ends here for them.
    if (!base) {
        node->setEditorActionTag(actionTag);
        return;
    }
    base->setUserString(engine::Json_getString(json, "UserData", ""));
    base->setAnimationActionTag(actionTag);
    // The key's presence is enough, whatever it holds. The touch area is the node's content box at
    // this moment.
    if (engine::Json_getItem(json, "CallBackName")) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        const engine::Size& size = node->getContentSize();
        base->setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, size.width, size.height), true);
    }
}

// Fills the empty layer made for a "layout" object from the file it names. Each refusal returns
// the layer empty and not null, so it still gets its name, position and place in the tree. The
// checks that need no file content come first, so a refused layout is not parsed for nothing.
engine::Node* GXLayerJson2x::readJsonNodeOptionsLayerJson(engine::Json* json, engine::Node* node) {
    auto* nested = dynamic_cast<GXLayerJson2x*>(node);
    const char* file = parseJsonFilePath(engine::Json_getItem(json, "FileData"));
    if (!nested || !file) return node;
    // If A holds B and B names A, both are on the stack when B is read, so the inner A stays empty
    // and the recursion ends.
    if (isBeingRead(file)) {
        logObject("readJsonNodeOptionsLayerJson", std::string("layout refers back to itself, left empty: ") + file);
        return node;
    }
    // The stack includes the outermost file, so the limit counts the levels below it: with a limit
    // of 2, a layout may hold a layout that holds one more.
    if (build_->files.size() > static_cast<size_t>(kMaxLayoutNesting)) {
        // Logged once per build, because a layout used many times would repeat the same line; a
        // new Build clears the mark.
        if (!build_->nestingLogged)
            logObject("readJsonNodeOptionsLayerJson", "layouts nested more than " + std::to_string(kMaxLayoutNesting) +
                                                          " deep, left empty: " + file);
        build_->nestingLogged = true;
        return node;
    }
    // A build out of objects would read nothing of the file.
    if (!takeNestedObject(file)) return node;
    const NestedFile& parsed = nestedFile(file);
    if (!parsed.json || !takeNestedFrames(parsed.frames, file)) return node;
    // Lent for this read only. Pointing back to its own build keeps the nested layer from holding
    // a pointer into an outer layout that may be gone first.
    nested->build_ = build_;
    nested->initFromJson(parsed.json.get(), file);
    nested->build_ = &nested->ownBuild_;
    return node;
}

// Each file is parsed once per build, however often it is used. A file that cannot be read is
// stored too, with a null tree, so it is not tried again.
const GXLayerJson2x::NestedFile& GXLayerJson2x::nestedFile(const std::string& file) {
    const auto [entry, added] = build_->parsed.try_emplace(readingPath(file));
    if (added) {
        entry->second.json = std::shared_ptr<engine::Json>(readJsonFromFile(file), disposeJson);
        entry->second.frames = timelineFrames(contentOf(entry->second.json.get()));
    }
    return entry->second;
}

// Takes all of a layout's frames or none: with 100 left, a layout of 120 is refused and one of 80
// still fits, leaving 20. The charge falls on each use, even when the parsed file is shared.
bool GXLayerJson2x::takeNestedFrames(int frames, const std::string& file) {
    if (frames <= build_->framesLeft) {
        build_->framesLeft -= frames;
        return true;
    }
    if (!build_->framesLogged)
        logObject("readJsonNodeOptionsLayerJson", "layout build reached its " + std::to_string(kMaxBuildFrames) +
                                                      " timeline frames, nested layouts past them left empty: " + file);
    build_->framesLogged = true;
    return false;
}

bool GXLayerJson2x::isBeingRead(const std::string& file) const {
    return std::find(build_->files.begin(), build_->files.end(), readingPath(file)) != build_->files.end();
}

// Only asks whether the budget has room; createAndReadJsonNode lowers the count, once for each
// object it reads.
bool GXLayerJson2x::takeNestedObject(const std::string& file) {
    if (build_->objectsLeft > 0) return true;
    if (!build_->objectsLogged)
        logObject("createAndReadJsonNode", "layout build read " + std::to_string(kMaxBuildObjects) +
                                               " objects, nested layouts read no more: " + file);
    build_->objectsLogged = true;
    return false;
}

void GXLayerJson2x::logObject(const char* function, const std::string& text) {
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", function, text.c_str());
}

// Adds the kinds that this format brings and leaves the rest to the base class. Particles and
// tiled maps cannot be made without a file and give null.
engine::Node* GXLayerJson2x::createJsonNodeByType(const std::string& name, int type, const char* file,
                                                  const char* secondFile, bool flag) {
    switch (type) {
        case JSON_NODE_IMAGE_VIEW: return cascading(engine::createAutoreleased<GXSpriteImageView>());
        case JSON_NODE_PARTICLE: return file ? cascading(engine::ParticleSystemQuad::create(file)) : nullptr;
        case JSON_NODE_LAYOUT: return cascading(engine::createAutoreleased<GXLayerJson2x>());
        case JSON_NODE_TILED_MAP: return file ? cascading(engine::TMXTiledMap::create(file)) : nullptr;
        default: return GXLayerJson::createJsonNodeByType(name, type, file, secondFile, flag);
    }
}

// ---- animation entry points ----

GXActionTimeline* GXLayerJson2x::playAllAnimation(bool stopOthers, bool loop, engine::Node* target,
                                                  const GXTimelineCallback& callback) {
    return runTimelineClone(stopOthers, target, callback,
                            [loop](GXActionTimeline* timeline) { timeline->gotoFrameAndPlay(0, loop); });
}

GXActionTimeline* GXLayerJson2x::playAnimation(const char* name, bool stopOthers, bool loop, engine::Node* target,
                                               const GXTimelineCallback& callback) {
    // Without a name there is no range to look up, so the whole timeline plays.
    if (!name || !*name) return playAllAnimation(stopOthers, loop, target, callback);
    // The lambda may hold this by reference because runTimelineClone calls it before returning and
    // does not store it.
    const std::string range = name;
    return runTimelineClone(stopOthers, target, callback,
                            [&range, loop](GXActionTimeline* timeline) { timeline->play(range, loop); });
}

GXActionTimeline* GXLayerJson2x::playAnimationOnly(const char* name, bool stopOthers, bool loop, engine::Node* target,
                                                   const GXTimelineCallback& callback) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, callback, false);
}

GXActionTimeline* GXLayerJson2x::playAnimationFramesOnly(const char* name, bool stopOthers, bool loop,
                                                         engine::Node* target, const GXTimelineCallback& callback) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, callback, true);
}

GXActionTimeline* GXLayerJson2x::playAnimationFramesOnly(const char* name, bool stopOthers, bool loop,
                                                         engine::Node* target, const GXTimelineCallback& callback,
                                                         bool framesToo) {
    const std::string range = name ? name : "";
    return runTimelineClone(stopOthers, target, callback, [&range, loop, framesToo](GXActionTimeline* timeline) {
        // Tracks are removed from the clone only, so the layout's own timeline stays whole for the
        // next call.
        timeline->removeOtherAnimationTimeline(range, framesToo);
        timeline->play(range, loop);
    });
}

// Plays on the given node, with positions taken relative to it. Unlike the other play methods,
// stopOthers ends every action of the target, not only timelines, and leaves those running on this
// layer alone.
GXActionTimeline* GXLayerJson2x::playAnimationRelative(engine::Node* target, const char* name, bool stopOthers,
                                                       bool loop, const GXTimelineCallback& callback) {
    if (!actionTimeline_ || !target) return nullptr;
    if (stopOthers) target->stopAllActions();
    GXActionTimeline* timeline = actionTimeline_->clone();
    timeline->setTag(GXActionTimeline::LAYOUT_TIMELINE_TAG);
    if (name) timeline->removeOtherAnimationTimeline(name, true);
    // Both settings are in place before runAction starts the clone.
    timeline->setAnimationTarget(target);
    timeline->setPositionFrameRelative(target);
    target->runAction(timeline);
    if (callback) callback(timeline);
    if (name) timeline->play(name, loop);
    else timeline->gotoFrameAndPlay(0, loop);
    return timeline;
}

// Works by the tag the clones share, so other actions on this layer go on. Clones run on another
// target are that node's actions and are not reached.
void GXLayerJson2x::stopAllAnimation() { stopAllActionsByTag(GXActionTimeline::LAYOUT_TIMELINE_TAG); }

// A null name asks for the whole timeline; without a timeline the answer is 0.
float GXLayerJson2x::getAnimationDuration(const char* name) {
    if (!actionTimeline_) return 0.0f;
    return name ? actionTimeline_->getAnimationDurationSeconds(name) : actionTimeline_->getDurationSeconds();
}

// Returns the pattern and not a running clone. It can be null, and the layer keeps its own
// reference to it.
GXActionTimeline* GXLayerJson2x::getActionTimeline() { return actionTimeline_; }
