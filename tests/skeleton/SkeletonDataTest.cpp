/*
 * Reads skeleton JSON into shared data and checks what comes out: the lookups by name, the texture
 * coordinates and geometry of attachments, weighted vertices, scaling, and the error given for bad
 * input. The tests share a fixture whose atlas supplies the regions and whose read() runs a fresh
 * reader each time, keeping its error text for the assertions. Since attachments refer to regions
 * of that atlas, the atlas has to outlive the data read from it.
 */
#include <gtest/gtest.h>

#include "support/SkeletonFixture.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/BoneTimelines.h"
#include "skeleton/EventTimeline.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"
#include "support/TempDir.h"

using namespace engine;
using namespace skeletontest;

namespace {

// Holds the loaded fixture files and the last error. Each test reads its own data, which as a
// local is destroyed before the atlas held here.
class SkeletonDataTest : public ::testing::Test {
protected:
    // Returns null when the reader rejects the text. The error is copied out because the reader is
    // a local and ends with this call, while the data goes on without it.
    std::unique_ptr<SkeletonData> read(const std::string& json, float scale = 1) {
        SkeletonJson reader(*fixture.loader);
        reader.setScale(scale);
        auto data = reader.readSkeletonData(json.c_str());
        error = reader.getError();
        return data;
    }

    LoadedFixture fixture;
    // Initialised from fixture, so it must stay declared after it: members are initialised in
    // declaration order.
    const Atlas* atlas = fixture.atlas.get();
    std::string error;
};

}  // namespace

TEST_F(SkeletonDataTest, ReadsBonesSlotsSkinsEventsAndAnimations) {
    auto data = read(fixtureSkeletonJson());
    ASSERT_TRUE(data) << error;
    EXPECT_TRUE(error.empty());

    ASSERT_EQ(data->bones.size(), 2u);
    EXPECT_EQ(data->findBone("arm")->parent, data->findBone("root"));
    EXPECT_FLOAT_EQ(data->findBone("arm")->x, 20.0f);
    EXPECT_EQ(data->findBone("zui"), nullptr);

    ASSERT_EQ(data->slots.size(), 4u);
    const SlotData* arm = data->findSlot("arm");
    EXPECT_EQ(arm->bone, data->findBone("arm"));
    EXPECT_EQ(arm->attachmentName, "armMesh");
    EXPECT_FLOAT_EQ(arm->color.r, 1.0f);
    // The alpha byte 128 is divided by 255, giving about 0.502, hence the comparison with the
    // fraction and not with 0.5.
    EXPECT_NEAR(arm->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(data->findSlotIndex("hitbox"), 2);
    EXPECT_EQ(data->findSlotIndex("nope"), -1);

    ASSERT_EQ(data->skins.size(), 3u);
    ASSERT_NE(data->defaultSkin, nullptr);
    EXPECT_EQ(data->defaultSkin->getName(), "default");
    // A skin finds an attachment by slot index and name together. The indices follow the order of
    // the slots: 0 is the body, 1 the arm, 2 the hitbox and 3 the hat.
    EXPECT_EQ(data->defaultSkin->getAttachment(0, "body")->getType(), AttachmentType::Region);
    EXPECT_EQ(data->defaultSkin->getAttachment(2, "box")->getType(), AttachmentType::BoundingBox);
    EXPECT_EQ(data->findSkin("red")->getAttachment(3, "hat")->getType(), AttachmentType::Region);
    EXPECT_EQ(data->findSkin("green"), nullptr);

    const EventData* step = data->findEvent("step");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->intValue, 1);
    EXPECT_EQ(step->stringValue, "left");
    // "jump" exists as an animation, so this also shows that events are looked up apart from
    // animations.
    EXPECT_EQ(data->findEvent("jump"), nullptr);

    ASSERT_NE(data->findAnimation("idle"), nullptr);
    EXPECT_FLOAT_EQ(data->findAnimation("idle")->getDuration(), 1.0f);
    EXPECT_FLOAT_EQ(data->findAnimation("jump")->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(data->findAnimation("wave")->getDuration(), 0.5f);
    EXPECT_EQ(data->findAnimation("aniTalk"), nullptr);

    // The event key keeps its own string and the declared int.
    const auto& jumpTimelines = data->findAnimation("jump")->getTimelines();
    ASSERT_EQ(jumpTimelines.size(), 2u);
    // The cast below is unchecked, so the timeline's type has to be confirmed first, with an
    // assertion that ends the test.
    ASSERT_EQ(jumpTimelines[1]->getType(), TimelineType::Event);
    const auto& keys = static_cast<const EventTimeline&>(*jumpTimelines[1]).getEvents();
    ASSERT_EQ(keys.size(), 1u);
    // The key points at the shared event data itself, so pointer equality is expected. Its own
    // string "right" replaces the declared "left" in the key, while the int, not given there,
    // stays 1.
    EXPECT_EQ(keys[0].data, step);
    EXPECT_FLOAT_EQ(keys[0].time, 0.25f);
    EXPECT_EQ(keys[0].stringValue, "right");
    EXPECT_EQ(keys[0].intValue, 1);
}

TEST_F(SkeletonDataTest, AttachmentsAreTexturedFromTheirRegions) {
    auto data = read(fixtureSkeletonJson());
    ASSERT_TRUE(data) << error;
    const auto* body = static_cast<const RegionAttachment*>(data->defaultSkin->getAttachment(0, "body"));
    EXPECT_EQ(body->getRegion(), atlas->findRegion("body"));
    // Pairs of u and v for the corners bottom-left, top-left, top-right and bottom-right. The v
    // axis runs down the page, so the bottom corners have the larger v, 0.5.
    const float bodyUVs[8] = {0, 0.5f, 0, 0, 0.5f, 0, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(body->getUVs()[i], bodyUVs[i]) << i;
    // Corners around the bone's origin at the shown size.
    const float bodyCorners[8] = {-32, -16, -32, 16, 32, 16, 32, -16};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(body->getOffsets()[i], bodyCorners[i]) << i;

    const auto* mesh = static_cast<const MeshAttachment*>(data->defaultSkin->getAttachment(1, "armMesh"));
    // Counts floats, not vertices: four corners with an x and a y each.
    EXPECT_EQ(mesh->worldVerticesLength, 8);
    EXPECT_EQ(mesh->triangles, (std::vector<unsigned short>{0, 1, 2, 2, 3, 0}));
    // These are page coordinates: the mesh covers u from 0.5 to 0.625 and v from 0 to 0.25, not
    // the whole range from 0 to 1.
    const std::vector<float> meshUVs = {0.5f, 0.25f, 0.5f, 0, 0.625f, 0, 0.625f, 0.25f};
    ASSERT_EQ(mesh->getUVs().size(), meshUVs.size());
    for (size_t i = 0; i < meshUVs.size(); ++i) EXPECT_FLOAT_EQ(mesh->getUVs()[i], meshUVs[i]) << i;

    // The linked mesh has its parent's geometry and its own region.
    const auto* glow = static_cast<const MeshAttachment*>(data->defaultSkin->getAttachment(1, "glowMesh"));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getParentMesh(), mesh);
    EXPECT_EQ(glow->vertices, mesh->vertices);
    EXPECT_EQ(glow->triangles, mesh->triangles);
    // The parent's first u is 0.5; a different value for the same geometry shows that the linked
    // mesh maps into another region.
    EXPECT_FLOAT_EQ(glow->getUVs()[0], 0.75f);
    // A deform keyed for the parent mesh must also move the linked one, which works because both
    // have the same vertices.
    EXPECT_TRUE(glow->appliesDeformOf(mesh));

    // A region stored rotated maps the picture's bottom-left to the page rectangle's top-left.
    const auto* red = static_cast<const RegionAttachment*>(data->findSkin("red")->getAttachment(3, "hat"));
    const AtlasRegion* region = atlas->findRegion("hat_red");
    // Indices 0 and 1 are the bottom-left corner, 4 and 5 the top-right. Unrotated, the
    // bottom-left would be at (u, v2), as it is for the body.
    EXPECT_FLOAT_EQ(red->getUVs()[0], region->u);
    EXPECT_FLOAT_EQ(red->getUVs()[1], region->v);
    EXPECT_FLOAT_EQ(red->getUVs()[4], region->u2);
    EXPECT_FLOAT_EQ(red->getUVs()[5], region->v2);
}

TEST_F(SkeletonDataTest, WeightedMeshVerticesFollowEveryBoneByWeight) {
    // Each weighted vertex is a bone count followed by bone index, x, y and weight for each bone.
    // The first has one bone, index 0, with weight 1; the second has two, each holding the point
    // (10, 0) in its own space at weight 0.5. Four uv numbers mean two vertices.
    const std::string json = R"({
      "bones": [ { "name": "root" }, { "name": "tip", "parent": "root", "x": 100 } ],
      "slots": [ { "name": "s", "bone": "root", "attachment": "m" } ],
      "skins": { "default": { "s": { "m": { "type": "mesh", "path": "arm", "uvs": [0, 0, 1, 1],
          "triangles": [],
          "vertices": [1, 0, 0, 0, 1,   2, 0, 10, 0, 0.5, 1, 10, 0, 0.5] } } } }
    })";
    auto data = read(json);
    ASSERT_TRUE(data) << error;
    Skeleton skeleton(*data);
    // World vertices are computed from the bones' world transforms, so these have to be up to date
    // first; otherwise the tip's offset of 100 would be missing.
    skeleton.updateWorldTransform();
    const auto& mesh = static_cast<const MeshAttachment&>(*skeleton.findSlot("s")->getAttachment());
    EXPECT_TRUE(mesh.isWeighted());
    float world[4];
    mesh.computeWorldVertices(*skeleton.findSlot("s"), world);
    EXPECT_FLOAT_EQ(world[0], 0.0f);
    EXPECT_FLOAT_EQ(world[2], 60.0f);  // half of (10) from the root, half of (110) from the tip
    EXPECT_FLOAT_EQ(world[3], 0.0f);
}

TEST_F(SkeletonDataTest, ScaleAppliesToPositionsSizesAndVertices) {
    // The scale is applied while reading: the arm's x of 20 becomes 10, the body's width of 64
    // becomes 32, and the third vertex's x of 20, at index 4, becomes 10.
    auto data = read(fixtureSkeletonJson(), 0.5f);
    ASSERT_TRUE(data) << error;
    EXPECT_FLOAT_EQ(data->findBone("arm")->x, 10.0f);
    const auto* body = static_cast<const RegionAttachment*>(data->defaultSkin->getAttachment(0, "body"));
    EXPECT_FLOAT_EQ(body->width, 32.0f);
    const auto* mesh = static_cast<const MeshAttachment*>(data->defaultSkin->getAttachment(1, "armMesh"));
    EXPECT_FLOAT_EQ(mesh->vertices[4], 10.0f);
}

TEST_F(SkeletonDataTest, InvalidOrInconsistentFilesGiveNullAndAnError) {
    const std::string bones = R"("bones": [ { "name": "root" } ])";
    const std::string slot = R"("slots": [ { "name": "s", "bone": "root" } ])";
    // Wraps one attachment as "a" in slot "s" of the default skin, so a case differs from valid
    // data in that attachment alone.
    auto withSkin = [&](const std::string& attachment) {
        return "{" + bones + "," + slot + R"(, "skins": { "default": { "s": { "a": )" + attachment + "} } } }";
    };
    // Does the same for one animation, and also declares the event "e", so that an unknown event
    // name is a failed lookup and not a missing section.
    auto withAnimation = [&](const std::string& animation) {
        return "{" + bones + "," + slot + R"(, "events": { "e": {} }, "animations": { "x": )" + animation + "} }";
    };
    // The reason need only occur somewhere in the message. Several cases sit just past a limit:
    // triangle index 2 with two vertices, bone 5 with one bone, three bones announced but numbers
    // for one, a draw order offset of 3 with a single slot. The huge vertex count comes with two
    // numbers, so it must be refused by comparison with the data.
    const struct {
        std::string json;
        const char* reason;
    } cases[] = {
        {"{ \"bones\": [ ", "invalid JSON"},
        {"[]", "not a JSON object"},
        {R"({ "bones": [ { "name": "a", "parent": "b" } ] })", "parent not found"},
        {R"({ "bones": [ { "x": 1 } ] })", "has no name"},
        {"{" + bones + R"(, "slots": [ { "name": "s", "bone": "leg" } ] })", "bone not found"},
        {"{" + bones + R"(, "slots": [ { "name": "s", "bone": "root", "color": "red" } ] })", "bad color"},
        {withSkin(R"({ "path": "nothere" })"), "region not found"},
        {withSkin(R"({ "type": "sprite" })"), "unknown type"},
        {withSkin(R"({ "type": "mesh", "path": "arm", "uvs": [0, 0, 1, 1], "triangles": [0, 1, 2], "vertices": [0, 0, 1, 1] })"),
         "triangle vertex out of range"},
        {withSkin(R"({ "type": "mesh", "path": "arm", "uvs": [0, 0], "triangles": [], "vertices": [1, 5, 0, 0, 1] })"),
         "bone out of range"},
        {withSkin(R"({ "type": "mesh", "path": "arm", "uvs": [0, 0], "triangles": [], "vertices": [3, 0, 0, 0, 1] })"),
         "bad weighted vertices"},
        {withSkin(R"({ "type": "boundingbox", "vertexCount": 1000000, "vertices": [0, 0] })"), "bad vertex count"},
        {withSkin(R"({ "type": "linkedmesh", "path": "arm", "parent": "gone" })"), "parent mesh not found"},
        {withAnimation(R"({ "bones": { "leg": { "rotate": [ { "time": 0 } ] } } })"), "bone not found"},
        {withAnimation(R"({ "bones": { "root": { "shear": [ { "time": 0 } ] } } })"), "unknown bone timeline"},
        {withAnimation(R"({ "bones": { "root": { "rotate": [ { "curve": "bouncy" } ] } } })"), "bad curve"},
        {withAnimation(R"({ "events": [ { "time": 0, "name": "boom" } ] })"), "event not found"},
        {withAnimation(R"({ "drawOrder": [ { "offsets": [ { "slot": "s", "offset": 3 } ] } ] })"), "bad draw order"},
        {withAnimation(R"({ "slots": { "s": { "attachment": 5 } } })"), "arrays of objects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read(c.json), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(SkeletonDataTest, ALinkedMeshReplacedByALaterAttachmentOfItsNameIsForgotten) {
    // The second "a" replaces the linked mesh before its parent is looked up.
    const std::string json = R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root" } ],
        "skins": { "default": { "s": { "a": { "type": "linkedmesh", "path": "arm", "parent": "gone" },
                                       "a": { "path": "arm" } } } } })";
    // No mesh named "gone" exists. If the replaced linked mesh were still waiting for its parent,
    // the read would fail with "parent mesh not found", as in the table above.
    auto data = read(json);
    ASSERT_NE(data, nullptr) << error;
    EXPECT_EQ(data->findSkin("default")->getAttachment(0, "a")->getType(), engine::AttachmentType::Region);
}

TEST_F(SkeletonDataTest, ReadsAFileAndReportsAMissingOne) {
    testsupport::TempDir dir;
    SkeletonJson reader(*fixture.loader);
    auto data = reader.readSkeletonDataFile(dir.write("hero.json", fixtureSkeletonJson()));
    EXPECT_TRUE(data) << reader.getError();
    EXPECT_FALSE(reader.readSkeletonDataFile(dir.path() + "missing.json"));
    // The message has to name the file, since a caller has no other hint which one could not be
    // read.
    EXPECT_NE(reader.getError().find("missing.json"), std::string::npos);
}
