#include <algorithm>

#include "android/log.h"
#include "engine/actions/InstantActions.h"
#include "engine/files/FileUtils.h"
#include "framework/GXUtils.h"

using engine::ccBezierConfig;
using engine::Vec2;

namespace {

// More points than this along one segment, or from one file, means a corrupt file, not a path to follow.
constexpr float kMaxPointsPerSegment = 65536.0f;
constexpr size_t kMaxPointsPerFile = 100000;

struct BezierFile {
    std::vector<ccBezierConfig> anchors;
    std::vector<std::vector<int>> curves;
};

// "anchor|in|out", split at the first two bars, as the engine's bezier layout: the anchor as end position,
// the in-handle as first control point, the out-handle as second. A missing part stays at the origin.
ccBezierConfig parseAnchor(const std::string& text) {
    ccBezierConfig anchor;
    const size_t first = text.find('|');
    const size_t second = first == std::string::npos ? std::string::npos : text.find('|', first + 1);
    const std::string parts[] = {
        text.substr(0, first),
        first == std::string::npos ? "" : text.substr(first + 1, second - first - 1),
        second == std::string::npos ? "" : text.substr(second + 1),
    };
    GXUtils::parsePositionString(parts[0], anchor.endPosition.x, anchor.endPosition.y);
    GXUtils::parsePositionString(parts[1], anchor.controlPoint_1.x, anchor.controlPoint_1.y);
    GXUtils::parsePositionString(parts[2], anchor.controlPoint_2.x, anchor.controlPoint_2.y);
    return anchor;
}

BezierFile readBezierFile(const std::string& file) {
    const engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    BezierFile bezier;
    const auto points = root.find("points");
    if (points != root.end())
        for (const engine::Value& point : points->second.asValueVector())
            bezier.anchors.push_back(parseAnchor(point.asString()));
    const auto curves = root.find("curves");
    if (curves != root.end())
        for (const engine::Value& curve : curves->second.asValueVector()) {
            std::vector<int> indices;
            GXUtils::parseIntString(curve.asString(), indices);
            bezier.curves.push_back(std::move(indices));
        }
    return bezier;
}

bool inRange(int index, const std::vector<ccBezierConfig>& anchors) {
    return index >= 0 && static_cast<size_t>(index) < anchors.size();
}

Vec2 bezierPoint(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

engine::FiniteTimeAction* moveBetween(const ccBezierConfig& from, const ccBezierConfig& to, float duration) {
    return engine::BezierTo::create(duration, GXUtils::bezierSegment(from, to));
}

std::vector<GXActionList> actionsOf(const BezierFile& bezier, float duration, bool closed) {
    const std::vector<ccBezierConfig>& anchors = bezier.anchors;
    std::vector<GXActionList> result;
    result.reserve(bezier.curves.size());
    for (const std::vector<int>& indices : bezier.curves) {
        GXActionList actions;
        if (!indices.empty() && inRange(indices[0], anchors))
            actions.pushBack(engine::Place::create(anchors[indices[0]].endPosition));
        for (size_t q = 1; q < indices.size(); ++q) {
            if (closed && q + 1 == indices.size()) {
                if (!anchors.empty()) actions.pushBack(moveBetween(anchors.back(), anchors.front(), duration));
                continue;
            }
            // The move onto an anchor leaves from the entry before it in the file, which anchor 0 lacks.
            const int index = indices[q];
            if (index >= 1 && inRange(index, anchors))
                actions.pushBack(moveBetween(anchors[index - 1], anchors[index], duration));
        }
        result.push_back(std::move(actions));
    }
    return result;
}

}  // namespace

std::vector<ccBezierConfig> GXUtils::readBezierAnchors(const std::string& file) {
    return readBezierFile(file).anchors;
}

ccBezierConfig GXUtils::bezierSegment(const ccBezierConfig& from, const ccBezierConfig& to) {
    ccBezierConfig segment;
    segment.endPosition = to.endPosition;
    segment.controlPoint_1 = from.controlPoint_2;
    segment.controlPoint_2 = to.controlPoint_1;
    return segment;
}

std::vector<std::vector<ccBezierConfig>> GXUtils::preReadBezierPlist(const std::string& file) {
    const BezierFile bezier = readBezierFile(file);
    std::vector<std::vector<ccBezierConfig>> curves;
    for (const std::vector<int>& indices : bezier.curves) {
        std::vector<ccBezierConfig> curve;
        for (int index : indices)
            if (inRange(index, bezier.anchors)) curve.push_back(bezier.anchors[index]);
        curves.push_back(std::move(curve));
    }
    return curves;
}

std::vector<std::vector<Vec2>> GXUtils::readBezierPonitsFromPlist(const std::string& file, int spacing, int samples) {
    std::vector<std::vector<Vec2>> result;
    size_t total = 0;
    // Past the cap the points read so far, cut to it, are the result.
    const auto overCap = [&](std::vector<Vec2>& points) {
        if (total + points.size() <= kMaxPointsPerFile) return false;
        points.resize(kMaxPointsPerFile - total);
        result.push_back(std::move(points));
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s gives more than %zu points; reading stopped",
                            "readBezierPonitsFromPlist", file.c_str(), kMaxPointsPerFile);
        return true;
    };
    for (const std::vector<ccBezierConfig>& curve : preReadBezierPlist(file)) {
        std::vector<Vec2> points;
        if (curve.size() >= 2) {
            for (size_t j = 1; j < curve.size(); ++j) {
                getPointVector(points, curve[j - 1].endPosition, curve[j - 1].controlPoint_2, curve[j].controlPoint_1,
                               curve[j].endPosition, spacing, samples);
                if (overCap(points)) return result;
            }
            points.push_back(curve.back().endPosition);
            if (overCap(points)) return result;
        }
        total += points.size();
        result.push_back(std::move(points));
    }
    return result;
}

std::vector<GXActionList> GXUtils::readBezierActionPlist(const std::string& file, float duration, bool closed) {
    return actionsOf(readBezierFile(file), duration, closed);
}

std::vector<GXActionList> GXUtils::readBezierActionPlist(const std::string& file, float duration, bool closed,
                                                         const Vec2& firstAnchorAt) {
    BezierFile bezier = readBezierFile(file);
    if (!bezier.anchors.empty()) {
        const Vec2 offset = bezier.anchors.front().endPosition - firstAnchorAt;
        for (ccBezierConfig& anchor : bezier.anchors) {
            anchor.endPosition -= offset;
            anchor.controlPoint_1 -= offset;
            anchor.controlPoint_2 -= offset;
        }
    }
    return actionsOf(bezier, duration, closed);
}

void GXUtils::getPointVector(std::vector<Vec2>& points, const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3,
                             int spacing, int samples) {
    // The estimate stops at the last sample before p3, so it runs a little short of the curve.
    const int steps = std::max(samples, 2);
    float length = 0.0f;
    Vec2 previous = p0;
    for (int k = 1; k < steps; ++k) {
        const Vec2 point = bezierPoint(p0, p1, p2, p3, static_cast<float>(k) / steps);
        length += previous.distance(point);
        previous = point;
    }
    const float wanted = length / static_cast<float>(spacing > 0 ? spacing : 1);
    if (!(wanted <= kMaxPointsPerSegment)) {
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "getPointVector", "segment too long, no points");
        return;
    }
    const int count = static_cast<int>(wanted);
    if (count <= 0) return;
    const float step = 1.0f / static_cast<float>(count);
    float t = 0.0f;
    for (int j = 0; j < count; ++j, t += step) points.push_back(bezierPoint(p0, p1, p2, p3, t));
}
