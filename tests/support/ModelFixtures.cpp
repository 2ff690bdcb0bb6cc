/*
 * Builds small models in memory through GltfWriter and returns each by value, ready for a test to
 * use or extend. The add calls for data, materials, meshes and skins return numbers that later
 * calls take, so data comes before its mesh and the mesh before its node. Node numbers are instead
 * written as literals in the skinned model and depend on the order of its addNode calls.
 */
#include "support/ModelFixtures.h"

namespace testsupport {

GltfWriter triangleModel() {
    GltfWriter model;
    const int positions = model.addFloats({0, 0, 0, 60, 0, 0, 0, 40, 0}, "VEC3");
    model.addNode("triangle", model.addMesh("triangle-mesh", {{"POSITION", positions}}));
    return model;
}

GltfWriter texturedQuadModel(const std::string& png, const std::string& pictureUri) {
    GltfWriter model;
    // v is 1 at the bottom corners and 0 at the top ones, because glTF counts v downward from the
    // picture's top row.
    const int uvs = model.addFloats({0, 1, 1, 1, 1, 0, 0, 0}, "VEC2");
    const int indices = model.addShorts({0, 1, 2, 0, 2, 3}, "SCALAR");
    const int front = model.addFloats({0, 0, 10, 100, 0, 10, 100, 100, 10, 0, 100, 10}, "VEC3");
    const int back = model.addFloats({50, 50, -10, 150, 50, -10, 150, 150, -10, 50, 150, -10}, "VEC3");
    const int picture = model.addMaterial({1, 1, 1, 1}, png, pictureUri);
    const int red = model.addMaterial({1, 0, 0, 1});
    model.addNode("front", model.addMesh("front-mesh", {{"POSITION", front}, {"TEXCOORD_0", uvs}}, indices, picture));
    model.addNode("back", model.addMesh("back-mesh", {{"POSITION", back}, {"TEXCOORD_0", uvs}}, indices, red));
    return model;
}

GltfWriter skinnedStripModel() {
    GltfWriter model;
    const int positions = model.addFloats({0, 0, 0, 20, 0, 0, 0, 50, 0, 20, 50, 0, 0, 100, 0, 20, 100, 0}, "VEC3");
    // Every vertex names both joints; the lower four follow the root, the top two the tip.
    std::vector<uint16_t> joints;
    std::vector<float> weights;
    for (int vertex = 0; vertex < 6; ++vertex) {
        joints.insert(joints.end(), {0, 1, 0, 0});
        weights.insert(weights.end(), {vertex < 4 ? 1.0f : 0.0f, vertex < 4 ? 0.0f : 1.0f, 0, 0});
    }
    const int indices = model.addShorts({0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4}, "SCALAR");
    // Matrices are column by column, so the translation sits in the last four numbers. The tip's
    // -50 takes a top vertex at y 100 to y 50 in the tip's space.
    const int inverseBind = model.addFloats(
        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,     // root at the origin
         1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -50, 0, 1},  // tip at (0, 50, 0)
        "MAT4");
    const int mesh = model.addMesh("strip",
                                   {{"POSITION", positions},
                                    {"JOINTS_0", model.addShorts(joints, "VEC4")},
                                    {"WEIGHTS_0", model.addFloats(weights, "VEC4")}},
                                   indices, model.addMaterial({1, 1, 1, 1}));
    // Nodes count from 0 in call order: strip 0, root 1, tip 2. The skin, the root's child list
    // and the animation targets all rely on this.
    model.addNode("strip", mesh, model.addSkin({1, 2}, inverseBind));
    model.addNode("root", -1, -1, {}, {2});
    model.addNode("tip", -1, -1, {0, 50, 0});
    model.addAnimation("idle", {{2, "rotation", {0, 2}, {0, 0, 0, 1, 0, 0, 0, 1}}});
    model.addAnimation("bend", {{2, "rotation", {0, 1}, {0, 0, 0, 1, 0, 0, 0.70710678f, 0.70710678f}},
                                {1, "translation", {0, 1}, {0, 0, 0, 30, 0, 0}, "STEP"}});
    // A cubic spline stores in-tangent, value and out-tangent for each key, here 2 x 3 x 3 = 18
    // numbers. With zero tangents the scale is 2 halfway.
    model.addAnimation("grow", {{1, "scale", {0, 1}, {0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 3, 3, 3, 0, 0, 0},
                                 "CUBICSPLINE"}});
    return model;
}

}  // namespace testsupport
