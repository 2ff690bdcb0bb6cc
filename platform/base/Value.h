#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Value;
class ValueMap;
using ValueVector = std::vector<Value>;

/// A dynamically typed value: none, bool, int, float, double, string, vector or map.
/// The `as...` readers convert between kinds; a none value reads as 0, 0.0, false or "".
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(unsigned int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    /// Numbers are cut toward zero; NaN gives 0 and numbers beyond the int range (strings too) the nearest end.
    int asInt() const;
    unsigned int asUnsignedInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    /// The vector or map held; an empty one when the value holds another kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    /// Mutable access; the value becomes an empty vector or map first when it holds another kind.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    void clear();
    void copyFrom(const Value& other);

    Type type_ = Type::NONE;
    union {
        bool boolean;
        int integer;
        float real;
        double dreal;
    } scalar_{};
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

/// String-keyed map of values that iterates in insertion (file) order.
class ValueMap {
public:
    using Entry = std::pair<std::string, Value>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries);

    /// The value of the key, inserted as none at the end when missing.
    Value& operator[](const std::string& key);
    /// The value of the key; `Value::Null` when missing.
    const Value& at(const std::string& key) const;
    iterator find(const std::string& key);
    const_iterator find(const std::string& key) const;
    size_t count(const std::string& key) const { return index_.count(key); }
    /// Inserts or replaces; a replaced key keeps its place.
    void set(const std::string& key, Value value);
    /// Removes the key; returns how many entries were removed (0 or 1).
    size_t erase(const std::string& key);
    void clear();

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const ValueMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

using ValueMapIntKey = std::unordered_map<int, Value>;

}  // namespace engine
