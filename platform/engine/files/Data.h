#pragma once
#include <cstddef>
#include <vector>

namespace engine {

/// An owned buffer of bytes, as whole-file reads return it. Empty means "no data".
class Data {
public:
    /// An empty buffer.
    static const Data Null;

    Data() = default;
    /// Takes the bytes over.
    explicit Data(std::vector<unsigned char> bytes);
    /// Copies `size` bytes from `bytes` (null with size 0 is allowed).
    Data(const unsigned char* bytes, size_t size);

    /// The bytes; null when the buffer is empty.
    unsigned char* getBytes();
    /// The bytes; null when the buffer is empty.
    const unsigned char* getBytes() const;
    /// The number of bytes.
    size_t getSize() const { return bytes_.size(); }
    /// True when there are no bytes (a missing or empty file).
    bool isNull() const { return bytes_.empty(); }

    /// Replaces the content with a copy of `size` bytes from `bytes`.
    void copy(const unsigned char* bytes, size_t size);
    /// Drops the content.
    void clear() { bytes_.clear(); }
    /// Moves the bytes out; the buffer is empty afterwards.
    std::vector<unsigned char> takeBuffer();

    bool operator==(const Data& other) const { return bytes_ == other.bytes_; }

private:
    std::vector<unsigned char> bytes_;
};

}  // namespace engine
