#include "base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/textures/ImageCodecs.h"

namespace engine {
namespace codec {
namespace {

constexpr int kJpegQuality = 90;

}  // namespace

bool saveImageFile(const std::string& path, FileType type, const unsigned char* rgba, int width, int height,
                   bool withAlpha) {
    // Encoded whole before the file is touched: the atomic writer then swaps in a complete picture.
    const std::vector<unsigned char> bytes = type == FileType::JPEG
                                                 ? encodeJpegBytes(rgba, width, height, kJpegQuality)
                                                 : encodePngBytes(rgba, width, height, withAlpha);
    if (bytes.empty()) {
        log("image: cannot encode %s", path.c_str());
        return false;
    }
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace codec
}  // namespace engine
