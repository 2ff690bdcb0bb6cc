#pragma once
#include "engine/GLView.h"

namespace engine {

/// An off-screen view on Mesa's surfaceless EGL platform: a pbuffer of the frame size stands in for the
/// window. One EGL context serves the whole process, so GL objects survive views being replaced.
class GLViewHeadless : public GLView {
public:
    /// An autoreleased view of the frame size, or null (logged) when EGL cannot give a context.
    static GLViewHeadless* create(const std::string& name, float width, float height);
    ~GLViewHeadless() override;

    bool isOpenGLReady() const override { return ready_; }
    void makeCurrent() override;
    void swapBuffers() override;
    void end() override;
    void setFrameSize(float width, float height) override;

private:
    bool init(const std::string& name, float width, float height);
    bool createSurface(int width, int height);

    void* surface_ = nullptr;
    bool ready_ = false;
};

}  // namespace engine
