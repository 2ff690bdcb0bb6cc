// The desktop game: the application delegate in an SDL window, with the desktop's Java side.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppDelegate.h"
#include "app/DesignSize.h"
#include "desktop/DesktopLoop.h"
#include "engine/files/FileUtils.h"
#include "java/DesktopJavaHost.h"
#include "java/JavaBridge.h"

namespace {

/// The window shows the design size one pixel per point.
constexpr int kWindowWidth = static_cast<int>(kDesignWidth);
constexpr int kWindowHeight = static_cast<int>(kDesignHeight);
constexpr int kMaxWindowSide = 16384;
constexpr double kFramesPerSecond = 60.0;
/// About a day of frames; keeps the frame count in range.
constexpr double kMaxQuitAfterSeconds = 86400.0;
constexpr int kUsageError = 2;

struct Options {
    std::string artFolder;
    int width = kWindowWidth;
    int height = kWindowHeight;
    unsigned int maxFrames = 0;
    bool helpOnly = false;
};

void printUsage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--art DIR] [--window WxH] [--quit-after S] [--help]\n"
                 "  --art DIR         the game's art (layouts, pictures, skeletons, sounds), searched before\n"
                 "                    the repository's assets\n"
                 "  --window WxH      window size in pixels (default %dx%d)\n"
                 "  --quit-after S    end after S seconds of frames\n",
                 program, kWindowWidth, kWindowHeight);
}

/// "WxH" with both sides positive and at most kMaxWindowSide.
bool parseWindowSize(const std::string& text, int* width, int* height) {
    int w = 0, h = 0;
    char trailing = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &trailing) != 2) return false;
    if (w <= 0 || h <= 0 || w > kMaxWindowSide || h > kMaxWindowSide) return false;
    *width = w;
    *height = h;
    return true;
}

/// Positive seconds, at most kMaxQuitAfterSeconds, as whole frames (at least one).
bool parseQuitAfter(const std::string& text, unsigned int* frames) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(seconds > 0.0) || seconds > kMaxQuitAfterSeconds) return false;
    *frames = static_cast<unsigned int>(std::max(1.0, std::round(seconds * kFramesPerSecond)));
    return true;
}

/// False (with a message) for an unknown option, a missing value or a bad one.
bool parseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            options->helpOnly = true;
            return true;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s: %s needs a value\n", argv[0], option.c_str());
            return false;
        }
        const std::string value = argv[++i];
        bool valid = true;
        if (option == "--art") {
            std::error_code error;
            valid = std::filesystem::is_directory(value, error);
            // Absolute: the engine resolves relative search paths under the assets root, which is this folder.
            options->artFolder = std::filesystem::absolute(value, error).string();
        } else if (option == "--window") {
            valid = parseWindowSize(value, &options->width, &options->height);
        } else if (option == "--quit-after") {
            valid = parseQuitAfter(value, &options->maxFrames);
        } else {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], option.c_str());
            return false;
        }
        if (!valid) {
            std::fprintf(stderr, "%s: bad value for %s: %s\n", argv[0], option.c_str(), value.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, &options)) {
        printUsage(argv[0]);
        return kUsageError;
    }
    if (options.helpOnly) {
        printUsage(argv[0]);
        return 0;
    }
    engine::DesktopLoopDef def;
    def.width = options.width;
    def.height = options.height;
    def.maxFrames = options.maxFrames;
    // The art comes first; the repository's assets (message tables, shaders) are searched after it.
    if (options.artFolder.empty()) {
        def.engine.assetsRoot = VELLAMOOR_ASSETS_DIR;
    } else {
        def.engine.assetsRoot = options.artFolder;
        def.engine.searchPaths = {options.artFolder, VELLAMOOR_ASSETS_DIR};
    }

    engine::DesktopJavaHostDef hostDef;
    hostDef.writableFolder = engine::FileUtils::getInstance()->getWritablePath();
    engine::DesktopJavaHost host(hostDef);
    engine::setJavaHost(&host);
    AppDelegate application;
    const int exitCode = engine::runDesktopLoop(application, def);
    engine::setJavaHost(nullptr);
    return exitCode;
}
