#include <algorithm>
#include <atomic>

#include "base/Log.h"
#include "engine/textures/ImageCodecs.h"

namespace engine {
namespace codec {
namespace {

std::atomic<int> textureSideLimit{0};

}  // namespace

void setMaxTextureSide(int side) { textureSideLimit.store(side > 0 ? side : 0); }

int maxImageSide() {
    const int gl = textureSideLimit.load();
    return gl > 0 ? std::min(gl, MAX_IMAGE_SIDE) : MAX_IMAGE_SIDE;
}

bool checkImageSize(int64_t width, int64_t height, const std::string& source) {
    const int side = maxImageSide();
    if (width >= 1 && height >= 1 && width <= side && height <= side && width * height <= MAX_IMAGE_PIXELS)
        return true;
    log("image: %s is %lld x %lld pixels; at most %d a side and %lld pixels are decoded", source.c_str(),
        static_cast<long long>(width), static_cast<long long>(height), side,
        static_cast<long long>(MAX_IMAGE_PIXELS));
    return false;
}

}  // namespace codec
}  // namespace engine
