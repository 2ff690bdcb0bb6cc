#pragma once
#include "engine/GLView.h"

namespace engine {

/// An off-screen view on Mesa's surfaceless EGL platform: a pbuffer of the frame size stands in for the
/// window. One EGL context serves the whole process, so GL objects survive views being replaced.
class GLViewHeadless : public GLView {
public:
    /// An autoreleased view of the frame size, or null (logged) when EGL cannot give a context. Its pbuffer
    /// is the frame times `surfaceScale` (in (0, 1]): a smaller one draws every command at a fraction of the
    /// pixels, for runs that read no frame pixels.
    static GLViewHeadless* create(const std::string& name, float width, float height, float surfaceScale = 1.0f);
    ~GLViewHeadless() override;

    bool isOpenGLReady() const override { return ready_; }
    void makeCurrent() override;
    void swapBuffers() override;
    void end() override;
    void setFrameSize(float width, float height) override;
    /// Redraws from the next frame on at this surface scale (in (0, 1]); the frame, sizes and touches stay.
    void setSurfaceScale(float surfaceScale);

private:
    bool init(const std::string& name, float width, float height, float surfaceScale);
    /// Makes the pbuffer for a frame of this size (times the surface scale) current.
    bool createSurface(float frameWidth, float frameHeight);

    void* surface_ = nullptr;
    bool ready_ = false;
};

}  // namespace engine
