#pragma once
#include "engine/GLView.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// A desktop window through SDL2 with an OpenGL ES 2 context. The mouse acts as finger 0, touch screens
/// give real fingers; Escape is the back key (6) and F1 the menu key (18); minimising the window sends the
/// application to the background and restoring brings it back; closing it ends the director.
class GLViewDesktop : public GLView {
public:
    /// An autoreleased window of the frame size, or null (logged) when SDL or GL is not available.
    static GLViewDesktop* create(const std::string& title, int width, int height);
    ~GLViewDesktop() override;

    bool isOpenGLReady() const override { return context_ != nullptr; }
    void makeCurrent() override;
    void swapBuffers() override;
    void end() override;
    /// Handles every pending window event; false once the window was closed.
    bool pollEvents() override;
    void setFrameSize(float width, float height) override;

    /// Handles one SDL event (exposed so tests can feed events).
    void handleEvent(const SDL_Event& event);
    /// Engine key code of an SDL key, or -1 when the game has no use for it.
    static int engineKeyCode(int sdlKey);

private:
    bool init(const std::string& title, int width, int height);
    /// Window coordinates to frame pixels (they differ on high-density screens).
    void toFramePixels(float windowX, float windowY, float* x, float* y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool mouseDown_ = false;
    bool closed_ = false;
    bool minimised_ = false;
};

}  // namespace engine
