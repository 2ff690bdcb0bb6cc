// The desktop game: the application delegate in an SDL window, with the desktop's Java side.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/DesignSize.h"
#include "desktop/DesktopLoop.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "engine/Scheduler.h"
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
    /// Searched in the order given, before the repository's assets.
    std::vector<std::string> artFolders;
    int width = kWindowWidth;
    int height = kWindowHeight;
    unsigned int maxFrames = 0;
    /// The design point (from the top left) whose colour the last frame prints; x < 0 for none.
    int pixelX = -1;
    int pixelY = -1;
    /// Frames of 1/60 s one after another, without waiting for the clock.
    bool unpaced = false;
    bool helpOnly = false;
};

void printUsage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--art DIR] [--window WxH] [--quit-after S] [--print-pixel X,Y] [--unpaced] [--help]\n"
                 "  --art DIR         the game's art (layouts, pictures, skeletons, sounds), searched before\n"
                 "                    the repository's assets; repeated, the folders are searched in turn\n"
                 "  --window WxH      window size in pixels (default %dx%d)\n"
                 "  --quit-after S    end after S seconds of frames\n"
                 "  --print-pixel X,Y with --quit-after: print the colour of that point of the %dx%d design\n"
                 "                    (from the top left) as the game ends, as \"pixel X,Y: R G B A\"\n"
                 "  --unpaced         run frames of 1/60 s as fast as they draw (for the checks of the run)\n",
                 program, kWindowWidth, kWindowHeight, kWindowWidth, kWindowHeight);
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

/// "X,Y" with both at least 0.
bool parsePixel(const std::string& text, int* x, int* y) {
    char trailing = 0;
    return std::sscanf(text.c_str(), "%d,%d%c", x, y, &trailing) == 2 && *x >= 0 && *y >= 0;
}

/// The phone's launch screen, which covers the game until its splash (which draws nothing) has given way to the
/// first page: on the desktop the app's icon on a plain colour, put on the first scene, so that it goes with it.
constexpr engine::Color4B kLaunchColour(250, 236, 214, 255);
constexpr const char* kLaunchIcon = "appIcon.png";

/// The game with the desktop's launch screen over its first scene.
class DesktopApp : public AppDelegate {
public:
    bool applicationDidFinishLaunching() override {
        const bool launched = AppDelegate::applicationDidFinishLaunching();
        // The first scene runs from the first frame on.
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(&launchScreenTarget_, 0, false,
                                                                        [this](float) { coverFirstScene(); });
        return launched;
    }

private:
    void coverFirstScene() {
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = director->getRunningScene();
        if (!scene) return;
        director->getScheduler()->unscheduleUpdate(&launchScreenTarget_);
        const engine::Size size = scene->getContentSize();
        scene->addChild(engine::LayerColor::create(kLaunchColour, size.width, size.height));
        if (engine::Sprite* icon = engine::Sprite::create(kLaunchIcon)) {
            icon->setPosition(size.width / 2, size.height / 2);
            scene->addChild(icon);
        }
    }

    char launchScreenTarget_ = 0;
};

/// The game, which also prints the colour of one design point (from the top left) on its last frame, for the
/// checks of the desktop run.
class PixelReportingApp : public DesktopApp {
public:
    PixelReportingApp(int x, int y, unsigned int lastFrame) : x_(x), y_(y), lastFrame_(lastFrame) {}

    bool applicationDidFinishLaunching() override {
        const bool launched = DesktopApp::applicationDidFinishLaunching();
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float) { onFrame(); });
        return launched;
    }

private:
    void onFrame() {
        if (++frames_ != lastFrame_) return;
        // The scene drawn into a picture of the design size: the same whatever the window's buffers keep.
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = director->getRunningScene();
        engine::RenderTexture* picture = engine::RenderTexture::create(kWindowWidth, kWindowHeight);
        if (!scene || !picture || x_ >= kWindowWidth || y_ >= kWindowHeight) return;
        picture->beginWithClear(0, 0, 0, 1);
        scene->visit();
        picture->end();
        director->getRenderer()->render();
        engine::Image* image = picture->newImage(true);
        if (!image) return;
        const size_t at = (static_cast<size_t>(y_) * kWindowWidth + static_cast<size_t>(x_)) * 4;
        const unsigned char* rgba = image->getData();
        if (rgba && image->getDataLen() >= at + 4)
            std::printf("pixel %d,%d: %d %d %d %d\n", x_, y_, rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]);
        std::fflush(stdout);
        image->release();
    }

    int x_, y_;
    unsigned int lastFrame_;
    unsigned int frames_ = 0;
};

/// False (with a message) for an unknown option, a missing value or a bad one.
bool parseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            options->helpOnly = true;
            return true;
        }
        if (option == "--unpaced") {
            options->unpaced = true;
            continue;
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
            options->artFolders.push_back(std::filesystem::absolute(value, error).string());
        } else if (option == "--window") {
            valid = parseWindowSize(value, &options->width, &options->height);
        } else if (option == "--print-pixel") {
            valid = parsePixel(value, &options->pixelX, &options->pixelY);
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
    def.paced = !options.unpaced;
    // The art comes first; the repository's assets (message tables, shaders) are searched after it.
    if (options.artFolders.empty()) {
        def.engine.assetsRoot = VELLAMOOR_ASSETS_DIR;
    } else {
        def.engine.assetsRoot = options.artFolders.front();
        def.engine.searchPaths = options.artFolders;
        def.engine.searchPaths.push_back(VELLAMOOR_ASSETS_DIR);
    }

    engine::DesktopJavaHostDef hostDef;
    hostDef.writableFolder = engine::FileUtils::getInstance()->getWritablePath();
    engine::DesktopJavaHost host(hostDef);
    engine::setJavaHost(&host);
    if (options.pixelX >= 0 && options.maxFrames == 0) {
        std::fprintf(stderr, "%s: --print-pixel needs --quit-after\n", argv[0]);
        return kUsageError;
    }
    std::unique_ptr<AppDelegate> application =
        options.pixelX >= 0 ? std::make_unique<PixelReportingApp>(options.pixelX, options.pixelY, options.maxFrames)
                            : std::make_unique<DesktopApp>();
    const int exitCode = engine::runDesktopLoop(*application, def);
    engine::setJavaHost(nullptr);
    return exitCode;
}
