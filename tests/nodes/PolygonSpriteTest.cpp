/*
 * Checks how simple polygons are cut into triangles, and then the sprites that show a picture
 * through such a polygon. The geometry test measures its results with the two helpers alone, while
 * the scene tests write a picture, add sprites built from it to the scene and step one frame
 * before reading pixels or renderer counts.
 */
#include <cmath>

#include "base/Log.h"
#include "engine/nodes/PolygonSprite.h"
#include "engine/nodes/Triangulation.h"
#include "engine/textures/Texture2D.h"
#include "support/TexturesFixture.h"

using namespace engine;
using namespace texturetest;

namespace {

// Shoelace sum: each edge adds a cross product, which gives twice the signed area. The sign only
// tells the winding, so dropping it makes clockwise and counter-clockwise outlines measure the
// same.
float area(const std::vector<Vec2>& points) {
    float twice = 0;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) twice += points[j].cross(points[i]);
    return std::fabs(twice) / 2;
}

bool inside(const std::vector<Vec2>& polygon, const Vec2& p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 &a = polygon[i], &b = polygon[j];
        // Even-odd rule: an edge flips the result when it spans p's height and crosses to the
        // right of p. The height test has to come first, since it skips horizontal edges, where
        // b.y - a.y would be a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

class PolygonSprites : public SceneTest {};

}  // namespace

TEST(Triangulation, ConcavePolygonsAreCoveredByTrianglesInsideThem) {
    const std::vector<std::vector<Vec2>> polygons = {
        {{0, 0}, {100, 0}, {0, 100}},
        {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}},                  // L shape
        {{0, 60}, {20, 20}, {20, 60}, {60, 20}, {60, 0}, {0, 0}},                  // L, clockwise, other start
        {{50, 0}, {61, 35}, {98, 35}, {68, 57}, {79, 91}, {50, 70}, {21, 91}, {32, 57}, {2, 35}, {39, 35}},  // star
        {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}},             // collinear and repeated
    };
    for (const auto& polygon : polygons) {
        std::vector<unsigned short> indices;
        ASSERT_TRUE(triangulateSimplePolygon(polygon, &indices));
        ASSERT_EQ(indices.size() % 3, 0u);
        std::vector<Vec2> triangle(3);
        float covered = 0;
        for (size_t t = 0; t < indices.size(); t += 3) {
            for (size_t k = 0; k < 3; ++k) triangle[k] = polygon[indices[t + k]];
            covered += area(triangle);
            const Vec2 centroid = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
            EXPECT_TRUE(inside(polygon, centroid)) << "triangle " << t / 3;
        }
        // The sum and the centroids work as a pair: a triangle across a notch fails its centroid,
        // and a gap or an overlap changes the sum. Either L covers 60 x 20 + 20 x 40 = 2000.
        EXPECT_NEAR(covered, area(polygon), 1e-2f);
    }
    std::vector<unsigned short> none;
    EXPECT_FALSE(triangulateSimplePolygon({{0, 0}, {1, 1}}, &none));
    EXPECT_FALSE(triangulateSimplePolygon({{0, 0}, {1, 1}, {2, 2}}, &none)) << "no area";
    EXPECT_TRUE(none.empty());
}

// A triangle (0, 0), (100, 0), (0, 100) on a 200 x 200 picture with the zero rectangle.
TEST_F(PolygonSprites, VerticesMapToThePictureInPlace) {
    const std::string path = writeRedCornerPicture("body.png");
    PolygonSprite* cutOut = PolygonSprite::create(path, {{0, 0}, {100, 0}, {0, 100}}, Rect::ZERO);
    ASSERT_NE(cutOut, nullptr);
    EXPECT_EQ(cutOut->getContentSize(), Size(200, 200)) << "the whole picture, not the polygon's box";
    EXPECT_EQ(cutOut->getAnchorPoint(), Vec2(0.5f, 0.5f));
    const std::vector<V3F_C4B_T2F>& vertices = cutOut->getPolygonInfo().vertices;
    ASSERT_EQ(vertices.size(), 3u);
    // u is x / 200 and v is 1 - y / 200, because picture rows run downwards: (100, 0) gives (0.5,
    // 1) and (0, 100) gives (0, 0.5).
    const float expected[3][2] = {{0, 1}, {0.5f, 1}, {0, 0.5f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(vertices[i].texCoords.u, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(vertices[i].texCoords.v, expected[i][1]) << i;
    }

    scene->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    // With a zero anchor the polygon's origin lands on (300, 200). Then (320, 220) is local (20,
    // 20), within x + y < 100, and (390, 290) is local (90, 90), beyond the slanted side.
    cutOut->setAnchorPoint(Vec2::ZERO);
    cutOut->setPosition(300, 200);
    scene->addChild(cutOut);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(320, 220)), kRed)) << "inside the triangle";
    EXPECT_TRUE(near(app.pixelAt(Vec2(390, 290)), kGreen)) << "outside the triangle";

    PolygonSprite* sized = PolygonSprite::create(path, {{0, 0}, {10, 0}, {0, 10}}, Rect(0, 0, 50, 40));
    EXPECT_EQ(sized->getContentSize(), Size(50, 40));
}

TEST_F(PolygonSprites, PolygonsBatchWithQuadsOfTheirTexture) {
    const std::string path = writeQuadrants();
    for (int i = 0; i < 3; ++i) {
        PolygonSprite* cutOut = PolygonSprite::create(path, {{0, 0}, {40, 0}, {40, 20}, {20, 5}, {0, 20}}, Rect::ZERO);
        cutOut->setPosition(100.0f + 60 * i, 100);
        scene->addChild(cutOut);
        // Polygons and quads alternate in the scene, so one batch is only reached if both kinds
        // can share a draw.
        Sprite* quad = Sprite::create(path);
        quad->setPosition(100.0f + 60 * i, 300);
        scene->addChild(quad);
    }
    app.stepFrames(1);
    EXPECT_EQ(renderer()->getDrawnBatches(), 1u);
    EXPECT_EQ(renderer()->getDrawnVertices(), 3u * 5 + 3u * 4);
}

TEST_F(PolygonSprites, AMissingPictureNeverDividesByZero) {
    setLogToStderr(false);
    EXPECT_EQ(PolygonSprite::create(dir.path() + "missing.png", {{0, 0}, {1, 0}, {0, 1}}, Rect::ZERO), nullptr);
    auto* cutOut = new PolygonSprite();
    // Init without a texture succeeds with a zero size, and dividing by that size would give NaN
    // or infinite coordinates, so plain zeros are required.
    ASSERT_TRUE(cutOut->initWithPoints(nullptr, {{0, 0}, {10, 0}, {0, 10}}, Rect::ZERO));
    EXPECT_EQ(cutOut->getContentSize(), Size::ZERO);
    for (const V3F_C4B_T2F& vertex : cutOut->getPolygonInfo().vertices) {
        EXPECT_EQ(vertex.texCoords.u, 0.0f);
        EXPECT_EQ(vertex.texCoords.v, 0.0f);
    }
    scene->addChild(cutOut);
    cutOut->release();
    app.stepFrames(1);
    setLogToStderr(true);
}
