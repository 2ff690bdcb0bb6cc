/*
 * Turns JSON text into a linked tree and answers look-ups in it. Json_create copies the text into
 * a new JsonArena, and the parser's callbacks drive TreeBuilder, which takes nodes from that arena
 * and links them under the innermost open container. On success the root takes over the arena, so
 * disposing of the root frees nodes and strings together. The typed getters go through
 * Json_getItem, a linear walk over the members that falls back to the caller's default. The reason
 * for a failed parse is kept per thread.
 */
#include "skeleton/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// All nodes and texts of one tree: nodes in blocks that never move, texts in a copy of the parsed text
// that the parse unescapes in place (a string never outgrows its quoted form), so keys and strings are
// never copied again.
struct JsonArena {
    /// Blocks double from the first size up to the largest: small files stay small, big ones take few blocks.
    static constexpr size_t kFirstBlockNodes = 64;
    static constexpr size_t kLargestBlockNodes = 4096;

    Json* newNode() {
        // Both counts start at 0, so the first call opens a block as well.
        if (usedInBlock == blockSize) {
            // Sizes run 64, 128, 256 and so on up to 4096; node 193 therefore opens the third
            // block.
            blockSize = blocks.empty() ? kFirstBlockNodes : std::min(blockSize * 2, kLargestBlockNodes);
            // Raw storage: a node is made when it is taken (nodes need no destruction).
            blocks.emplace_back(new NodeStorage[blockSize]);
            usedInBlock = 0;
        }
        return new (&blocks.back()[usedInBlock++]) Json();
    }

    using NodeStorage = std::aligned_storage_t<sizeof(Json), alignof(Json)>;
    std::vector<std::unique_ptr<NodeStorage[]>> blocks;
    size_t blockSize = 0;
    size_t usedInBlock = 0;
    std::unique_ptr<char[]> texts;
};

namespace {

thread_local std::string lastError;

unsigned char lowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Clamps before the cast, because casting a double outside the int range is undefined: 3000000000
// gives 2147483647, while -2.7 gives -2. The tests are negated so that NaN, which fails every
// comparison, ends in the first branch and gives the lowest int.
int truncateToInt(double value) {
    if (!(value > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(value < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Receives the parser's events in text order; a callback that returns false ends the parse with an
// error.
class TreeBuilder {
public:
    explicit TreeBuilder(JsonArena& arena) : arena_(arena) {}

    Json* root() const { return root_; }

    bool Null() { return add(JsonType::Null) != nullptr; }
    bool Bool(bool value) { return add(value ? JsonType::True : JsonType::False) != nullptr; }
    bool Int(int value) { return number(value); }
    bool Uint(unsigned value) { return number(value); }
    bool Int64(int64_t value) { return number(static_cast<double>(value)); }
    bool Uint64(uint64_t value) { return number(static_cast<double>(value)); }
    bool Double(double value) { return number(value); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }

    // Texts come NUL-terminated inside the arena's buffer.
    bool String(const char* text, rapidjson::SizeType, bool) {
        Json* node = add(JsonType::String);
        if (!node) return false;
        node->valueString = text;
        return true;
    }
    // The key waits here until its value arrives in add, which names the new node with it.
    bool Key(const char* text, rapidjson::SizeType, bool) {
        pendingKey_ = text;
        return true;
    }
    bool StartObject() { return open(JsonType::Object); }
    bool StartArray() { return open(JsonType::Array); }
    bool EndObject(rapidjson::SizeType count) { return close(count); }
    bool EndArray(rapidjson::SizeType count) { return close(count); }

private:
    struct OpenContainer {
        Json* node;
        Json* lastChild;
    };

    bool number(double value) {
        Json* node = add(JsonType::Number);
        if (!node) return false;
        node->valueFloat = static_cast<float>(value);
        node->valueInt = truncateToInt(value);
        return true;
    }

    // Appends a new node to the innermost open container. Outside any container the node becomes
    // the root, and a second one there is refused with null.
    Json* add(JsonType type) {
        Json* node = arena_.newNode();
        node->type = type;
        if (open_.empty()) {
            if (root_) return nullptr;
            root_ = node;
            return node;
        }
        OpenContainer& parent = open_.back();
        if (parent.node->type == JsonType::Object) {
            node->name = pendingKey_;
            node->nameInitial = pendingKey_ ? lowerAscii(static_cast<unsigned char>(*pendingKey_)) : 0;
        }
        // Cleared once used, so that no later node can pick up a stale key.
        pendingKey_ = nullptr;
        // Remembering the last child makes each append constant in time, however long the list is.
        if (parent.lastChild) parent.lastChild->next = node;
        else parent.node->child = node;
        parent.lastChild = node;
        return node;
    }

    bool open(JsonType type) {
        Json* node = add(type);
        if (!node) return false;
        // Pushed only after add has linked the node, so that the container lands under its parent
        // and not under itself.
        open_.push_back({node, nullptr});
        return true;
    }

    bool close(rapidjson::SizeType count) {
        if (open_.empty()) return false;
        open_.back().node->size = static_cast<int>(count);
        open_.pop_back();
        return true;
    }

    JsonArena& arena_;
    Json* root_ = nullptr;
    const char* pendingKey_ = nullptr;
    std::vector<OpenContainer> open_;
};

}  // namespace

Json* Json_create(const char* text) {
    lastError.clear();
    if (!text) {
        lastError = "no text";
        return nullptr;
    }
    const size_t length = std::strlen(text);
    // Until it is released to the root below, this pointer owns the arena, so the error return
    // frees every node and text made so far.
    auto arena = std::make_unique<JsonArena>();
    arena->texts.reset(new char[length + 1]);
    // The extra byte brings the closing NUL along, which marks the end of the text for the
    // in-place parser.
    std::memcpy(arena->texts.get(), text, length + 1);

    TreeBuilder builder(*arena);
    rapidjson::Reader reader;
    rapidjson::InsituStringStream stream(arena->texts.get());
    // Iterative parsing keeps deeply nested input off the call stack.
    const rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseInsituFlag>(stream, builder);
    if (result.IsError() || !builder.root()) {
        lastError = std::string(rapidjson::GetParseError_En(result.Code())) + " at offset " +
                    std::to_string(result.Offset());
        return nullptr;
    }
    Json* root = builder.root();
    root->arena = arena.release();
    return root;
}

void Json_dispose(Json* root) {
    if (!root || !root->arena) return;
    delete root->arena;  // the root itself lives in the arena
}

const char* Json_getError() { return lastError.c_str(); }

namespace {

bool isAsciiLetter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Most keys differ from the one asked for at their first byte, so a mismatch is found at once.
bool equalsIgnoringCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const unsigned char ca = static_cast<unsigned char>(*a);
        const unsigned char cb = static_cast<unsigned char>(*b);
        // Upper and lower case of an ASCII letter differ only in bit 0x20: 'A' is 0x41 and 'a' is
        // 0x61. The letter test is still needed, since '@' (0x40) and '`' (0x60) differ by the
        // same bit.
        if (ca != cb && ((ca ^ cb) != 0x20 || !isAsciiLetter(ca))) return false;
        if (!ca) return true;
    }
}

}  // namespace

Json* Json_getItem(Json* object, const char* key) {
    if (!object || !key) return nullptr;
    const unsigned char initial = lowerAscii(static_cast<unsigned char>(*key));
    // Among duplicate keys the first one wins. The name test matters for an empty key, whose
    // initial is 0 just like that of unnamed array elements.
    for (Json* child = object->child; child; child = child->next)
        if (child->nameInitial == initial && child->name && equalsIgnoringCase(child->name, key)) return child;
    return nullptr;
}

// The cost grows with the index, so a loop over all children is cheaper by following next.
Json* Json_getItemAt(Json* json, int index) {
    if (!json || index < 0) return nullptr;
    Json* child = json->child;
    for (; child && index > 0; --index) child = child->next;
    return child;
}

// A string found here points into the tree's own text and is gone after Json_dispose; copy it to
// keep it longer.
const char* Json_getString(Json* object, const char* key, const char* defaultValue) {
    Json* item = Json_getItem(object, key);
    return item && item->type == JsonType::String ? item->valueString : defaultValue;
}

int Json_getInt(Json* object, const char* key, int defaultValue) {
    Json* item = Json_getItem(object, key);
    return item && item->type == JsonType::Number ? item->valueInt : defaultValue;
}

float Json_getFloat(Json* object, const char* key, float defaultValue) {
    Json* item = Json_getItem(object, key);
    return item && item->type == JsonType::Number ? item->valueFloat : defaultValue;
}

bool Json_getBool(Json* object, const char* key, bool defaultValue) {
    Json* item = Json_getItem(object, key);
    return item ? item->type == JsonType::True : defaultValue;
}

}  // namespace engine
