/*
 * Covers a scene change with a white flash and hands a rendered picture to the photo album. The
 * flash is one sequence of actions on a temporary layer of the running scene, with the caller's
 * two callbacks as steps in it. The photo goes through a file in the temporary folder, whose path
 * is then passed to the platform.
 */
#include <string>

#include "app/Common.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "framework/GXLayer.h"
#include "framework/GXUtils.h"
#include "state/HVUtils.h"

namespace {
constexpr int kFlashZOrder = 100;
constexpr int kFlashTouchPriority = -9999;
constexpr float kFadeSeconds = 0.5f;
constexpr const char* kPhotoName = "temp_photo.png";

/// A call of the callback, or an instant that does nothing when it is empty.
engine::FiniteTimeAction* callOrNothing(const std::function<void()>& callback) {
    return engine::CallFunc::create(callback ? callback : [] {});
}
}  // namespace

// With a delay of 1 second, the screen is fully white at 1.5, where `before` runs, so its changes
// are hidden. The white holds until 2.0 and is gone at 2.5, where `after` runs and the layer
// removes itself. Without a running scene neither callback is called.
void HVUtils::changeScene(const std::function<void()>& before, const std::function<void()>& after, float delay) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    GXUtils::hideAds();
    GXLayer* flash = engine::createAutoreleased<GXLayer>();
    scene->addChild(flash, kFlashZOrder);
    flash->setTouchPriority(kFlashTouchPriority);
    flash->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
    flash->setOpacity(0);
    auto* afterStep = engine::CallFunc::create([after] {
        // Caches are purged before `after` runs, so what it loads is not thrown away again.
        engine::Director::getInstance()->purgeCachedData();
        Common::showAds(false);
        if (after) after();
    });
    flash->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::FadeTo::create(kFadeSeconds, 255), callOrNothing(before),
        engine::DelayTime::create(kFadeSeconds), engine::FadeTo::create(kFadeSeconds, 0), afterStep,
        engine::RemoveSelf::create()));
}

void HVUtils::saveRenderPhotoToAlbum(engine::RenderTexture* texture) {
    const std::string folder = GXUtils::getTemporaryFolderPath();
    // An empty or relative answer would put the photo wherever the process happens to run.
    if (!engine::FileUtils::getInstance()->isAbsolutePath(folder)) {
        engine::log("HVUtils: no absolute temporary folder (\"%s\"); the photo is not saved", folder.c_str());
    } else if (engine::Image* image = texture ? texture->newImage(true) : nullptr) {
        // The fixed name means each photo overwrites the last.
        const std::string path = folder + (folder.back() == '/' ? "" : "/") + kPhotoName;
        const bool saved = image->saveToFile(path, false);
        image->release();
        if (saved) GXUtils::callaction_void(ACTION_ALBUM_ADD_IMAGE, path.c_str());
    }
    // Sent on every path, also when nothing was saved, so a listener that waits for the end is not
    // left waiting.
    GXUtils::callaction_void(ACTION_ALBUM_SAVE_END, "");
}

bool HVUtils::isHdDevice() { return true; }
