/*
 * Reads number lists from text, Bezier paths and polygons from files, and samples a node's picture
 * into a grid of cells. The plist walk goes through two small helpers that answer an empty array
 * for an entry of the wrong kind, so malformed parts are skipped rather than read. The functions
 * share no changing state; results go to the return value or to the caller's vector.
 */
#include <cstddef>
#include <cstdint>

#include "base/Value.h"
#include "engine/Node.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameUtils.h"

namespace {

constexpr float kTransparentAtMost = 50.0f;
constexpr uint8_t kFullOpacity = 255;

/// The value's entries when it is an array; none for any other kind.
const engine::ValueVector& arrayOf(const engine::Value& value) {
    // Static, because a reference to it is returned and must outlive the call.
    static const engine::ValueVector kNone;
    return value.getType() == engine::Value::Type::VECTOR ? value.asValueVector() : kNone;
}

/// The entries of the key when it holds an array; none when the map is another kind or lacks the key.
const engine::ValueVector& arrayAt(const engine::Value& map, const char* key) {
    return map.getType() == engine::Value::Type::MAP ? arrayOf(map.asValueMap().at(key)) : arrayOf(engine::Value::Null);
}

}  // namespace

// Reads the form getStringFromVector writes: "7|-1|" gives {7, -1}. An empty piece in the middle
// still goes to readInt, so the positions in the list match those in the text.
std::vector<int> GameUtils::getVectorFromString(const std::string& text) {
    std::vector<std::string> pieces;
    // The back() below needs at least one piece, so splitAt has to deliver one even for an empty
    // text.
    gxtext::splitAt(text, '|', pieces);
    // The piece after the last bar is no number: "" has none, "3|" holds one.
    if (pieces.back().empty()) pieces.pop_back();
    std::vector<int> numbers;
    numbers.reserve(pieces.size());
    for (const std::string& piece : pieces) numbers.push_back(gxtext::readInt(piece));
    return numbers;
}

std::vector<int> GameUtils::getListByString(const std::string& text, bool shuffle) {
    std::vector<int> numbers;
    GXUtils::parseIntString(text, numbers);
    if (shuffle) MakeRandomVector(numbers);
    return numbers;
}

engine::ccBezierConfig GameUtils::GetOneBezierConfig(const std::string& file) {
    const std::vector<engine::ccBezierConfig> nodes = GXUtils::readBezierAnchors(file);
    // Only the segment between the first two anchors is used; with fewer than two the result is a
    // default config.
    return nodes.size() < 2 ? engine::ccBezierConfig() : GXUtils::bezierSegment(nodes[0], nodes[1]);
}

std::vector<GXActionList> GameUtils::readBezierAction(engine::Node* node, const std::string& file, float seconds,
                                                      bool closed) {
    // The path's offset is the node's position plus its parent's anchor in points: a node at (100,
    // 50) under a parent anchor of (20, 10) gives (120, 60). The node must not be null, but it may
    // be without a parent.
    const engine::Node* parent = node->getParent();
    const engine::Vec2 parentAnchor = parent ? parent->getAnchorPointInPoints() : engine::Vec2();
    return GXUtils::readBezierActionPlist(file, seconds, closed, node->getPosition() + parentAnchor);
}

// Appends to the caller's list without clearing it. The polygons of all bodies and fixtures end up
// in one flat list, so which body a polygon came from is lost.
void GameUtils::getPhysicalVec2WithFile(const std::string& file, std::vector<std::vector<engine::Vec2>>& polygons) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The references handed out by the helpers point into this map, so it has to live through the
    // whole walk.
    const engine::ValueMap root = files->getValueMapFromFile(files->fullPathForFilename(file));
    const engine::Value& bodies = root.at("bodies");
    if (bodies.getType() != engine::Value::Type::MAP) return;
    for (const engine::ValueMap::Entry& body : bodies.asValueMap())
        for (const engine::Value& fixture : arrayAt(body.second, "fixtures"))
            for (const engine::Value& polygon : arrayAt(fixture, "polygons")) {
                // Only entries of another kind are skipped; an empty array still adds a polygon
                // without points.
                if (polygon.getType() != engine::Value::Type::VECTOR) continue;
                std::vector<engine::Vec2> points;
                points.reserve(polygon.asValueVector().size());
                for (const engine::Value& point : polygon.asValueVector())
                    points.push_back(engine::PointFromString(point.asString()));
                polygons.push_back(std::move(points));
            }
}

void GameUtils::initBubble(engine::Node* node, int columns, int rows, std::vector<int>& cells, bool visibleAfter) {
    // The picture is made from the node itself, so a hidden or faded node could read as
    // transparent. The visibility is set to the caller's choice at the end, while the opacity
    // stays full.
    node->setVisible(true);
    node->setOpacity(kFullOpacity);
    cells.clear();
    // Also guards the divisions below; without columns or rows the cell list stays empty.
    if (columns > 0 && rows > 0) {
        const engine::Size box = node->getBoundingBox().size;
        const float cellWidth = box.width / static_cast<float>(columns);
        const float cellHeight = box.height / static_cast<float>(rows);
        engine::Image* image = createImageFromNode(node, engine::Size(node->getScaleX(), node->getScaleY()));
        // Widened before the product, since 70000 x 70000 would not fit an int.
        const long long count = static_cast<long long>(columns) * rows;
        cells.reserve(static_cast<size_t>(count));
        for (long long i = 0; i < count; ++i) {
            // Cells run row by row from the box's origin. With 4 columns and cells of 10 x 10, i =
            // 6 is column 2, row 1, with its centre at (25, 15).
            const engine::Vec2 centre(static_cast<float>(i % columns) * cellWidth + cellWidth / 2,
                                      static_cast<float>(i / columns) * cellHeight + cellHeight / 2);
            // Only an answer of 1 marks the cell as -1; any other answer counts as 0.
            cells.push_back(isTransparentPoint(image, centre, kTransparentAtMost) == 1 ? -1 : 0);
        }
        // The image is released here, after the last cell has been sampled.
        if (image) image->release();
    }
    node->setVisible(visibleAfter);
}
