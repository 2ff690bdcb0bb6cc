/*
 * Shows the intro movie as a scene of its own and then moves on to the game. The layer's init only
 * lays down a black background; playback waits until the transition into the scene has finished.
 * At that point playCGMovie works out the skip picture and its place, then hands them to the
 * platform player together with the movie's path. The player's callback leads to gotoNextScene,
 * which leaves through the loading screen.
 */
#include "app/CGMovie.h"

#include <new>
#include <string>

#include "android/log.h"
#include "app/GameNumber.h"
#include "app/Loading.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/WeakNode.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "framework/GXUtils.h"

namespace {

constexpr const char* kMovieFile = "movie/cg.mp4";
constexpr const char* kSkipPicture = "button/next.png";
/// The skip picture's distance from the right and bottom edges of the visible area.
constexpr float kSkipMargin = 20.0f;

}  // namespace

engine::Scene* CGMovie::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (CGMovie* movie = engine::autoreleaseIfInitialised(new (std::nothrow) CGMovie(),
                                                          [](CGMovie* layer) { return layer && layer->init(); }))
        scene->addChild(movie);
    return scene;
}

bool CGMovie::init() {
    if (!engine::Layer::init()) return false;
    engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    if (!black) return false;
    addChild(black);
    return true;
}

void CGMovie::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    playCGMovie();
}

void CGMovie::playCGMovie() {
    std::string skipPicture;
    engine::Rect skipRect = engine::Rect::ZERO;
    if (!GXUtils::isFirstRunAfterInstall()) {
        const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(kSkipPicture);
        // The picture is decoded here only to learn its size; the player is given the path and
        // loads nothing from this object.
        engine::Image image;
        if (!path.empty() && image.initWithImageFile(path)) {
            const float width = static_cast<float>(image.getWidth());
            const float height = static_cast<float>(image.getHeight());
            // Path and rectangle are set together and only after decoding succeeds, so the player
            // never gets one without the other.
            skipPicture = path;
            // A picture 100 wide in a visible width of 1363 starts at x = 1363 - 100 - 20 = 1243.
            skipRect = engine::Rect(engine::Director::getInstance()->getVisibleSize().width - width - kSkipMargin,
                                    kSkipMargin, width, height);
        } else {
            __android_log_print(ANDROID_LOG_DEBUG, "CGMovie", "%s: %s cannot be loaded; the movie has no skip picture",
                                __func__, kSkipPicture);
        }
    }
    const std::string video = engine::FileUtils::getInstance()->fullPathForFilename(kMovieFile);
    // The answer may come after the movie's scene has gone; then the game is elsewhere already.
    const engine::WeakNode<CGMovie> self(this);
    GXUtils::playVideo(
        video.c_str(),
        [self](int, const char*) {
            // Both arguments of the callback are ignored, so whatever result the player reports,
            // the game goes on.
            if (CGMovie* movie = self.get()) movie->gotoNextScene();
        },
        skipPicture.c_str(), skipRect, engine::Rect::ZERO);
}

void CGMovie::gotoNextScene() { Loading::gotoScene(GAME_DRESS_UP_ROOM, nullptr); }
