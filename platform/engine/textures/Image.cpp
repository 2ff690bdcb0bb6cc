/*
 * Fills an image from a file, from encoded bytes or from raw RGBA pixels, and saves it again. The
 * file path leads into the byte path, which picks a decoder, premultiplies if the calling thread
 * wants it and ends in adopt(), as the raw path does. Pixels and their description are replaced
 * there together, so a failed init leaves an earlier picture as it was.
 */
#include "engine/textures/Image.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/ImageCodecs.h"
#include "engine/textures/PremultiplySwitch.h"

namespace engine {
namespace {

// Adding 127 rounds to nearest: colour 200 at alpha 127 gives (25400 + 127) / 255 = 100, where
// plain division gives 99. Alpha 255 would change nothing and is skipped.
void premultiplyInPlace(std::vector<unsigned char>* rgba) {
    for (size_t i = 0; i + 3 < rgba->size(); i += 4) {
        const unsigned alpha = (*rgba)[i + 3];
        if (alpha == 255) continue;
        for (size_t c = 0; c < 3; ++c)
            (*rgba)[i + c] = static_cast<unsigned char>(((*rgba)[i + c] * alpha + 127) / 255);
    }
}

// Includes the dot: "shots/A.PNG" gives ".png". A dot before the last slash belongs to a
// directory, so "saves.d/pic" gives an empty string.
std::string lowerExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string extension = path.substr(dot);
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

bool Image::initWithImageFile(const std::string& path) {
    const Data bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (bytes.isNull()) {
        log("image: cannot read %s", path.c_str());
        return false;
    }
    if (initWithImageData(bytes.getBytes(), bytes.getSize(), path)) return true;
    log("image: cannot decode %s", path.c_str());
    return false;
}

// The leading bytes choose the decoder; the name in source serves the log messages. The file type
// is set after its decoder has succeeded.
bool Image::initWithImageData(const unsigned char* data, size_t length, const std::string& source) {
    if (!data || length == 0) return false;
    codec::DecodedImage decoded;
    if (codec::isPng(data, length)) {
        if (!codec::decodePng(data, length, &decoded, source)) return false;
        fileType_ = Format::PNG;
    } else if (codec::isJpeg(data, length)) {
        if (!codec::decodeJpeg(data, length, &decoded, source)) return false;
        fileType_ = Format::JPG;
    } else {
        log("image: %s is neither PNG nor JPEG", source.c_str());
        return false;
    }
    if (decoded.hasAlpha && premultiply::appliesToThisThread()) premultiplyInPlace(&decoded.rgba);
    return adopt(std::move(decoded.rgba), decoded.width, decoded.height, decoded.hasAlpha, decoded.hasAlpha);
}

bool Image::initWithRawData(const unsigned char* data, size_t length, int width, int height, int bitsPerComponent,
                            bool premultiplied) {
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8) return false;
    // Widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, too much for an int. Bytes
    // beyond the needed ones are ignored.
    const size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (length < needed) return false;
    fileType_ = Format::RAW_DATA;
    return adopt(std::vector<unsigned char>(data, data + needed), width, height, true, premultiplied);
}

bool Image::adopt(std::vector<unsigned char> rgba, int width, int height, bool hasAlpha, bool premultiplied) {
    data_ = std::move(rgba);
    width_ = width;
    height_ = height;
    hasAlpha_ = hasAlpha;
    premultiplied_ = premultiplied;
    return true;
}

// The first row held becomes the top of the saved picture, so pixels held bottom row first come
// out upside down. dropAlpha makes no difference to a JPEG, which has no alpha.
bool Image::saveToFile(const std::string& path, bool dropAlpha) const {
    if (data_.empty()) {
        log("image: nothing to save to %s", path.c_str());
        return false;
    }
    const std::string extension = lowerExtension(path);
    const bool jpeg = extension == ".jpg" || extension == ".jpeg";
    if (extension != ".png" && !jpeg) {
        log("image: %s has no PNG or JPEG extension", path.c_str());
        return false;
    }
    return codec::saveImageFile(path, jpeg ? codec::FileType::JPEG : codec::FileType::PNG, data_.data(), width_,
                                height_, !dropAlpha);
}

// Each off needs its on from the same thread, as the lock belongs to the thread that took it.
void Image::setPremultipliedAlphaEnabled(bool enabled) {
    if (enabled) {
        premultiply::switchOn();
    } else {
        premultiply::switchOff();
    }
}

}  // namespace engine
