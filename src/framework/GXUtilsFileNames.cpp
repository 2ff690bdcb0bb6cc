/*
 * Builds numbered picture names and takes paths apart by searching for the last "/" and the last
 * ".". addFileSuffix works through removeFileSuffix, so adding the same suffix again replaces it
 * rather than stacking it. File lists are raw arrays that createFileList allocates and
 * deleteFileList must free.
 */
#include <algorithm>
#include <cstring>

#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"

namespace {

// Callers may write names of up to 99 characters back into a list buffer.
constexpr size_t kFileListBufferSize = 100;

}  // namespace

// A null extension means ".png", while an empty string adds no extension.
std::string GXUtils::createFileName(const std::string& prefix, int number, int digits, const char* extension) {
    return prefix + gxtext::padded(number, digits) + (extension ? extension : ".png");
}

std::string GXUtils::createFileNameSuffix(const std::string& prefix, int a, int b, int digits) {
    return prefix + gxtext::padded(a, digits) + "-" + gxtext::padded(b, digits) + ".png";
}

// The caller owns the result and hands it to deleteFileList with the same count; a zero or
// negative count gives null.
char** GXUtils::createFileList(const std::string& prefix, int count, int first, int digits) {
    if (count <= 0) return nullptr;
    char** list = new char*[count];
    for (int i = 0; i < count; ++i) {
        const std::string name = createFileName(prefix, first + i, digits, nullptr);
        list[i] = new char[std::max(kFileListBufferSize, name.size() + 1)];
        std::memcpy(list[i], name.c_str(), name.size() + 1);
    }
    return list;
}

void GXUtils::deleteFileList(char** list, int count) {
    if (!list) return;
    for (int i = 0; i < count; ++i) delete[] list[i];
    delete[] list;
}

std::string GXUtils::removeFileSuffix(const std::string& path, const std::string& suffix) {
    const size_t at = path.rfind(suffix);
    const size_t dot = path.rfind('.');
    if (at == std::string::npos || dot == std::string::npos) return path;
    const size_t slash = path.rfind('/');
    // A suffix before the last "/" belongs to a folder name, not to the picture's.
    if (slash != std::string::npos && slash >= at) return path;
    // Cuts from the suffix up to the extension, with whatever stands between: "pic-hd2.png" and
    // "-hd" give at 3 and dot 7, so four characters go and "pic.png" is left. If the last dot
    // comes before the suffix, everything from the suffix on goes.
    std::string result = path;
    if (dot < at)
        result.erase(at);
    else
        result.erase(at, dot - at);
    return result;
}

std::string GXUtils::addFileSuffix(const std::string& path, const std::string& suffix, const std::string& extra) {
    std::string result = removeFileSuffix(path, suffix);
    const size_t dot = result.rfind('.');
    // Without a dot there is no place to insert, so the suffix is not added.
    if (dot != std::string::npos) result.insert(dot, suffix + extra);
    return result;
}

std::string GXUtils::addFileSuffix(const std::string& path, const std::string& suffix, int number) {
    return addFileSuffix(path, suffix, std::to_string(number));
}

std::string GXUtils::getFilePath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string GXUtils::getFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// For "img/12.png" the text "12" goes to readInt; a path lacking either "/" or "." gives -1.
int GXUtils::getFileNameNo(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (slash == std::string::npos || dot == std::string::npos) return -1;
    // A "." only in a folder name: the file name has no extension to cut.
    const size_t end = dot > slash ? dot : path.size();
    return gxtext::readInt(gxtext::slice(path, slash + 1, end));
}
