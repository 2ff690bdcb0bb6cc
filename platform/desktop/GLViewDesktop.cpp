/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL events into engine touches, keys
 * and background changes. `init` works in a fixed order: driver choice, video start, GL
 * attributes, window, context, then the calls that need a current context. Afterwards `pollEvents`
 * drains the SDL queue through `handleEvent`. Touch positions reach the engine in frame pixels, so
 * mouse coordinates and finger fractions are both scaled by `frameSize_`.
 */
#include "desktop/GLViewDesktop.h"

#include <SDL2/SDL.h>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Event.h"

namespace engine {
namespace {

constexpr intptr_t kMouseFinger = 0;
// SDL finger ids are 64-bit and may be 0; keep them apart from the mouse.
constexpr intptr_t kFingerBase = 1000;
/// The video drivers that open a window a person sees.
constexpr const char* kWindowedDrivers = "x11,wayland";

}  // namespace

GLViewDesktop* GLViewDesktop::create(const std::string& title, int width, int height) {
    return autoreleaseIfInitialised(new GLViewDesktop(),
                                    [&](GLViewDesktop* view) { return view->init(title, width, height); });
}

bool GLViewDesktop::init(const std::string& title, int width, int height) {
    viewName_ = title;
    // Left to itself SDL falls back to its invisible off-screen driver when there is no display, and the game
    // would run unseen: without a driver asked for (SDL_VIDEODRIVER), only the ones that show a window.
    const bool driverAskedFor = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // Must come before the video start below, because SDL picks its driver there.
    if (!driverAskedFor) SDL_SetHint(SDL_HINT_VIDEODRIVER, kWindowedDrivers);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (driverAskedFor)
            log("SDL: cannot start video: %s", SDL_GetError());
        else
            log("SDL: cannot start video: %s. No display to open a window on: run the game under an X server "
                "(Xvfb for one without a screen) or with SDL_VIDEODRIVER=offscreen to run it headless",
                SDL_GetError());
        return false;
    }
    const GLContextAttrs a = getGLContextAttrs();
    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log("SDL: cannot open a window: %s", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        log("SDL: cannot create an OpenGL ES 2 context: %s", SDL_GetError());
        return false;
    }
    // Creating the context also made it current on this thread, which the swap interval below
    // depends on.
    recordContextLimits();
    SDL_GL_SetSwapInterval(1);
    int drawableW = width, drawableH = height;
    // With high density allowed, the drawable can be larger than the window: 800 by 600 window
    // units at double density give a frame of 1600 by 1200.
    SDL_GL_GetDrawableSize(window_, &drawableW, &drawableH);
    // The qualified call stores the size only; the override would also ask SDL to resize the
    // window.
    GLView::setFrameSize(static_cast<float>(drawableW), static_cast<float>(drawableH));
    return true;
}

GLViewDesktop::~GLViewDesktop() { end(); }

void GLViewDesktop::makeCurrent() {
    if (context_) SDL_GL_MakeCurrent(window_, context_);
}

void GLViewDesktop::swapBuffers() {
    if (context_) SDL_GL_SwapWindow(window_);
}

void GLViewDesktop::end() {
    // The context goes before the window it draws to. The null checks and resets let this run
    // after an `init` that stopped halfway, and again from the destructor after an explicit call.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

void GLViewDesktop::setFrameSize(float width, float height) {
    if (window_) SDL_SetWindowSize(window_, static_cast<int>(width), static_cast<int>(height));
    GLView::setFrameSize(width, height);
}

bool GLViewDesktop::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    // `closed_` is never reset, so once a quit event was seen every later call returns false too.
    return !closed_;
}

int GLViewDesktop::engineKeyCode(int sdlKey) {
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return static_cast<int>(EventKeyboard::KeyCode::KEY_BACK);
        case SDLK_F1:
        case SDLK_MENU: return static_cast<int>(EventKeyboard::KeyCode::KEY_MENU);
        default: return -1;
    }
}

// Scales by the ratio of frame to window size: with a window 800 wide and a frame 1600 wide, x =
// 100 becomes 200. The starting sizes of 1 and the checks below keep the division away from zero
// when there is no window or it reports no size.
void GLViewDesktop::toFramePixels(float windowX, float windowY, float* x, float* y) const {
    int windowW = 1, windowH = 1;
    if (window_) SDL_GetWindowSize(window_, &windowW, &windowH);
    *x = windowX * frameSize_.width / static_cast<float>(windowW > 0 ? windowW : 1);
    *y = windowY * frameSize_.height / static_cast<float>(windowH > 0 ? windowH : 1);
}

void GLViewDesktop::handleEvent(const SDL_Event& event) {
    float x = 0, y = 0;
    const intptr_t mouse[] = {kMouseFinger};
    switch (event.type) {
        case SDL_QUIT:
            // The flag makes `pollEvents` return false, though the events still queued behind this
            // one are handled first.
            closed_ = true;
            Director::getInstance()->end();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event marked `SDL_TOUCH_MOUSEID`. The finger
            // cases below handle that touch already, so taking both would begin it twice.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            toFramePixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y), &x, &y);
            mouseDown_ = true;
            handleTouchesBegin(1, mouse, &x, &y);
            break;
        case SDL_MOUSEMOTION:
            // Moving without the left button held is no touch, so a move is passed on only after a
            // press.
            if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID) break;
            toFramePixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), &x, &y);
            handleTouchesMove(1, mouse, &x, &y);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a recorded press is dropped, so the engine gets no mouse end that
            // lacks a begin.
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_ || event.button.which == SDL_TOUCH_MOUSEID) break;
            toFramePixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y), &x, &y);
            mouseDown_ = false;
            handleTouchesEnd(1, mouse, &x, &y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger id 0 becomes 1000 and 5 becomes 1005, so neither collides with the mouse's 0.
            const intptr_t id[] = {kFingerBase + static_cast<intptr_t>(event.tfinger.fingerId)};
            // SDL gives finger positions as fractions of the window, not in window units: 0.25 on
            // a frame 1600 wide is 400. `toFramePixels` would scale them wrongly.
            x = event.tfinger.x * frameSize_.width;
            y = event.tfinger.y * frameSize_.height;
            if (event.type == SDL_FINGERDOWN) handleTouchesBegin(1, id, &x, &y);
            else if (event.type == SDL_FINGERMOTION) handleTouchesMove(1, id, &x, &y);
            else handleTouchesEnd(1, id, &x, &y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = engineKeyCode(event.key.keysym.sym);
            // Drops unmapped keys (-1) and the repeats SDL sends while a key is held, so one press
            // gives one key-down.
            if (code >= 0 && !event.key.repeat) handleKey(code, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            // The flag keeps background and foreground calls in pairs. SDL also sends RESTORED
            // when a maximised window returns to normal size, which must not count as coming back
            // from the background.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                minimised_ = true;
                // Open touches are cancelled before the application goes to the background, since
                // their release may not arrive while the window is minimised.
                cancelAllTouches();
                Application::getInstance()->enterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
                minimised_ = false;
                Application::getInstance()->enterForeground();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window_) {
                int w = 0, h = 0;
                SDL_GL_GetDrawableSize(window_, &w, &h);
                // Takes the new size without calling the override, which would answer a resize
                // with another resize request.
                GLView::setFrameSize(static_cast<float>(w), static_cast<float>(h));
            }
            break;
        default: break;
    }
}

}  // namespace engine
