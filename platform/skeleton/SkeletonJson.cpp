/*
 * Reads skeleton JSON into a `SkeletonData`. The parts are read in the order of their
 * dependencies: bones, slots, skins, linked meshes, events and animations, with names looked up
 * among the parts already read. The first problem is recorded by `fail` and ends the read, and the
 * partly built data is dropped. Positions and sizes are multiplied by `scale_` as they are read,
 * while angles, scale factors and weights are not.
 */
#include "skeleton/SkeletonJson.h"

#include "engine/files/FileUtils.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/Json.h"
#include "skeleton/JsonValues.h"
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {
namespace {

// True for whole numbers from 0 to `count - 1`: with a count of 4, 3 passes while 4, 1.5 and -1
// fail. NaN fails too, since its comparisons are false. Callers run this before casting a float to
// an integer index.
bool isIndex(float value, int count) { return value >= 0 && value < count && std::floor(value) == value; }

}  // namespace

// Returns false whatever happens, so callers can write `return fail(...)` or `condition ||
// fail(...)`. Only the first message is kept, which leaves the most specific cause in place.
bool SkeletonJson::fail(const std::string& message) {
    if (error_.empty()) error_ = message;
    return false;
}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        // Assigned directly and not through `fail`, which would keep a message left over from an
        // earlier read.
        error_ = "cannot read the file: " + path;
        return nullptr;
    }
    return readSkeletonData(files->getStringFromFile(fullPath).c_str());
}

// Parses, reads the parts and releases the JSON tree on success and failure alike. Missing
// sections count as empty, so an empty object gives valid, empty data.
std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonData(const char* json) {
    // Clearing both lets one reader be used for several files.
    error_.clear();
    linkedMeshes_.clear();
    Json* root = Json_create(json);
    if (!root) {
        fail(std::string("invalid JSON: ") + Json_getError());
        return nullptr;
    }
    auto data = std::make_unique<SkeletonData>();
    bool ok = root->type == JsonType::Object || fail("the skeleton is not a JSON object");
    // `&&` stops at the first part that fails. Linked meshes wait until all skins are read,
    // because a parent may stand in a later skin than the mesh that refers to it.
    ok = ok && readBones(root, *data) && readSlots(root, *data) && readSkins(root, *data) &&
         resolveLinkedMeshes(*data) && readEvents(root, *data);
    if (ok) {
        Json* animations = Json_getItem(root, "animations");
        for (Json* animation = animations ? animations->child : nullptr; ok && animation; animation = animation->next)
            ok = readAnimation(animation, *data);
    }
    Json_dispose(root);
    // The links hold plain pointers to meshes owned by `data`, which is about to go to the caller
    // or be destroyed, so none may stay behind.
    linkedMeshes_.clear();
    if (!ok) return nullptr;
    return data;
}

bool SkeletonJson::readBones(Json* root, SkeletonData& data) {
    Json* bones = Json_getItem(root, "bones");
    for (Json* map = bones ? bones->child : nullptr; map; map = map->next) {
        auto bone = std::make_unique<BoneData>();
        bone->name = jsonText(map, "name");
        if (bone->name.empty()) return fail("a bone has no name");
        const std::string parent = jsonText(map, "parent");
        if (!parent.empty()) {
            // Only bones already read can be found, so a parent must come before its children in
            // the file, and a bone cannot be its own parent. The pointer survives growth of the
            // list because each bone is allocated separately.
            bone->parent = data.findBone(parent);
            if (!bone->parent) return fail("bone " + bone->name + ": parent not found: " + parent);
        }
        // Taken before the push, so the index equals the bone's position in the list.
        bone->index = static_cast<int>(data.bones.size());
        // At scale 0.5 an x of 40 becomes 20.
        bone->x = Json_getFloat(map, "x", 0) * scale_;
        bone->y = Json_getFloat(map, "y", 0) * scale_;
        bone->rotation = Json_getFloat(map, "rotation", 0);
        bone->scaleX = Json_getFloat(map, "scaleX", 1);
        bone->scaleY = Json_getFloat(map, "scaleY", 1);
        data.bones.push_back(std::move(bone));
    }
    return true;
}

bool SkeletonJson::readSlots(Json* root, SkeletonData& data) {
    Json* slots = Json_getItem(root, "slots");
    for (Json* map = slots ? slots->child : nullptr; map; map = map->next) {
        auto slot = std::make_unique<SlotData>();
        slot->name = jsonText(map, "name");
        if (slot->name.empty()) return fail("a slot has no name");
        const std::string bone = jsonText(map, "bone");
        slot->bone = data.findBone(bone);
        if (!slot->bone) return fail("slot " + slot->name + ": bone not found: " + bone);
        // The colour is optional: without the key the slot keeps its default, but a value that
        // cannot be parsed fails the whole read.
        if (Json_getItem(map, "color") && !parseHexColor(Json_getString(map, "color", nullptr), slot->color))
            return fail("slot " + slot->name + ": bad color");
        slot->attachmentName = jsonText(map, "attachment");
        slot->index = static_cast<int>(data.slots.size());
        data.slots.push_back(std::move(slot));
    }
    return true;
}

bool SkeletonJson::readSkins(Json* root, SkeletonData& data) {
    // Stored for `readVertices`, which checks the bone indices of weighted vertices against it;
    // the bones must be complete by now.
    boneCount_ = static_cast<int>(data.bones.size());
    Json* skins = Json_getItem(root, "skins");
    for (Json* skinMap = skins ? skins->child : nullptr; skinMap; skinMap = skinMap->next) {
        if (!skinMap->name) return fail("skins must be an object of skins by name");
        auto skin = std::make_unique<Skin>(skinMap->name);
        // Skins are nested by name: skin, then slot, then attachment. The slot name is turned into
        // its index here, and attachments are stored under that index.
        for (Json* slotMap = skinMap->child; slotMap; slotMap = slotMap->next) {
            const int slotIndex = slotMap->name ? data.findSlotIndex(slotMap->name) : -1;
            if (slotIndex < 0) return fail("skin " + skin->getName() + ": slot not found");
            for (Json* attachmentMap = slotMap->child; attachmentMap; attachmentMap = attachmentMap->next) {
                if (!attachmentMap->name || attachmentMap->type != JsonType::Object)
                    return fail("skin " + skin->getName() + ": attachments must be objects by name");
                // The reason has already been recorded further down, so false is enough.
                if (!readAttachment(attachmentMap, attachmentMap->name, slotIndex, *skin)) return false;
            }
        }
        // A plain pointer taken before the move; the skin itself stays at the same address once
        // the list owns it.
        if (skin->getName() == "default") data.defaultSkin = skin.get();
        data.skins.push_back(std::move(skin));
    }
    return true;
}

// Builds one attachment by type and puts it in the skin. The type defaults to a region and the
// path to the attachment's own name, so an entry `head` without a path asks the loader for `head`.
// An unknown type is an error, not skipped.
bool SkeletonJson::readAttachment(Json* map, const std::string& name, int slotIndex, Skin& skin) {
    const std::string type = jsonText(map, "type", "region");
    const std::string path = jsonText(map, "path", name);
    const std::string owner = "attachment " + name;
    Color4F color = Color4F::WHITE;
    if (Json_getItem(map, "color") && !parseHexColor(Json_getString(map, "color", nullptr), color))
        return fail(owner + ": bad color");

    if (type == "region") {
        auto region = loader_.newRegionAttachment(name, path);
        if (!region) return fail(owner + ": " + loader_.getError());
        region->x = Json_getFloat(map, "x", 0) * scale_;
        region->y = Json_getFloat(map, "y", 0) * scale_;
        region->rotation = Json_getFloat(map, "rotation", 0);
        region->scaleX = Json_getFloat(map, "scaleX", 1);
        region->scaleY = Json_getFloat(map, "scaleY", 1);
        region->width = Json_getFloat(map, "width", 32) * scale_;
        region->height = Json_getFloat(map, "height", 32) * scale_;
        region->color = color;
        // Runs after the position, size and scale are set, and before the loader's final step and
        // the hand-over to the skin.
        region->updateOffset();
        loader_.configureAttachment(*region);
        addAttachment(skin, slotIndex, name, std::move(region));
        return true;
    }
    if (type == "mesh" || type == "linkedmesh") {
        auto mesh = loader_.newMeshAttachment(name, path);
        if (!mesh) return fail(owner + ": " + loader_.getError());
        mesh->color = color;
        mesh->width = Json_getFloat(map, "width", 0) * scale_;
        mesh->height = Json_getFloat(map, "height", 0) * scale_;
        if (type == "linkedmesh") {
            Json* deform = Json_getItem(map, "deform");
            // The mesh has no geometry of its own yet; `resolveLinkedMeshes` supplies it and
            // configures the attachment. The pointer is noted before ownership moves to the skin.
            // Deform is inherited unless the file says exactly `false`.
            linkedMeshes_.push_back({mesh.get(), jsonText(map, "skin", "default"), slotIndex, jsonText(map, "parent"),
                                     !deform || deform->type != JsonType::False});
            addAttachment(skin, slotIndex, name, std::move(mesh));
            return true;
        }
        if (!jsonNumbers(Json_getItem(map, "uvs"), 1, mesh->regionUVs) || mesh->regionUVs.size() % 2 != 0)
            return fail(owner + ": uvs must be pairs of numbers");
        // Two numbers per vertex: 8 values give 4 vertices and a world length of 8. Empty uvs give
        // 0 vertices, which `readVertices` rejects.
        const int vertexCount = static_cast<int>(mesh->regionUVs.size() / 2);
        if (!readVertices(map, vertexCount, owner, mesh->bones, mesh->vertices)) return false;
        mesh->worldVerticesLength = vertexCount * 2;
        std::vector<float> triangles;
        if (!jsonNumbers(Json_getItem(map, "triangles"), 1, triangles) || triangles.size() % 3 != 0)
            return fail(owner + ": triangles must be triples of vertex indices");
        for (const float index : triangles) {
            // With 4 vertices only 0 to 3 may appear, so no triangle can point past the vertex
            // list.
            if (!isIndex(index, vertexCount)) return fail(owner + ": triangle vertex out of range");
            mesh->triangles.push_back(static_cast<unsigned short>(index));
        }
        loader_.configureAttachment(*mesh);
        addAttachment(skin, slotIndex, name, std::move(mesh));
        return true;
    }
    if (type == "boundingbox") {
        auto box = loader_.newBoundingBoxAttachment(name);
        // A bounding box has no uvs to count, so the file must state the number; the default of 0
        // makes `readVertices` fail.
        const int vertexCount = Json_getInt(map, "vertexCount", 0);
        if (!readVertices(map, vertexCount, owner, box->bones, box->vertices)) return false;
        box->worldVerticesLength = vertexCount * 2;
        addAttachment(skin, slotIndex, name, std::move(box));
        return true;
    }
    return fail(owner + ": unknown type " + type);
}

// Accepts two layouts and tells them apart by length. Exactly two numbers per vertex means plain
// x,y pairs, and `bones` stays empty. Anything else is read as weighted, where a vertex with at
// least one bone takes five numbers or more, so such data is not mistaken for the plain form.
bool SkeletonJson::readVertices(Json* map, int vertexCount, const std::string& owner, std::vector<int>& bones,
                                std::vector<float>& vertices) {
    std::vector<float> numbers;
    if (!jsonNumbers(Json_getItem(map, "vertices"), 1, numbers)) return fail(owner + ": vertices must be numbers");
    // Dividing the size instead of doubling the count avoids integer overflow with a huge
    // `vertexCount` from the file.
    if (vertexCount <= 0 || static_cast<size_t>(vertexCount) > numbers.size() / 2)
        return fail(owner + ": bad vertex count");
    bones.clear();
    vertices.clear();
    if (numbers.size() == static_cast<size_t>(vertexCount) * 2) {
        for (const float value : numbers) vertices.push_back(value * scale_);
        return true;
    }
    // Weighted: per vertex a bone count, then bone index, x, y and weight for each bone.
    size_t cursor = 0;
    for (int i = 0; i < vertexCount; ++i) {
        if (cursor >= numbers.size() || !isIndex(numbers[cursor], 65536)) return fail(owner + ": bad weighted vertices");
        const size_t influences = static_cast<size_t>(numbers[cursor++]);
        // Checked before the inner loop, which then reads four numbers per bone without further
        // bounds tests. A vertex with 2 bones takes 1 + 2 * 4 = 9 numbers and yields 3 entries in
        // `bones` and 6 in `vertices`.
        if (cursor + influences * 4 > numbers.size()) return fail(owner + ": bad weighted vertices");
        bones.push_back(static_cast<int>(influences));
        for (size_t j = 0; j < influences; ++j, cursor += 4) {
            if (!isIndex(numbers[cursor], boneCount_)) return fail(owner + ": weighted vertex bone out of range");
            bones.push_back(static_cast<int>(numbers[cursor]));
            vertices.push_back(numbers[cursor + 1] * scale_);
            vertices.push_back(numbers[cursor + 2] * scale_);
            // The weight is a proportion, not a length, so it is not scaled.
            vertices.push_back(numbers[cursor + 3]);
        }
    }
    // Numbers left over mean the bone counts and the vertex count disagree.
    if (cursor != numbers.size()) return fail(owner + ": bad weighted vertices");
    return true;
}

void SkeletonJson::addAttachment(Skin& skin, int slotIndex, const std::string& name,
                                 std::unique_ptr<Attachment> attachment) {
    // A repeated name replaces the attachment read before it; a linked mesh waiting for its parent must not
    // outlive the attachment it points at.
    if (const Attachment* replaced = skin.getAttachment(slotIndex, name)) {
        // Matches by address, so replacing an attachment that is not a waiting linked mesh removes
        // nothing. A linked mesh's own new link is already in the list at this point and stays, as
        // its address differs from the replaced one.
        linkedMeshes_.erase(std::remove_if(linkedMeshes_.begin(), linkedMeshes_.end(),
                                           [replaced](const LinkedMesh& link) { return link.mesh == replaced; }),
                            linkedMeshes_.end());
    }
    skin.addAttachment(slotIndex, name, std::move(attachment));
}

// Gives each linked mesh the geometry of its parent, looked up in the named skin under the same
// slot.
bool SkeletonJson::resolveLinkedMeshes(SkeletonData& data) {
    std::unordered_set<const Attachment*> linked;
    // The set has to be complete before the second loop, which uses it to refuse a parent that is
    // itself linked. If A links to B and B links to C, A fails, whatever their order. That also
    // rules out cycles and a mesh naming itself.
    for (const LinkedMesh& link : linkedMeshes_) linked.insert(link.mesh);
    for (const LinkedMesh& link : linkedMeshes_) {
        const std::string owner = "linked mesh " + link.mesh->getName();
        const Skin* skin = data.findSkin(link.parentSkin);
        if (!skin) return fail(owner + ": skin not found: " + link.parentSkin);
        const Attachment* parent = skin->getAttachment(link.slotIndex, link.parent);
        if (!parent || parent->getType() != AttachmentType::Mesh || linked.count(parent))
            return fail(owner + ": parent mesh not found: " + link.parent);
        // The type test above makes this cast valid. The loader configures the mesh only
        // afterwards, once the parent has been set.
        link.mesh->setParentMesh(static_cast<const MeshAttachment&>(*parent), link.inheritDeform);
        loader_.configureAttachment(*link.mesh);
    }
    return true;
}

bool SkeletonJson::readEvents(Json* root, SkeletonData& data) {
    Json* events = Json_getItem(root, "events");
    for (Json* map = events ? events->child : nullptr; map; map = map->next) {
        if (!map->name) return fail("events must be an object of events by name");
        auto event = std::make_unique<EventData>();
        // The object key is the event's name, and the values read below are the event's defaults.
        event->name = map->name;
        event->intValue = Json_getInt(map, "int", 0);
        event->floatValue = Json_getFloat(map, "float", 0);
        event->stringValue = jsonText(map, "string");
        data.events.push_back(std::move(event));
    }
    return true;
}

}  // namespace engine
