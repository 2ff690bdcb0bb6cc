/*
 * Holds one dynamically typed value, and an insertion-ordered map from strings to such values.
 * type_ says which storage counts: scalar_, string_, or the heap containers behind vector_ and
 * map_, which are copied along with the value. The scalar readers convert between types and fall
 * back to zero, false or empty text, while the non-const container readers change the value into
 * the container asked for. The map keeps its entries in sequence next to an index from key to
 * position, and the two must change together.
 */
#include "base/Value.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {

const Value Value::Null;

namespace {
// Returned by reference when a value holds no container, so they have to outlive the calls that
// hand them out.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

std::string formatReal(double v) {
    std::ostringstream out;
    // Seven significant digits for float and double alike: 0.1f prints as 0.1 despite its inexact
    // widening, and 1234567.8 prints as 1234568.
    out.precision(7);
    out << v;
    return out.str();
}

// NaN gives 0; beyond the int range the nearest end of it.
int saturatedInt(double v) {
    if (std::isnan(v)) return 0;
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined.
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
}
}  // namespace

Value::Value() = default;
Value::Value(bool v) : type_(Type::BOOLEAN) { scalar_.boolean = v; }
Value::Value(int v) : type_(Type::INTEGER) { scalar_.integer = v; }
// Values above INT_MAX are stored as negative: 4294967295 becomes -1. asUnsignedInt turns that
// back into 4294967295, but asDouble gives -1.
Value::Value(unsigned int v) : type_(Type::INTEGER) { scalar_.integer = static_cast<int>(v); }
Value::Value(float v) : type_(Type::FLOAT) { scalar_.real = v; }
Value::Value(double v) : type_(Type::DOUBLE) { scalar_.dreal = v; }
// A null pointer becomes empty text, as std::string must not be built from null.
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept
    : type_(other.type_), scalar_(other.scalar_), string_(std::move(other.string_)),
      vector_(std::move(other.vector_)), map_(std::move(other.map_)) {
    // The containers have moved away, so keeping the type VECTOR or MAP would let the non-const
    // readers dereference a null pointer.
    other.type_ = Type::NONE;
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copying first matters when other sits inside this value's own container, as in v =
        // v.asValueVector()[0]: the old container is freed only after the element has been copied.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        type_ = other.type_;
        scalar_ = other.scalar_;
        string_ = std::move(other.string_);
        vector_ = std::move(other.vector_);
        map_ = std::move(other.map_);
        other.type_ = Type::NONE;
    }
    return *this;
}

void Value::clear() {
    type_ = Type::NONE;
    scalar_ = {};
    string_.clear();
    vector_.reset();
    map_.reset();
}

// Expects a freshly constructed value, as in the copy constructor: a container already held here
// would stay when other has none.
void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    scalar_ = other.scalar_;
    string_ = other.string_;
    if (other.vector_) vector_ = std::make_unique<ValueVector>(*other.vector_);
    if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolean;
        case Type::INTEGER: return scalar_.integer != 0;
        case Type::FLOAT: return scalar_.real != 0.0f;
        case Type::DOUBLE: return scalar_.dreal != 0.0;
        // Only these exact spellings are false; "0.0" and "False" count as true.
        case Type::STRING: return !(string_.empty() || string_ == "0" || string_ == "false");
        default: return false;
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolean ? 1 : 0;
        case Type::INTEGER: return scalar_.integer;
        case Type::FLOAT: return saturatedInt(scalar_.real);
        case Type::DOUBLE: return saturatedInt(scalar_.dreal);
        // Reads the leading whole number: "12px" gives 12, "3.9" gives 3 and "abc" gives 0.
        // "99999999999" is limited to INT_MAX.
        case Type::STRING: return saturatedInt(static_cast<double>(std::strtoll(string_.c_str(), nullptr, 10)));
        default: return 0;
    }
}

// Goes through int, so -1 gives 4294967295, while a double of 3e9 is first limited to 2147483647.
unsigned int Value::asUnsignedInt() const { return static_cast<unsigned int>(asInt()); }

// A float holds whole numbers exactly only up to 16777216, so the integer 16777217 comes back as
// 16777216.
float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolean ? 1.0 : 0.0;
        case Type::INTEGER: return scalar_.integer;
        case Type::FLOAT: return scalar_.real;
        case Type::DOUBLE: return scalar_.dreal;
        case Type::STRING: return std::atof(string_.c_str());
        default: return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolean ? "true" : "false";
        case Type::INTEGER: return std::to_string(scalar_.integer);
        case Type::FLOAT: return formatReal(scalar_.real);
        case Type::DOUBLE: return formatReal(scalar_.dreal);
        case Type::STRING: return string_;
        default: return "";
    }
}

// Never converts: a value of another type reads as empty and keeps its content.
const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : kEmptyVector; }
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : kEmptyMap; }

// Destroys any other content: calling this on a non-const string value leaves an empty vector,
// even if the caller meant only to read. Use a const reference to look without changing.
ValueVector& Value::asValueVector() {
    if (type_ != Type::VECTOR) {
        clear();
        type_ = Type::VECTOR;
        vector_ = std::make_unique<ValueVector>();
    }
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) {
        clear();
        type_ = Type::MAP;
        map_ = std::make_unique<ValueMap>();
    }
    return *map_;
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place, so the integer 1 and the double 1.0 are unequal.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return scalar_.boolean == other.scalar_.boolean;
        case Type::INTEGER: return scalar_.integer == other.scalar_.integer;
        case Type::FLOAT: return scalar_.real == other.scalar_.real;
        case Type::DOUBLE: return scalar_.dreal == other.scalar_.dreal;
        case Type::STRING: return string_ == other.string_;
        case Type::VECTOR: return asValueVector() == other.asValueVector();
        case Type::MAP: return asValueMap() == other.asValueMap();
    }
    return false;
}

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    // A repeated key keeps its first position but takes its last value: a=1, b=2, a=3 gives a=3,
    // b=2.
    for (const Entry& entry : entries) set(entry.first, entry.second);
}

// Adds an empty value for an unknown key, so a mere lookup grows the map; at and find do not.
Value& ValueMap::operator[](const std::string& key) {
    auto it = index_.find(key);
    if (it != index_.end()) return entries_[it->second].second;
    // The size before the append is the new entry's position, so this has to come first.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, Value());
    return entries_.back().second;
}

// An unknown key gives the shared Value::Null, not an exception as in the standard maps.
const Value& ValueMap::at(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? Value::Null : entries_[it->second].second;
}

ValueMap::iterator ValueMap::find(const std::string& key) {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<long>(it->second);
}

ValueMap::const_iterator ValueMap::find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<long>(it->second);
}

// value is the function's own object, so it may be copied from an entry of this same map before
// the insertion shifts anything.
void ValueMap::set(const std::string& key, Value value) { (*this)[key] = std::move(value); }

size_t ValueMap::erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    // Saved because the index entry it comes from is erased before the loop needs it.
    const size_t removed = it->second;
    entries_.erase(entries_.begin() + static_cast<long>(removed));
    index_.erase(it);
    // Closes the gap in the positions: with a, b, c at 0, 1, 2, erasing a moves b to 0 and c to 1.
    // This visits the whole index, so each erase costs time in proportion to the map's size.
    for (auto& slot : index_)
        if (slot.second > removed) --slot.second;
    return 1;
}

void ValueMap::clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace engine
