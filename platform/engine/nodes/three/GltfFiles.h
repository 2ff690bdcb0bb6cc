#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

/// What a model's JSON names of files outside it: each buffer's "uri" with its declared "byteLength" (negative
/// when absent), and each picture's "uri" ("" when it has none), in file order.
struct GltfFileNames {
    struct Buffer {
        std::string uri;
        double byteLength = -1;
    };
    std::vector<Buffer> buffers;
    std::vector<std::string> images;
};

/// The files a model may read beside it: only below the model's own folder, as that folder lies in the search
/// paths (or, for a model given by an absolute path, below its folder), each read at most once. A URI is
/// refused when it is absolute, has a scheme other than an embedded "data:" one, holds a backslash or a ".."
/// segment, percent-encodes a dot or a separator, or names a file whose real path (links followed) leaves
/// those folders. Main thread or worker alike: it only reads files.
class GltfFiles {
public:
    /// Files of different paths one model may read: its buffer or two and a picture a material; a model
    /// decodes at most 16 pictures, and every file is read whole.
    static constexpr size_t MAX_FILES = 64;

    /// For the model of `modelPath` (as the caller named it) whose buffers the glTF reader looks up below
    /// `readFolder` (the model's own full folder, ending with '/').
    GltfFiles(const std::string& modelPath, const std::string& readFolder);

    /// Admits the buffers' files (and the pictures' when `withPictures`): false with the reason, naming the
    /// URI but never a path or size of a file outside, for a refused URI, a buffer file that is missing or
    /// not of its declared length, or more than MAX_FILES files.
    bool admit(const GltfFileNames& names, bool withPictures, std::string* reason);

    /// Whether the path the glTF reader joins for a buffer is that of an admitted one.
    bool isBuffer(const std::string& joinedPath) const;
    /// The bytes of an admitted buffer by the path the glTF reader joins for it; null for any other path.
    const std::vector<unsigned char>* bufferAt(const std::string& joinedPath);
    /// The bytes of a picture's admitted file by its URI; null when it was not admitted or is missing.
    const std::vector<unsigned char>* pictureOf(const std::string& uri);
    /// The path a picture's URI names, one for every spelling of the file; "" when it was not admitted.
    std::string pictureKey(const std::string& uri) const;

private:
    struct File {
        std::string fullPath;
        bool read = false;
        std::vector<unsigned char> bytes;
    };

    /// The real path of the URI's file; "" with the reason when refused or missing (`*missing` set then).
    std::string resolve(const std::string& uri, std::string* decoded, bool* missing, std::string* reason) const;
    static bool tooMany(std::string* reason);
    /// The file of the real path, read on first use.
    const std::vector<unsigned char>& bytesOf(const std::string& realPath);

    std::string modelFolder_;  // the folder part of the model's path as named, "" or ending with '/'
    std::string readFolder_;
    std::vector<std::string> roots_;               // real folders the files must lie below, ending with '/'
    std::map<std::string, File> files_;            // by real path
    std::map<std::string, std::string> buffers_;   // the reader's joined path -> real path
    std::map<std::string, std::string> pictures_;  // URI -> real path
};

}  // namespace engine
