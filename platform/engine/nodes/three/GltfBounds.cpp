#include "engine/nodes/three/GltfBounds.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

uint32_t readUint32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

constexpr uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"

/// The fields of top-level entries the census keeps: a buffer's declared length, a buffer view's place, and
/// the buffer view of a picture. The reader hands a picture's buffer view to the image hook unchecked, so the
/// census checks it against its buffer beforehand.
enum Listed { BUFFERS, VIEWS, IMAGES, ANIMATIONS, LISTED_COUNT, UNLISTED = LISTED_COUNT };
constexpr const char* kListNames[LISTED_COUNT] = {"buffers", "bufferViews", "images", "animations"};
constexpr const char* kFieldNames[LISTED_COUNT][3] = {{"byteLength", nullptr, nullptr},
                                                      {"buffer", "byteOffset", "byteLength"},
                                                      {"bufferView", nullptr, nullptr},
                                                      {nullptr, nullptr, nullptr}};

/// The first value of each kept field of one entry; NaN when absent.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Entry {
    double fields[3] = {kNone, kNone, kNone};
    /// The first "uri" of a buffer or picture.
    std::string uri;
    bool hasUri = false;
};

bool keyIs(const char* key, const char* text, rapidjson::SizeType length) {
    return key && std::strlen(key) == length && std::memcmp(key, text, length) == 0;
}

/// Counts what the JSON holds as it streams by, stopping at the first bound passed, and keeps the fields
/// above (entries are objects at depth 3: root object, list, entry).
class Census : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Census> {
public:
    bool StartObject() {
        if (depth_ == 2 && list_ != UNLISTED) entries_[list_].emplace_back();
        return open();
    }
    bool StartArray() { return open(); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (depth_ == 1) {
            list_ = UNLISTED;
            for (int i = 0; i < LISTED_COUNT; ++i)
                if (keyIs(kListNames[i], text, length)) list_ = static_cast<Listed>(i);
        }
        field_ = -1;
        atUri_ = depth_ == 3 && (list_ == BUFFERS || list_ == IMAGES) && keyIs("uri", text, length);
        if (depth_ == 3 && list_ != UNLISTED)
            for (int f = 0; f < 3; ++f)
                if (keyIs(kFieldNames[list_][f], text, length)) field_ = f;
        return true;
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (atUri_ && !entries_[list_].empty() && !entries_[list_].back().hasUri) {
            entries_[list_].back().uri.assign(text, length);
            entries_[list_].back().hasUri = true;
        }
        return scalar();
    }
    // As the reader takes them: an index from any integer, cut to an int; a size from unsigned integers only.
    bool Int(int value) { return number(value, kNone); }
    bool Int64(int64_t value) { return number(static_cast<int>(value), kNone); }
    bool Uint(unsigned value) { return number(static_cast<int>(value), value); }
    bool Uint64(uint64_t value) { return number(static_cast<int>(value), static_cast<double>(value)); }
    bool Double(double) { return number(kNone, kNone); }
    bool Default() { return scalar(); }  // null, booleans

    const std::string& failure() const { return failure_; }

    /// After the parse: the animations counted, the declared buffer bytes and the pictures' buffer views
    /// within their bounds.
    bool checkEntries() {
        if (entries_[ANIMATIONS].size() > GltfBounds::MAX_ANIMATIONS)
            return fail("more than " + std::to_string(GltfBounds::MAX_ANIMATIONS) + " animations");
        double bufferBytes = 0;
        for (const Entry& buffer : entries_[BUFFERS]) {
            // The reader takes a declared length of 0 for a byte it can index.
            if (buffer.fields[0] == 0) return fail("a buffer declares no bytes");
            if (buffer.fields[0] > 0) bufferBytes += buffer.fields[0];
        }
        if (bufferBytes > static_cast<double>(GltfBounds::MAX_BUFFER_BYTES)) return fail("buffers larger than 64 MB");
        for (const Entry& image : entries_[IMAGES]) {
            const Entry* view = find(VIEWS, image.fields[0]);
            const Entry* buffer = view ? find(BUFFERS, view->fields[0]) : nullptr;
            if (!buffer) continue;  // the reader refuses a picture without a buffer view in range itself
            const double offset = std::isnan(view->fields[1]) ? 0.0 : view->fields[1];
            if (!(offset >= 0 && view->fields[2] >= 0 && offset + view->fields[2] <= buffer->fields[0]))
                return fail("a picture's buffer view reaches past its buffer");
        }
        return true;
    }

    /// The files the buffers and pictures name.
    void listFiles(GltfFileNames* names) const {
        for (const Entry& buffer : entries_[BUFFERS])
            names->buffers.push_back({buffer.uri, std::isnan(buffer.fields[0]) ? -1.0 : buffer.fields[0]});
        for (const Entry& image : entries_[IMAGES]) names->images.push_back(image.uri);
    }

private:
    const Entry* find(Listed list, double index) const {
        const std::vector<Entry>& entries = entries_[list];
        if (!(index >= 0 && index < static_cast<double>(entries.size()))) return nullptr;
        return &entries[static_cast<size_t>(index)];
    }
    bool open() {
        field_ = -1;
        if (++depth_ > GltfBounds::MAX_JSON_DEPTH) return fail("nested too deeply");
        if (++containers_ > GltfBounds::MAX_JSON_CONTAINERS) return fail("too many objects and arrays");
        return scalar();
    }
    bool close() {
        --depth_;
        return true;
    }
    bool scalar() {
        field_ = -1;
        atUri_ = false;
        return ++values_ <= GltfBounds::MAX_JSON_VALUES || fail("too many values");
    }
    bool number(double asIndex, double asSize) {
        if (depth_ == 3 && field_ >= 0 && !entries_[list_].empty()) {
            const bool isIndex = (list_ == VIEWS || list_ == IMAGES) && field_ == 0;
            double& slot = entries_[list_].back().fields[field_];
            // The first of repeated keys counts, as for the reader.
            if (std::isnan(slot)) slot = isIndex ? asIndex : asSize;
        }
        return scalar();
    }
    bool fail(std::string reason) {
        failure_ = std::move(reason);
        return false;
    }

    int depth_ = 0;
    size_t containers_ = 0;
    size_t values_ = 0;
    Listed list_ = UNLISTED;
    int field_ = -1;
    bool atUri_ = false;
    std::vector<Entry> entries_[LISTED_COUNT];
    std::string failure_;
};

}  // namespace

bool locateGltfJson(const unsigned char* bytes, size_t size, const char** json, size_t* jsonSize, bool* binary,
                    std::string* reason) {
    *binary = size >= 4 && std::memcmp(bytes, "glTF", 4) == 0;
    if (!*binary) {
        *json = reinterpret_cast<const char*>(bytes);
        *jsonSize = size;
        return true;
    }
    if (size < 20) {
        *reason = "binary header cut short";
        return false;
    }
    const uint32_t version = readUint32(bytes + 4);
    const uint32_t length = readUint32(bytes + 8);
    const uint32_t chunkLength = readUint32(bytes + 12);
    if (version != 2 || length > size || readUint32(bytes + 16) != kJsonChunk ||
        uint64_t{chunkLength} + 20 > length) {
        *reason = "binary header or JSON chunk does not fit the file";
        return false;
    }
    *json = reinterpret_cast<const char*>(bytes + 20);
    *jsonSize = chunkLength;
    return true;
}

bool checkGltfJsonBounds(const char* json, size_t size, GltfFileNames* names, std::string* reason) {
    Census census;
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(json, size);
    // Iterative parsing keeps deep nesting off the call stack; the census stops it at its own bound anyway.
    const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseIterativeFlag>(stream, census);
    if (result.IsError()) {
        *reason = !census.failure().empty() ? census.failure()
                                            : std::string("not glTF JSON (") +
                                                  rapidjson::GetParseError_En(result.Code()) + ")";
        return false;
    }
    if (!census.checkEntries()) {
        *reason = census.failure();
        return false;
    }
    census.listFiles(names);
    return true;
}

}  // namespace engine
