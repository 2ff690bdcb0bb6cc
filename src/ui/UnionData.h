#pragma once
#include <string>

#include "base/Geometry.h"

namespace engine {
class CallFunc;
}

/// One optional argument of the animation recipes: a tagged value whose kind is fixed by the `create` that
/// made it. Every slot exists in every value and starts at zero; a getter returns its own slot whatever the
/// kind. Not reference counted: `create` hands a heap value to the caller, who deletes it.
class UnionData {
public:
    /// The kind of a value.
    enum Kind { kEmpty = 0, kInt, kFloat, kBool, kString, kVec2, kSize, kRect, kCallFunc };

    /// A new empty value.
    static UnionData* create();
    /// A new int value.
    static UnionData* create(int value);
    /// A new float value.
    static UnionData* create(float value);
    /// A new bool value.
    static UnionData* create(bool value);
    /// A new string value holding a copy of the text.
    static UnionData* create(const std::string& value);
    /// A new string value holding a copy of the text; without this a text literal would choose the bool form.
    static UnionData* create(const char* value);
    /// A new point value.
    static UnionData* create(const engine::Vec2& value);
    /// A new size value.
    static UnionData* create(const engine::Size& value);
    /// A new rect value.
    static UnionData* create(const engine::Rect& value);
    /// A new callback value; the action is not retained, so the value is good only in the frame it was made.
    static UnionData* create(engine::CallFunc* value);

    /// The kind the value was made with.
    Kind getKind() const { return kind_; }
    /// Whether the kind is empty.
    bool isEmpty() const { return kind_ == kEmpty; }
    /// Whether the kind is int.
    bool isInt() const { return kind_ == kInt; }
    /// Whether the kind is float.
    bool isFloat() const { return kind_ == kFloat; }
    /// Whether the kind is bool.
    bool isBool() const { return kind_ == kBool; }
    /// Whether the kind is string.
    bool isString() const { return kind_ == kString; }
    /// Whether the kind is point.
    bool isVec2() const { return kind_ == kVec2; }
    /// Whether the kind is size.
    bool isSize() const { return kind_ == kSize; }
    /// Whether the kind is rect.
    bool isRect() const { return kind_ == kRect; }
    /// Whether the kind is callback.
    bool isCallFunc() const { return kind_ == kCallFunc; }

    /// The int slot.
    int getInt() const { return int_; }
    /// The float slot.
    float getFloat() const { return float_; }
    /// The bool slot.
    bool getBool() const { return bool_; }
    /// A copy of the text slot.
    std::string getString() const { return string_; }
    /// A copy of the point slot.
    engine::Vec2 getVec2() const { return vec2_; }
    /// A copy of the size slot.
    engine::Size getSize() const { return size_; }
    /// A copy of the rect slot.
    engine::Rect getRect() const { return rect_; }
    /// The callback slot (not retained).
    engine::CallFunc* getCallFunc() const { return callFunc_; }

    // Readers of an optional argument: a null value or one of another kind counts as absent.
    /// The float, or the fallback.
    static float floatOr(const UnionData* value, float fallback);
    /// The int, or the fallback.
    static int intOr(const UnionData* value, int fallback);
    /// The bool, or the fallback.
    static bool boolOr(const UnionData* value, bool fallback);
    /// The point, or the fallback.
    static engine::Vec2 pointOr(const UnionData* value, const engine::Vec2& fallback);
    /// The text, or the fallback.
    static std::string textOr(const UnionData* value, const std::string& fallback);
    /// The callback, or null.
    static engine::CallFunc* callbackOf(const UnionData* value);

private:
    explicit UnionData(Kind kind) : kind_(kind) {}
    /// A new value of the kind with the one slot set.
    template <typename T>
    static UnionData* holding(Kind kind, T UnionData::*slot, const T& value) {
        auto* data = new UnionData(kind);
        data->*slot = value;
        return data;
    }

    const Kind kind_;
    int int_ = 0;
    float float_ = 0.0f;
    bool bool_ = false;
    std::string string_;
    engine::Vec2 vec2_;
    engine::Size size_;
    engine::Rect rect_;
    engine::CallFunc* callFunc_ = nullptr;
};
