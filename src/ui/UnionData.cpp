#include "ui/UnionData.h"

UnionData* UnionData::create() { return new UnionData(kEmpty); }

UnionData* UnionData::create(int value) { return holding(kInt, &UnionData::int_, value); }

UnionData* UnionData::create(float value) { return holding(kFloat, &UnionData::float_, value); }

UnionData* UnionData::create(bool value) { return holding(kBool, &UnionData::bool_, value); }

UnionData* UnionData::create(const std::string& value) { return holding(kString, &UnionData::string_, value); }

UnionData* UnionData::create(const char* value) { return create(std::string(value ? value : "")); }

UnionData* UnionData::create(const engine::Vec2& value) { return holding(kVec2, &UnionData::vec2_, value); }

UnionData* UnionData::create(const engine::Size& value) { return holding(kSize, &UnionData::size_, value); }

UnionData* UnionData::create(const engine::Rect& value) { return holding(kRect, &UnionData::rect_, value); }

UnionData* UnionData::create(engine::CallFunc* value) { return holding(kCallFunc, &UnionData::callFunc_, value); }
