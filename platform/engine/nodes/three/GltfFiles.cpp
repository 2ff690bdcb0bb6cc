/*
 * Decides which files a model's JSON may pull in and hands out their bytes. The constructor works
 * out the real folders the model may read from; admit() then decodes and checks the URIs, resolves
 * them to real paths below those folders and records them in maps. The lookups consult these maps
 * alone, so they find nothing until admit() has run. Bytes are loaded on first request and kept
 * under the real path, so several names for one file share a single copy.
 */
#include "engine/nodes/three/GltfFiles.h"

#include <algorithm>
#include <cstdlib>

#include "engine/files/FileUtils.h"
#include "engine/nodes/three/TinyGltf.h"

namespace engine {
namespace {

/// The real path of an existing file or folder; "" when there is none.
std::string realPath(const std::string& path) {
    // With a null second argument realpath() allocates the result itself, so it must be freed once
    // copied.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return "";
    std::string result = real;
    std::free(real);
    return result;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The URI's path as the glTF reader decodes it ("%xx" a byte, "+" a space); null (the reason set) when
/// an escape is cut short or stands for a dot, a separator or a zero byte, which could hide a way up.
bool percentDecode(const std::string& uri, std::string* decoded, const char** reason) {
    decoded->clear();
    for (size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] == '+') {
            *decoded += ' ';
        } else if (uri[i] != '%') {
            *decoded += uri[i];
        } else {
            // Both digits must lie inside the string: in "a%2" the index i + 2 equals the size, so
            // the escape counts as broken. "%20" gives 2 * 16 + 0 = 32, a space.
            const int high = i + 2 < uri.size() ? hexDigit(uri[i + 1]) : -1;
            const int low = high < 0 ? -1 : hexDigit(uri[i + 2]);
            if (low < 0) {
                *reason = "a broken percent escape";
                return false;
            }
            const char c = static_cast<char>(high * 16 + low);
            if (c == '.' || c == '/' || c == '\\' || c == '\0') {
                *reason = "a percent-encoded dot or separator";
                return false;
            }
            *decoded += c;
            i += 2;
        }
    }
    return true;
}

/// Why the decoded path may not be followed below the model's folder, or null: absolute, a scheme, a
/// backslash, a zero byte or a ".." segment.
const char* pathProblem(const std::string& path) {
    if (path.empty()) return "an empty path";
    if (path[0] == '/') return "an absolute path";
    if (path.find('\\') != std::string::npos) return "a backslash";
    if (path.find('\0') != std::string::npos) return "a zero byte";
    const size_t colon = path.find(':');
    if (colon != std::string::npos && colon < path.find('/')) return "a scheme other than data:";
    // Whole segments are compared, so "a/../b" is refused while "a..b" passes.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) return "a \"..\" segment";
        start = end + 1;
    }
    return nullptr;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

GltfFiles::GltfFiles(const std::string& modelPath, const std::string& readFolder) : readFolder_(readFolder) {
    // For a name without a slash npos + 1 wraps to 0, which leaves an empty folder.
    modelFolder_ = modelPath.substr(0, modelPath.find_last_of('/') + 1);
    FileUtils* files = FileUtils::getInstance();
    std::vector<std::string> folders;
    if (files->isAbsolutePath(modelPath)) folders.push_back(modelFolder_);
    else
        for (const std::string& searchPath : files->getSearchPaths()) folders.push_back(searchPath + modelFolder_);
    for (const std::string& folder : folders) {
        const std::string real = realPath(folder);
        // The closing slash makes the prefix test in resolve() stop at a folder boundary:
        // "/m/car/" does not match "/m/cars/x.bin".
        if (!real.empty()) roots_.push_back(real.back() == '/' ? real : real + "/");
    }
}

std::string GltfFiles::resolve(const std::string& uri, std::string* decoded, bool* missing,
                               std::string* reason) const {
    *missing = false;
    const char* problem = nullptr;
    if (!percentDecode(uri, decoded, &problem) || (problem = pathProblem(*decoded))) {
        *reason = "refused the file \"" + uri + "\": " + problem;
        return "";
    }
    // Links are followed before the comparison with the roots, since a plain name inside the
    // folder may be a link that leads out.
    const std::string real = realPath(FileUtils::getInstance()->fullPathForFilename(modelFolder_ + *decoded));
    if (real.empty()) {
        *missing = true;
        *reason = "no file \"" + uri + "\" beside the model";
        return "";
    }
    for (const std::string& root : roots_)
        if (startsWith(real, root)) return real;
    *reason = "refused the file \"" + uri + "\": it lies outside the model's folder";
    return "";
}

bool GltfFiles::admit(const GltfFileNames& names, bool withPictures, std::string* reason) {
    FileUtils* files = FileUtils::getInstance();
    std::string decoded;
    bool missing = false;
    for (const GltfFileNames::Buffer& buffer : names.buffers) {
        if (buffer.uri.empty() || tinygltf::IsDataURI(buffer.uri)) continue;
        const std::string real = resolve(buffer.uri, &decoded, &missing, reason);
        if (real.empty()) return false;
        // The reader's own message for a wrong length would print the file's full path and size.
        if (static_cast<double>(files->getFileSize(real)) != buffer.byteLength) {
            *reason = "the buffer file \"" + buffer.uri + "\" is not of its declared length";
            return false;
        }
        // Keyed by the real path, so two spellings of one file count once towards MAX_FILES. The
        // key of buffers_ has to equal the path the reader joins, folder plus decoded URI, or
        // isBuffer() would not find it.
        files_[real].fullPath = real;
        buffers_[readFolder_ + decoded] = real;
        if (files_.size() > MAX_FILES) return tooMany(reason);
    }
    for (const std::string& uri : names.images) {
        if (!withPictures || uri.empty() || tinygltf::IsDataURI(uri)) continue;
        const std::string real = resolve(uri, &decoded, &missing, reason);
        // A refused URI fails the whole model, whereas a file that is merely absent costs only its
        // picture.
        if (real.empty() && !missing) return false;
        if (real.empty()) continue;  // left out when its picture is made, as a picture that cannot be decoded
        files_[real].fullPath = real;
        pictures_[uri] = real;
        if (files_.size() > MAX_FILES) return tooMany(reason);
    }
    return true;
}

bool GltfFiles::tooMany(std::string* reason) {
    *reason = "names more than " + std::to_string(MAX_FILES) + " files";
    return false;
}

bool GltfFiles::isBuffer(const std::string& joinedPath) const { return buffers_.count(joinedPath) != 0; }

const std::vector<unsigned char>& GltfFiles::bytesOf(const std::string& real) {
    // at() finds an entry because admit() stores each real path in files_ as well as in buffers_
    // or pictures_. The flag is set even when the read yields no bytes, so it is not tried again.
    // A std::map keeps its elements in place, so the returned reference survives later insertions.
    File& file = files_.at(real);
    if (!file.read) file.bytes = FileUtils::getInstance()->getDataFromFile(file.fullPath).takeBuffer();
    file.read = true;
    return file.bytes;
}

const std::vector<unsigned char>* GltfFiles::bufferAt(const std::string& joinedPath) {
    const auto found = buffers_.find(joinedPath);
    return found == buffers_.end() ? nullptr : &bytesOf(found->second);
}

const std::vector<unsigned char>* GltfFiles::pictureOf(const std::string& uri) {
    const auto found = pictures_.find(uri);
    return found == pictures_.end() ? nullptr : &bytesOf(found->second);
}

std::string GltfFiles::pictureKey(const std::string& uri) const {
    const auto found = pictures_.find(uri);
    return found == pictures_.end() ? "" : found->second;
}

}  // namespace engine
