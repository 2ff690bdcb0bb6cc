#include "framework/GXUtils.h"

std::vector<engine::Vec2*>* GXUtils::cloneCcpArray(const std::vector<engine::Vec2*>& points) {
    auto* copy = new std::vector<engine::Vec2*>();
    copy->reserve(points.size());
    for (const engine::Vec2* point : points) copy->push_back(point ? new engine::Vec2(*point) : nullptr);
    return copy;
}

void GXUtils::clearCcpArray(std::vector<engine::Vec2*>& points) {
    for (engine::Vec2* point : points) delete point;
    points.clear();
}

void GXUtils::releaseCcpArray(std::vector<engine::Vec2*>* points) {
    if (!points) return;
    clearCcpArray(*points);
    delete points;
}
