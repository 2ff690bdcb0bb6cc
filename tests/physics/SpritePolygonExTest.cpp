/*
 * Checks that a polygon cut from a picture file shows the matching part of that picture, and that
 * a file that cannot be loaded still gives a usable piece. Each test builds pieces through the
 * static create and reads their vertices and texture, then puts one in the scene and steps a
 * frame. Geometry is checked in numbers first and then, for the good picture, on screen.
 */
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/textures/Texture2D.h"
#include "physics/SpritePolygonEx.h"
#include "support/TexturesFixture.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
using texturetest::near;

namespace {

class PolygonPieces : public texturetest::SceneTest {};

}  // namespace

TEST_F(PolygonPieces, ATriangleShowsItsPartOfThePictureInPlace) {
    const std::string path = writeRedCornerPicture("potato.png");
    SpritePolygonEx* piece = SpritePolygonEx::create(path, {{0, 0}, {100, 0}, {0, 100}}, Rect::ZERO);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getContentSize(), Size(200, 200)) << "the whole picture, not the polygon's box";
    std::vector<std::pair<float, float>> coordinates;
    for (const engine::V3F_C4B_T2F& vertex : piece->getPolygonInfo().vertices)
        coordinates.emplace_back(vertex.texCoords.u, vertex.texCoords.v);
    // With a 200 x 200 picture, u is x / 200 and v is 1 - y / 200, as v runs downwards: (100, 0)
    // gives (0.5, 1) and (0, 100) gives (0, 0.5).
    EXPECT_EQ(coordinates, (std::vector<std::pair<float, float>>{{0, 1}, {0.5f, 1}, {0, 0.5f}}));

    // A piece of the piece names the picture of the whole body.
    SpritePolygonEx* pieceOfPiece =
        SpritePolygonEx::create(piece->getSpriteFileName(), {{0, 0}, {50, 0}, {0, 50}}, Rect::ZERO);
    EXPECT_EQ(pieceOfPiece->getSpriteFileName(), path);
    EXPECT_EQ(pieceOfPiece->getTexture(), piece->getTexture()) << "through the texture cache";

    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 255, 0, 255)));
    piece->setAnchorPoint(Vec2::ZERO);
    piece->setPosition(300, 200);
    scene->addChild(piece);
    app.stepFrames(1);
    // The piece's corner is at (300, 200), so this is local (20, 20), where x + y = 40 lies under
    // the slanted edge at 100. Local (70, 70) below sums to 140 and lies beyond it.
    EXPECT_TRUE(near(app.pixelAt(Vec2(320, 220)), texturetest::kRed)) << "inside the triangle";
    EXPECT_TRUE(near(app.pixelAt(Vec2(370, 270)), texturetest::kGreen)) << "in the red quarter, outside the triangle";
}

TEST_F(PolygonPieces, AMissingPictureGivesAPieceWithoutTexture) {
    engine::setLogToStderr(false);
    SpritePolygonEx* piece =
        SpritePolygonEx::create(dir.path() + "missing.png", {{0, 0}, {10, 0}, {0, 10}}, Rect::ZERO);
    // Switched back on before the assertion, which would leave the test at once on failure and
    // keep later tests silent.
    engine::setLogToStderr(true);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getTexture(), nullptr);
    EXPECT_EQ(piece->getSpriteFileName(), dir.path() + "missing.png");
    EXPECT_TRUE(app.logContains("SpritePolygonEx: picture \"" + dir.path() + "missing.png\" cannot be loaded"));
    // Without the count, an empty vertex list would pass the loop below unchecked.
    ASSERT_EQ(piece->getPolygonInfo().vertices.size(), 3u);
    for (const engine::V3F_C4B_T2F& vertex : piece->getPolygonInfo().vertices) {
        EXPECT_EQ(vertex.texCoords.u, 0.0f);
        EXPECT_EQ(vertex.texCoords.v, 0.0f);
    }
    scene->addChild(piece);
    app.stepFrames(1);
}
