#pragma once
// Reads skeleton data from the JSON skeleton format (see FORMAT.md beside this file).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AtlasAttachmentLoader;
class Attachment;
class MeshAttachment;
class SkeletonData;
class Skin;
class Timeline;
struct Json;

class SkeletonJson {
public:
    /// The loader must outlive the reader; attachments are textured from its atlas.
    explicit SkeletonJson(AtlasAttachmentLoader& loader) : loader_(loader) {}
    SkeletonJson(const SkeletonJson&) = delete;
    SkeletonJson& operator=(const SkeletonJson&) = delete;

    /// Factor applied to every position, size and vertex read; 1 by default.
    void setScale(float scale) { scale_ = scale; }
    float getScale() const { return scale_; }

    /// Parses skeleton JSON text; null with `getError` set when it is malformed or names
    /// something that does not exist.
    std::unique_ptr<SkeletonData> readSkeletonData(const char* json);
    /// Reads a skeleton file found through the search paths and parses it; null with `getError` set when it cannot be read or parsed.
    std::unique_ptr<SkeletonData> readSkeletonDataFile(const std::string& path);
    /// Why the last read failed; empty after a success.
    const std::string& getError() const { return error_; }

private:
    struct LinkedMesh {
        MeshAttachment* mesh;
        std::string parentSkin;
        int slotIndex;
        std::string parent;
        bool inheritDeform;
    };

    bool readBones(Json* root, SkeletonData& data);
    bool readSlots(Json* root, SkeletonData& data);
    bool readSkins(Json* root, SkeletonData& data);
    bool readAttachment(Json* map, const std::string& name, int slotIndex, Skin& skin);
    /// Adds the attachment to the skin, dropping any pending link of the attachment it replaces.
    void addAttachment(Skin& skin, int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment);
    /// Reads "vertices" as `vertexCount` plain x,y pairs or as weighted vertices.
    bool readVertices(Json* map, int vertexCount, const std::string& owner, std::vector<int>& bones,
                      std::vector<float>& vertices);
    bool resolveLinkedMeshes(SkeletonData& data);
    bool readEvents(Json* root, SkeletonData& data);
    using Timelines = std::vector<std::unique_ptr<Timeline>>;
    bool readAnimation(Json* map, SkeletonData& data);
    bool readBoneTimelines(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines);
    bool readSlotTimelines(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines);
    bool readDeformTimelines(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines);
    bool readEventTimeline(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines);
    bool readDrawOrderTimeline(Json* map, const SkeletonData& data, const std::string& owner, Timelines& timelines);
    bool fail(const std::string& message);

    AtlasAttachmentLoader& loader_;
    float scale_ = 1.0f;
    std::string error_;
    std::vector<LinkedMesh> linkedMeshes_;
    int boneCount_ = 0;
};

}  // namespace engine
