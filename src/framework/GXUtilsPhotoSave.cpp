#include <algorithm>

#include "android/log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "framework/GXGraphics.h"
#include "framework/GXJavaActions.h"
#include "framework/GXUtils.h"

namespace {

void logRefused(const char* function, const std::string& text) {
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", function, text.c_str());
}

const char* extension(bool asJpeg) { return asJpeg ? ".jpg" : ".png"; }

/// The image written by the path's extension; when unpremultiplying, a copy is divided so that the held
/// image can be saved again.
bool saveImage(const engine::Image& image, const std::string& path, bool dropAlpha, bool unpremultiply) {
    if (!unpremultiply) return image.saveToFile(path, dropAlpha);
    engine::Image copy;
    if (!copy.initWithRawData(image.getData(), image.getDataLen(), image.getWidth(), image.getHeight(), 8)) return false;
    GXGraphics::unblendAlpha(&copy);
    return copy.saveToFile(path, dropAlpha);
}

}  // namespace

bool GXUtils::saveLastScreenShot(const std::string& path, bool asJpeg, bool unpremultiply) {
    if (!s_lastScreenShotImage && s_lastScreenShotFile.empty()) return false;
    // Relative targets would land wherever the process happens to run.
    if (!engine::FileUtils::getInstance()->isAbsolutePath(path)) {
        logRefused("saveLastScreenShot", "not an absolute path: " + path);
        return false;
    }
    if (s_lastScreenShotImage) return saveImage(*s_lastScreenShotImage, path, asJpeg, unpremultiply);
    if (asJpeg && endWith(s_lastScreenShotFile, ".png")) {
        engine::Image decoded;
        return decoded.initWithImageFile(s_lastScreenShotFile) && decoded.saveToFile(path, true);
    }
    return copyFile(s_lastScreenShotFile, path);
}

std::string GXUtils::saveLastScreenShot(bool asJpeg, bool unpremultiply) {
    std::string path = getTemporaryFolderPath();
    // Without its separator the name would join the folder's own name, beside the folder.
    if (!path.empty() && path.back() != '/') path += '/';
    path += std::string("screenshot") + extension(asJpeg);
    return saveLastScreenShot(path, asJpeg, unpremultiply) ? path : "";
}

void GXUtils::saveLastScreenShotToSystemAlbum(const char* albumName, bool asJpeg, bool unpremultiply) {
    const std::string folder = callaction_retstr(ACTION_GET_ALBUM_FOLDER, albumName);
    if (folder.empty()) {
        // "/" alone would put the photo at the root of the file system.
        logRefused("saveLastScreenShotToSystemAlbum", "no album folder");
    } else {
        std::string name = albumName ? albumName : "";
        name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
        const std::string path = folder + (folder.back() == '/' ? "" : "/") + name + getSystemYMDHMS() + extension(asJpeg);
        if (saveLastScreenShot(path, asJpeg, unpremultiply)) callaction_void(ACTION_ALBUM_ADD_IMAGE, path.c_str());
    }
    callaction_void(ACTION_ALBUM_SAVE_END, "");
}
