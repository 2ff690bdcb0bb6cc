#pragma once
// One fuzz entry per reader of outside data. Each takes any bytes and must neither crash, hang, read or
// write out of bounds, nor grow memory without bound; libFuzzer drives them (fuzz/LibFuzzerMain.cpp) and the
// test suite replays their saved corpora and the regression inputs through them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

/// Feeds one input to a reader.
using Entry = void (*)(const uint8_t* data, size_t size);

/// A named entry; the name is also its corpus folder under fuzz/corpus/.
struct Target {
    const char* name;
    Entry run;
};

/// Every target, in a fixed order.
const std::vector<Target>& targets();
/// The target of the name, or null.
const Target* findTarget(const std::string& name);

/// Runs one input through the target and drops what it left behind (autoreleased objects, captured log).
void runOne(const Target& target, const uint8_t* data, size_t size);

// The entries, grouped by the files that hold them.
void propertyList(const uint8_t* data, size_t size);
void storeFile(const uint8_t* data, size_t size);
void jsonTree(const uint8_t* data, size_t size);
void xmlTable(const uint8_t* data, size_t size);
void textParsers(const uint8_t* data, size_t size);
void skeleton(const uint8_t* data, size_t size);
void layout(const uint8_t* data, size_t size);
void atlas(const uint8_t* data, size_t size);
void picture(const uint8_t* data, size_t size);
void bitmapFont(const uint8_t* data, size_t size);
void particleList(const uint8_t* data, size_t size);
void spriteSheet(const uint8_t* data, size_t size);
void sound(const uint8_t* data, size_t size);
void bezierPath(const uint8_t* data, size_t size);
void shapePoints(const uint8_t* data, size_t size);
void physicsShapes(const uint8_t* data, size_t size);
void timeline(const uint8_t* data, size_t size);
void savedProgress(const uint8_t* data, size_t size);
void stickerList(const uint8_t* data, size_t size);
void model(const uint8_t* data, size_t size);
void dressFile(const uint8_t* data, size_t size);

}  // namespace fuzz
