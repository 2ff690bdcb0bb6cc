/*
 * Shuts the engine down first, then clears or restores process-wide state piece by piece: graphics
 * caches, audio and application state, the Java bridge, files, and finally the clock and the log
 * settings.
 */
#include "startup/EngineReset.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Application.h"
#include "engine/render/GLProgramCache.h"
#include "engine/GLView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/menus/MenuItem.h"
#include "engine/render/GLProgramState.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "java/JavaBridge.h"
#include "skeleton/TextureRegistry.h"
#include "startup/EngineStartup.h"

namespace engine {

void resetEngineForTesting() {
    shutdownEngine();

    // Frames hold textures, so they go first; then what else holds textures.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    GLProgramState::resetAllForTesting();
    TextureRegistry::getInstance()->clear();
    TextureCache::getInstance()->removeAllTextures();
    GLProgramCache::getInstance()->resetForTesting();
    Label::resetFontsForTesting();
    MenuItemFont::resetFontForTesting();
    // The shutdown leaves the factory given to startEngine in place, so it is dropped here.
    GLView::setViewFactory(nullptr);

    AudioEngine::resetForTesting();
    Application::resetForTesting();
    // Starting from the same seed makes random sequences repeat from one test to the next.
    RandomHelper::seed(RandomHelper::kDefaultSeed);
    setJavaHost(nullptr);
    bindJavaNativeCallback(nullptr);

    FileUtils::getInstance()->resetForTesting();
    setAtomicWriteHookForTesting(nullptr);
    Clock::useSystemClock();
    // Clearing comes after the steps above, so lines they may log do not stay in the capture.
    clearCapturedLog();
    setLogToStderr(true);
    setLogMinimumPriority(0);
}

}  // namespace engine
