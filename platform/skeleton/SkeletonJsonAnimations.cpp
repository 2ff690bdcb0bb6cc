// The animation part of the skeleton reader.

#include "skeleton/Animation.h"
#include "skeleton/BoneTimelines.h"
#include "skeleton/DrawOrderTimeline.h"
#include "skeleton/EventTimeline.h"
#include "skeleton/Json.h"
#include "skeleton/JsonValues.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/SlotTimelines.h"
#include "skeleton/VertexAttachment.h"

#include <algorithm>

namespace engine {
namespace {

// Keys of one timeline: an array of objects, read in order.
bool isKeyArray(Json* keys) {
    // The null check lets callers pass a missing item; every child must be an object because the
    // key readers look up named fields in it.
    if (!keys || keys->type != JsonType::Array) return false;
    for (Json* key = keys->child; key; key = key->next)
        if (key->type != JsonType::Object) return false;
    return true;
}

// A key without "time" sits at 0, so the first key of a timeline may leave it out.
float keyTime(Json* key) { return Json_getFloat(key, "time", 0); }

// "curve": absent or "linear", "stepped", or the Bezier's [cx1, cy1, cx2, cy2].
bool readCurve(Json* key, int frame, CurveTimeline& timeline) {
    // Callers set the frame first and then pass the same index here; false makes them fail the
    // whole animation with "bad curve".
    Json* curve = Json_getItem(key, "curve");
    // An absent curve, like "linear" below, writes nothing and leaves the frame's curve as the
    // timeline already has it.
    if (!curve) return true;
    if (curve->type == JsonType::String) {
        const std::string kind = curve->valueString;
        if (kind == "stepped") timeline.setStepped(frame);
        return kind == "stepped" || kind == "linear";
    }
    // The factor 1 keeps the control points as written; the reader's scale is for lengths and must
    // not reach them.
    std::vector<float> points;
    if (!jsonNumbers(curve, 1, points) || points.size() != 4) return false;
    timeline.setBezier(frame, points[0], points[1], points[2], points[3]);
    return true;
}

// Order of the slots after moving the listed ones by their offsets; the others keep their
// relative order in the places left free. Empty when an offset is out of range or collides.
std::vector<int> drawOrderFromOffsets(Json* offsets, const SkeletonData& data) {
    // Works in two passes: listed slots claim their places, then the rest fill the gaps. With four
    // slots and slot 0 moved by 2, the first pass gives {-1, -1, 0, -1} and the second {1, 2, 0,
    // 3}.
    const int slotCount = static_cast<int>(data.slots.size());
    std::vector<int> order(slotCount, -1);
    std::vector<bool> placed(slotCount, false);
    for (Json* entry = offsets ? offsets->child : nullptr; entry; entry = entry->next) {
        const int slot = data.findSlotIndex(jsonText(entry, "slot"));
        // A slot listed twice is refused as well as an unknown one, since it would otherwise
        // occupy two places and leave another slot without one.
        if (slot < 0 || placed[slot]) return {};
        // The offset counts from the slot's index in the skeleton data, not from where earlier
        // entries have pushed it, so the order of the entries does not matter.
        const int target = slot + Json_getInt(entry, "offset", 0);
        // The range is tested first because target then indexes order; a value already there means
        // two slots want the same place.
        if (target < 0 || target >= slotCount || order[target] >= 0) return {};
        order[target] = slot;
        placed[slot] = true;
    }
    // Each placed slot took exactly one place, so there are as many gaps as slots left, and next
    // cannot run past the end while one is still to be placed.
    int next = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (placed[slot]) continue;
        while (order[next] >= 0) ++next;
        order[next] = slot;
    }
    return order;
}

}  // namespace

// The JSON nests bone name, then timeline kind, then keys. Timelines finished before a failure
// stay in the caller's vector, which readAnimation discards.
bool SkeletonJson::readBoneTimelines(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines) {
    Json* bones = Json_getItem(map, "bones");
    for (Json* boneMap = bones ? bones->child : nullptr; boneMap; boneMap = boneMap->next) {
        // A child without a name, as in an array, is treated like an unknown bone.
        const int boneIndex = boneMap->name ? data.findBoneIndex(boneMap->name) : -1;
        if (boneIndex < 0) return fail(owner + ": bone not found");
        for (Json* keys = boneMap->child; keys; keys = keys->next) {
            if (!isKeyArray(keys) || !keys->name) return fail(owner + ": bone keys must be arrays of objects");
            const std::string kind = keys->name;
            std::unique_ptr<CurveTimeline> timeline;
            int frame = 0;
            if (kind == "rotate") {
                // The timeline is sized from the number of keys, and frame counts up with them, so
                // each key fills the frame of its own position.
                auto rotate = std::make_unique<RotateTimeline>(keys->size, boneIndex);
                for (Json* key = keys->child; key; key = key->next, ++frame)
                    rotate->setFrame(frame, keyTime(key), Json_getFloat(key, "angle", 0));
                timeline = std::move(rotate);
            } else if (kind == "translate" || kind == "scale") {
                const bool translate = kind == "translate";
                // A component left out must change nothing, which is 0 for an added offset but 1
                // for a multiplier.
                const float defaultValue = translate ? 0.0f : 1.0f;
                // Only translations are lengths. With a scale_ of 0.5, a translate x of 10 becomes
                // 5, while a scale x of 2 stays 2.
                const float factor = translate ? scale_ : 1.0f;
                // Both kinds are filled through the TranslateTimeline interface, so one loop
                // serves them; only the type constructed differs.
                std::unique_ptr<TranslateTimeline> pair;
                if (translate) pair = std::make_unique<TranslateTimeline>(keys->size, boneIndex);
                else pair = std::make_unique<ScaleTimeline>(keys->size, boneIndex);
                for (Json* key = keys->child; key; key = key->next, ++frame)
                    pair->setFrame(frame, keyTime(key), Json_getFloat(key, "x", defaultValue) * factor,
                                   Json_getFloat(key, "y", defaultValue) * factor);
                timeline = std::move(pair);
            } else {
                return fail(owner + ": unknown bone timeline " + kind);
            }
            // Curves take a second pass over the same keys, through the CurveTimeline base that
            // all three kinds share, so frame has to start again at 0.
            frame = 0;
            for (Json* key = keys->child; key; key = key->next, ++frame)
                if (!readCurve(key, frame, *timeline)) return fail(owner + ": bad curve");
            timelines.push_back(std::move(timeline));
        }
    }
    return true;
}

// Only colour keys have curves here, so they are read in the same loop as the values rather than
// in a shared second pass.
bool SkeletonJson::readSlotTimelines(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines) {
    Json* slots = Json_getItem(map, "slots");
    for (Json* slotMap = slots ? slots->child : nullptr; slotMap; slotMap = slotMap->next) {
        const int slotIndex = slotMap->name ? data.findSlotIndex(slotMap->name) : -1;
        if (slotIndex < 0) return fail(owner + ": slot not found");
        for (Json* keys = slotMap->child; keys; keys = keys->next) {
            if (!isKeyArray(keys) || !keys->name) return fail(owner + ": slot keys must be arrays of objects");
            const std::string kind = keys->name;
            int frame = 0;
            if (kind == "attachment") {
                // Attachment keys switch from one name to the next with nothing to blend, so a
                // "curve" on them is not looked at.
                auto timeline = std::make_unique<AttachmentTimeline>(keys->size, slotIndex);
                for (Json* key = keys->child; key; key = key->next, ++frame)
                    timeline->setFrame(frame, keyTime(key), jsonText(key, "name"));
                timelines.push_back(std::move(timeline));
            } else if (kind == "color") {
                auto timeline = std::make_unique<ColorTimeline>(keys->size, slotIndex);
                for (Json* key = keys->child; key; key = key->next, ++frame) {
                    Color4F color;
                    if (!parseHexColor(Json_getString(key, "color", nullptr), color)) return fail(owner + ": bad color");
                    timeline->setFrame(frame, keyTime(key), color.r, color.g, color.b, color.a);
                    if (!readCurve(key, frame, *timeline)) return fail(owner + ": bad curve");
                }
                timelines.push_back(std::move(timeline));
            } else {
                return fail(owner + ": unknown slot timeline " + kind);
            }
        }
    }
    return true;
}

// Nested one level deeper than the bone and slot timelines: skin, slot, attachment, then keys. The
// attachment is looked up in the skin itself, so the skins must already be in data when animations
// are read.
bool SkeletonJson::readDeformTimelines(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines) {
    Json* deforms = Json_getItem(map, "deform");
    for (Json* skinMap = deforms ? deforms->child : nullptr; skinMap; skinMap = skinMap->next) {
        const Skin* skin = skinMap->name ? data.findSkin(skinMap->name) : nullptr;
        if (!skin) return fail(owner + ": deform skin not found");
        for (Json* slotMap = skinMap->child; slotMap; slotMap = slotMap->next) {
            const int slotIndex = slotMap->name ? data.findSlotIndex(slotMap->name) : -1;
            if (slotIndex < 0) return fail(owner + ": deform slot not found");
            for (Json* keys = slotMap->child; keys; keys = keys->next) {
                const Attachment* attachment = keys->name ? skin->getAttachment(slotIndex, keys->name) : nullptr;
                // This test must stay ahead of the static_cast below, because a region attachment
                // is not a VertexAttachment.
                if (!attachment || attachment->getType() == AttachmentType::Region)
                    return fail(owner + ": deform attachment not found");
                if (!isKeyArray(keys)) return fail(owner + ": deform keys must be arrays of objects");
                const auto& target = static_cast<const VertexAttachment&>(*attachment);
                // Counted in floats, not vertices; every frame of the timeline stores exactly this
                // many.
                const size_t length = static_cast<size_t>(target.getDeformLength());
                auto timeline = std::make_unique<DeformTimeline>(keys->size, slotIndex, target);
                int frame = 0;
                for (Json* key = keys->child; key; key = key->next, ++frame) {
                    // A key lists only the stretch that changes, and the rest stays 0. With a
                    // length of 8, an "offset" of 2 and three values, entries 2 to 4 are filled.
                    std::vector<float> offsets(length, 0.0f), values;
                    const int start = Json_getInt(key, "offset", 0);
                    // A key without "vertices" is valid and gives a frame of zeros, meaning no
                    // deformation at that time; values present are lengths and take the reader's
                    // scale.
                    if (Json_getItem(key, "vertices") && !jsonNumbers(Json_getItem(key, "vertices"), scale_, values))
                        return fail(owner + ": deform vertices must be numbers");
                    // The sign is tested before the cast, as a negative start would turn into a
                    // huge size_t. This check is what keeps the copy below inside offsets.
                    if (start < 0 || static_cast<size_t>(start) + values.size() > length)
                        return fail(owner + ": deform vertices out of range");
                    std::copy(values.begin(), values.end(), offsets.begin() + start);
                    timeline->setFrame(frame, keyTime(key), std::move(offsets));
                    if (!readCurve(key, frame, *timeline)) return fail(owner + ": bad curve");
                }
                timelines.push_back(std::move(timeline));
            }
        }
    }
    return true;
}

// All events of an animation share one timeline, whichever event each key names. Names are
// resolved against data, so the event definitions must have been read before.
bool SkeletonJson::readEventTimeline(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines) {
    Json* events = Json_getItem(map, "events");
    if (events) {
        if (!isKeyArray(events)) return fail(owner + ": event keys must be an array of objects");
        auto timeline = std::make_unique<EventTimeline>(events->size);
        int frame = 0;
        for (Json* key = events->child; key; key = key->next, ++frame) {
            SkeletonEvent event;
            event.data = data.findEvent(jsonText(key, "name"));
            if (!event.data) return fail(owner + ": event not found: " + jsonText(key, "name"));
            event.time = keyTime(key);
            // Values a key leaves out come from the event's definition, so a key only needs to
            // state what differs.
            event.intValue = Json_getInt(key, "int", event.data->intValue);
            event.floatValue = Json_getFloat(key, "float", event.data->floatValue);
            event.stringValue = jsonText(key, "string", event.data->stringValue);
            timeline->setFrame(frame, event);
        }
        timelines.push_back(std::move(timeline));
    }
    return true;
}

bool SkeletonJson::readDrawOrderTimeline(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines) {
    Json* drawOrder = Json_getItem(map, "drawOrder");
    if (drawOrder) {
        if (!isKeyArray(drawOrder)) return fail(owner + ": draw order keys must be an array of objects");
        auto timeline = std::make_unique<DrawOrderTimeline>(drawOrder->size);
        int frame = 0;
        for (Json* key = drawOrder->child; key; key = key->next, ++frame) {
            // A key without "offsets" stores an empty order, which is different from an order
            // listing every slot.
            Json* offsets = Json_getItem(key, "offsets");
            std::vector<int> order;
            if (offsets) {
                order = drawOrderFromOffsets(offsets, data);
                // Without this check a rejected list would be stored as the empty order of a key
                // that has no offsets. A skeleton with no slots is let through because empty is
                // then the correct result.
                if (order.empty() && !data.slots.empty()) return fail(owner + ": bad draw order offsets");
            }
            timeline->setFrame(frame, keyTime(key), std::move(order));
        }
        timelines.push_back(std::move(timeline));
    }
    return true;
}

// Timelines gather in a local vector, and data gains the animation only after all five readers
// succeed, so a failure leaves no partial animation behind.
bool SkeletonJson::readAnimation(Json* map, SkeletonData& data) {
    if (!map->name) return fail("animations must be an object of animations by name");
    const std::string owner = std::string("animation ") + map->name;
    Timelines timelines;
    // The chain stops at the first reader that fails; each one returns true when its section is
    // absent.
    if (!readBoneTimelines(map, data, owner, timelines) || !readSlotTimelines(map, data, owner, timelines) ||
        !readDeformTimelines(map, data, owner, timelines) || !readEventTimeline(map, data, owner, timelines) ||
        !readDrawOrderTimeline(map, data, owner, timelines))
        return false;
    // The animation lasts as long as its longest timeline: durations of 1.5 and 2 give 2, and no
    // timelines give 0. It has to be worked out before the vector is moved away below.
    float duration = 0;
    for (const auto& timeline : timelines) duration = std::max(duration, timeline->getDuration());
    data.animations.push_back(std::make_unique<Animation>(map->name, std::move(timelines), duration));
    return true;
}

}  // namespace engine
