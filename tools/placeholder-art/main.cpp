// make-placeholder-art OUT_DIR [ENTRY...]: writes the stand-in art of every entry (or of the named ones) below
// OUT_DIR.

#include <cstdio>
#include <string>
#include <vector>

#include "PlaceholderArt.h"

// Takes the output folder and optional entry names from the command line, then writes every page
// or just the named ones. Returns 0 on success or help, 2 on bad usage.
int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when present.
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: %s OUT_DIR [ENTRY...]\n  entries:", argv[0]);
        for (const placeholderart::PageArt& entry : placeholderart::pageArts()) std::fprintf(stderr, " %s", entry.name);
        std::fprintf(stderr, "\n");
        return argc < 2 ? 2 : 0;
    }
    std::string folder = argv[1];
    if (folder.back() != '/') folder += '/';
    // With OUT_DIR alone the range is empty, which selects writeAll.
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) {
        placeholderart::writeAll(folder);
        return 0;
    }
    if (!placeholderart::writePages(folder, names)) {
        std::fprintf(stderr, "%s: unknown entry among the names\n", argv[0]);
        return 2;
    }
    return 0;
}
