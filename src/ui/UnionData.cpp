#include "ui/UnionData.h"

UnionData* UnionData::create() { return new UnionData(kEmpty); }

UnionData* UnionData::create(int value) {
    auto* data = new UnionData(kInt);
    data->int_ = value;
    return data;
}

UnionData* UnionData::create(float value) {
    auto* data = new UnionData(kFloat);
    data->float_ = value;
    return data;
}

UnionData* UnionData::create(bool value) {
    auto* data = new UnionData(kBool);
    data->bool_ = value;
    return data;
}

UnionData* UnionData::create(const std::string& value) {
    auto* data = new UnionData(kString);
    data->string_ = value;
    return data;
}

UnionData* UnionData::create(const char* value) { return create(std::string(value ? value : "")); }

UnionData* UnionData::create(const engine::Vec2& value) {
    auto* data = new UnionData(kVec2);
    data->vec2_ = value;
    return data;
}

UnionData* UnionData::create(const engine::Size& value) {
    auto* data = new UnionData(kSize);
    data->size_ = value;
    return data;
}

UnionData* UnionData::create(const engine::Rect& value) {
    auto* data = new UnionData(kRect);
    data->rect_ = value;
    return data;
}

UnionData* UnionData::create(engine::CallFunc* value) {
    auto* data = new UnionData(kCallFunc);
    data->callFunc_ = value;
    return data;
}
