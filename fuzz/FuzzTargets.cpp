/*
 * Maps target names to entry functions in one static table and runs a chosen entry on one input,
 * then cleans up engine state. The table is built on first use and not changed afterwards, so a
 * pointer from the lookup stays valid while the program runs.
 */
#include "FuzzTargets.h"

#include "base/AutoreleasePool.h"
#include "base/Log.h"

namespace fuzz {

const std::vector<Target>& targets() {
    // PNG and JPEG share the picture entry; their corpora differ.
    static const std::vector<Target> all = {
        {"layout", layout},
        {"property-list", propertyList}, {"store-file", storeFile},     {"json", jsonTree},
        {"text-parsers", textParsers},   {"skeleton", skeleton},        {"atlas", atlas},
        {"png", picture},                {"jpeg", picture},             {"bitmap-font", bitmapFont},
        {"particle-list", particleList}, {"sprite-sheet", spriteSheet}, {"sound", sound},
        {"bezier-path", bezierPath},     {"timeline", timeline},       {"xml-table", xmlTable},
        {"saved-progress", savedProgress}, {"shape-points", shapePoints},
        {"sticker-list", stickerList},   {"physics-shapes", physicsShapes}, {"model", model},
        {"dress-file", dressFile},
    };
    return all;
}

const Target* findTarget(const std::string& name) {
    for (const Target& target : targets())
        if (name == target.name) return &target;
    return nullptr;
}

void runOne(const Target& target, const uint8_t* data, size_t size) {
    target.run(data, size);
    // The pool goes before the log, so anything logged while the released objects are destroyed is
    // dropped too.
    engine::AutoreleasePool::getInstance()->clear();
    engine::clearCapturedLog();
}

}  // namespace fuzz
