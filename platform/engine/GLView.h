#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

class Touch;

/// How the design resolution is fitted to the frame.
enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

/// Bits of the default framebuffer, asked for before the surface exists.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

/// The frame size in pixels of a view the start-up is given no size for (a game passes its own).
inline constexpr int kDefaultViewWidth = 960;
inline constexpr int kDefaultViewHeight = 640;

/// The window the engine draws into, in frame pixels, with the design resolution mapped onto it.
/// Frame points: x right, y down from the top-left corner, as the system reports touches.
class GLView : public Ref {
public:
    ~GLView() override;

    /// Makes the platform's view with the title (an SDL window on the desktop, an off-screen view
    /// elsewhere); autoreleased, or null when no GL context can be had.
    static GLView* create(const std::string& title);
    /// Sets what `create` makes (the engine start-up installs the one it is given); an empty factory restores
    /// the default, an off-screen view of the default size.
    static void setViewFactory(std::function<GLView*(const std::string& title)> factory);

    virtual bool isOpenGLReady() const = 0;
    virtual void makeCurrent() = 0;
    /// Presents the frame drawn so far.
    virtual void swapBuffers() = 0;
    /// Closes the view; nothing draws afterwards.
    virtual void end() = 0;
    /// Asks the window to deliver pending input (desktop); returns false once the user closed it.
    virtual bool pollEvents() { return true; }

    /// Resizes the frame in pixels (tests set phone sizes); the design resolution is fitted again.
    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The window in design points; the frame size until a design resolution is set.
    const Size& getDesignResolutionSize() const { return designResolutionSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// The rectangle in frame pixels that shows the design area (its origin may be negative).
    const Rect& getViewPortRect() const { return viewPortRect_; }
    void setViewPortInPoints(float x, float y, float w, float h);
    void setScissorInPoints(float x, float y, float w, float h);
    static bool isScissorEnabled();
    /// The scissor box in design points.
    Rect getScissorRect() const;
    /// A rectangle in design points as pixels of the view's framebuffer (through the scale, the viewport
    /// origin and the surface scale).
    Rect pointsToFramePixels(const Rect& points) const;
    /// Framebuffer pixels per frame pixel: 1 for a window; an off-screen view may draw a smaller surface
    /// than its frame (tests that read no pixels), with every size, touch and point the frame's.
    float getSurfaceScale() const { return surfaceScale_; }
    /// The scissor test and box of whatever framebuffer is bound, in its own pixels (a render texture
    /// draws one point per pixel); for clips that must also work inside render textures.
    static void setScissorTestEnabled(bool enabled);
    static Rect getScissorBoxInPixels();
    static void setScissorBoxInPixels(const Rect& box);
    const std::string& getViewName() const { return viewName_; }
    void setViewName(const std::string& name) { viewName_ = name; }

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    /// Touches currently down, in order of their ids.
    std::vector<Touch*> getAllTouches() const;
    /// System touch input in frame pixels; `ids` are the system's finger ids.
    void handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]);
    /// Cancels every touch that is down (the system took the input away).
    void cancelAllTouches();
    /// A key released (or pressed) by the system, as an engine key code.
    void handleKey(int keyCode, bool pressed);

    /// Reads the RGBA pixels of the bound framebuffer, rows bottom-up, in its own pixels (frame pixels times
    /// the surface scale).
    std::vector<uint8_t> readPixels(int x, int y, int width, int height) const;

protected:
    GLView() = default;
    void updateDesignResolution();
    /// Hands the limits of the current GL context to those who must respect them before it is at hand (the
    /// picture decoders, on any thread); views call it once their context is current.
    static void recordContextLimits();

    Size frameSize_;
    Size designResolutionSize_;
    Size requestedDesignSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float surfaceScale_ = 1.0f;
    Rect viewPortRect_;
    std::string viewName_;

private:
    enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };
    void handleTouches(Phase phase, int count, const intptr_t ids[], const float xs[], const float ys[]);

    static constexpr int kMaxTouches = 15;
    Touch* touches_[kMaxTouches] = {};
    std::map<intptr_t, int> touchSlots_;
};

}  // namespace engine
