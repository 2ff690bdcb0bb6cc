#pragma once
// A small read-only JSON tree: every node knows its key, its value and its children as a linked list.
// Skeleton files and every layout file are read through it.

#include <cstddef>

namespace engine {

/// The kind of value a node holds.
enum class JsonType : unsigned char { Null, False, True, Number, String, Array, Object };

struct JsonArena;

/// One value of a parsed tree. Nodes belong to the tree of the root that `Json_create` returned
/// and live until `Json_dispose` of that root; a tree belongs to the thread that made it.
struct Json {
    /// The next sibling, or null for the last child.
    Json* next = nullptr;
    /// The first child of an array or object, or null.
    Json* child = nullptr;
    JsonType type = JsonType::Null;
    /// The key's first byte in lower case (0 without key): look-ups pass most members without reading keys.
    unsigned char nameInitial = 0;
    /// Number of children of an array or object; 0 for other kinds.
    int size = 0;
    /// The text of a string node, else null.
    const char* valueString = nullptr;
    /// A number truncated toward zero (clamped to the int range); 0 for other kinds.
    int valueInt = 0;
    /// A number as float; 0 for other kinds.
    float valueFloat = 0.0f;
    /// The key of an object member, else null.
    const char* name = nullptr;
    /// Owner of all nodes and texts; set on the root only.
    JsonArena* arena = nullptr;
};

/// Parses a NUL-terminated text; null on any parse error (see `Json_getError`). Never logs.
Json* Json_create(const char* text);
/// Frees a tree returned by `Json_create`; null and non-root nodes are ignored.
void Json_dispose(Json* root);
/// Why the calling thread's last `Json_create` failed; empty after a success.
const char* Json_getError();

/// The first child of `object` whose key equals `key` ignoring ASCII letter case; null when none
/// (or when either argument is null).
Json* Json_getItem(Json* object, const char* key);
/// The index-th child of an array or object, walking the child list; null past the end or for a negative index.
Json* Json_getItemAt(Json* json, int index);
/// The member's string, or `defaultValue` when the key is missing or its value is not a string.
const char* Json_getString(Json* object, const char* key, const char* defaultValue);
/// The member's number truncated toward zero, or `defaultValue` when missing or not a number.
int Json_getInt(Json* object, const char* key, int defaultValue);
/// The member's number, or `defaultValue` when missing or not a number.
float Json_getFloat(Json* object, const char* key, float defaultValue);
/// True only when the member is the literal true; any other value gives false, a missing key `defaultValue`.
bool Json_getBool(Json* object, const char* key, bool defaultValue);

}  // namespace engine
