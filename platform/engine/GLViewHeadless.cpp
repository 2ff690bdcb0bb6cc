/*
 * Draws into an EGL pbuffer instead of a window, with one process-wide EGL context shared by every
 * view here. The first view made opens the display and creates that context; each view then owns
 * just its pbuffer, which it makes current, replaces when the frame size or surface scale changes,
 * and destroys in `end`. Frame size and design resolution stay with the base class, so the pbuffer
 * may be smaller than the frame without touches or points noticing.
 */
#include "engine/GLViewHeadless.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cmath>

#include "base/Log.h"

namespace engine {
namespace {

// `ok` turns true only once the context exists; each earlier failure returns with it still false.
struct EglContext {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    bool ok = false;
};

EGLDisplay openDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // The extension's entry point may be missing or give no display; both cases fall through to
    // the default display.
    if (getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// Made once and kept to process exit: cached programs and textures stay valid across views.
EglContext& sharedContext() {
    // The initialiser runs once, on the first call, and its result is kept even when it failed:
    // later views then fail without another try. The context attributes are read at that moment
    // too, so changes made afterwards have no effect here.
    static EglContext egl = [] {
        EglContext c;
        c.display = openDisplay();
        EGLint major = 0, minor = 0;
        if (c.display == EGL_NO_DISPLAY || !eglInitialize(c.display, &major, &minor)) {
            log("EGL: no display");
            return c;
        }
        const GLContextAttrs a = GLView::getGLContextAttrs();
        const EGLint attrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                EGL_RED_SIZE, a.redBits, EGL_GREEN_SIZE, a.greenBits, EGL_BLUE_SIZE, a.blueBits,
                                EGL_ALPHA_SIZE, a.alphaBits, EGL_DEPTH_SIZE, a.depthBits, EGL_STENCIL_SIZE,
                                a.stencilBits, EGL_NONE};
        EGLint count = 0;
        // EGL reports success with a count of 0 when nothing matches, so both results are checked.
        if (!eglChooseConfig(c.display, attrs, &c.config, 1, &count) || count < 1) {
            log("EGL: no RGBA8/depth/stencil pbuffer configuration");
            return c;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint contextAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        c.context = eglCreateContext(c.display, c.config, EGL_NO_CONTEXT, contextAttrs);
        c.ok = c.context != EGL_NO_CONTEXT;
        if (!c.ok) log("EGL: cannot create an OpenGL ES 2 context");
        return c;
    }();
    return egl;
}

}  // namespace

GLViewHeadless* GLViewHeadless::create(const std::string& name, float width, float height, float surfaceScale) {
    return autoreleaseIfInitialised(new GLViewHeadless(), [&](GLViewHeadless* view) {
        return view->init(name, width, height, surfaceScale);
    });
}

GLViewHeadless::~GLViewHeadless() { end(); }

namespace {
// A scale strictly between 0 and 1 is kept, such as 0.5; 0, a negative, 2 or NaN becomes 1.
float validSurfaceScale(float scale) { return scale > 0.0f && scale < 1.0f ? scale : 1.0f; }
}  // namespace

bool GLViewHeadless::init(const std::string& name, float width, float height, float surfaceScale) {
    viewName_ = name;
    // Set before `createSurface`, which multiplies the frame size by it.
    surfaceScale_ = validSurfaceScale(surfaceScale);
    if (!sharedContext().ok || !createSurface(width, height)) return false;
    recordContextLimits();
    ready_ = true;
    // The base version is called by name: the override would make a second pbuffer.
    GLView::setFrameSize(width, height);
    return true;
}

bool GLViewHeadless::createSurface(float frameWidth, float frameHeight) {
    // Rounded up, so a frame 961 wide at scale 0.5 gets 481 pixels; an empty frame still gets a
    // 1x1 pbuffer.
    const int width = static_cast<int>(std::ceil(frameWidth * surfaceScale_));
    const int height = static_cast<int>(std::ceil(frameHeight * surfaceScale_));
    EglContext& egl = sharedContext();
    const EGLint attrs[] = {EGL_WIDTH, width > 0 ? width : 1, EGL_HEIGHT, height > 0 ? height : 1, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(egl.display, egl.config, attrs);
    if (surface == EGL_NO_SURFACE) {
        log("EGL: cannot create a %dx%d pbuffer", width, height);
        return false;
    }
    eglMakeCurrent(egl.display, surface, surface, egl.context);
    // The old pbuffer goes only after the new one has been made; a failed creation returns earlier
    // and leaves the old one in use.
    if (surface_) eglDestroySurface(egl.display, static_cast<EGLSurface>(surface_));
    surface_ = surface;
    return true;
}

void GLViewHeadless::makeCurrent() {
    if (!surface_) return;
    EglContext& egl = sharedContext();
    eglMakeCurrent(egl.display, static_cast<EGLSurface>(surface_), static_cast<EGLSurface>(surface_), egl.context);
}

void GLViewHeadless::swapBuffers() {
    // A pbuffer has no front buffer: finishing the frame makes its pixels readable.
    if (ready_) glFinish();
}

// Does nothing on a second call, so the destructor may follow an explicit `end`. The shared
// context is destroyed by neither.
void GLViewHeadless::end() {
    if (!surface_) return;
    EglContext& egl = sharedContext();
    eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl.context);
    eglDestroySurface(egl.display, static_cast<EGLSurface>(surface_));
    surface_ = nullptr;
    ready_ = false;
}

void GLViewHeadless::setSurfaceScale(float surfaceScale) {
    surfaceScale_ = validSurfaceScale(surfaceScale);
    if (ready_) createSurface(frameSize_.width, frameSize_.height);
}

void GLViewHeadless::setFrameSize(float width, float height) {
    // The new size is passed along because `frameSize_` still holds the old one until the base
    // call.
    if (ready_) createSurface(width, height);
    GLView::setFrameSize(width, height);
}

}  // namespace engine
