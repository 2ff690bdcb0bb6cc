/*
 * Wraps one value together with a tag for its type and reads it back with a fallback. The readers
 * test for null and for the tag before they touch the value, so an optional argument can be passed
 * as a null pointer. Nothing is converted between types.
 */
#include "ui/UnionData.h"

UnionData* UnionData::create() { return new UnionData(kEmpty); }

UnionData* UnionData::create(int value) { return holding(kInt, &UnionData::int_, value); }

UnionData* UnionData::create(float value) { return holding(kFloat, &UnionData::float_, value); }

UnionData* UnionData::create(bool value) { return holding(kBool, &UnionData::bool_, value); }

UnionData* UnionData::create(const std::string& value) { return holding(kString, &UnionData::string_, value); }

// Without this overload a string literal would choose the bool one, as pointer to bool is a
// standard conversion. Null becomes empty text, since std::string must not be built from null.
UnionData* UnionData::create(const char* value) { return create(std::string(value ? value : "")); }

UnionData* UnionData::create(const engine::Vec2& value) { return holding(kVec2, &UnionData::vec2_, value); }

UnionData* UnionData::create(const engine::Size& value) { return holding(kSize, &UnionData::size_, value); }

UnionData* UnionData::create(const engine::Rect& value) { return holding(kRect, &UnionData::rect_, value); }

UnionData* UnionData::create(engine::CallFunc* value) { return holding(kCallFunc, &UnionData::callFunc_, value); }

// A held int 2 yields the fallback, not 2.0.
float UnionData::floatOr(const UnionData* value, float fallback) {
    return value && value->isFloat() ? value->getFloat() : fallback;
}

int UnionData::intOr(const UnionData* value, int fallback) { return value && value->isInt() ? value->getInt() : fallback; }

bool UnionData::boolOr(const UnionData* value, bool fallback) {
    return value && value->isBool() ? value->getBool() : fallback;
}

engine::Vec2 UnionData::pointOr(const UnionData* value, const engine::Vec2& fallback) {
    return value && value->isVec2() ? value->getVec2() : fallback;
}

// Returns a copy, which outlives both arguments.
std::string UnionData::textOr(const UnionData* value, const std::string& fallback) {
    return value && value->isString() ? value->getString() : fallback;
}

// Has no fallback, so callers must expect null.
engine::CallFunc* UnionData::callbackOf(const UnionData* value) {
    return value && value->isCallFunc() ? value->getCallFunc() : nullptr;
}
