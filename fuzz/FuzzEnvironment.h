#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "support/TestApp.h"

namespace fuzz {

/// The headless app that the readers needing GL or files share: made on first use, kept to process exit.
testsupport::TestApp& app();

/// Writes the input as an asset file (a path relative to the assets folder); its full path.
std::string writeInput(const std::string& relativePath, const uint8_t* data, size_t size);

/// Takes numbers off the front of an input; zeros once it has run out.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t byte() { return offset_ < size_ ? data_[offset_++] : 0; }
    int32_t int32() { return take<int32_t>(); }
    /// Any bit pattern: NaN, infinities and huge values included.
    float float32() { return take<float>(); }
    /// What is left, as text.
    std::string rest() {
        std::string text(reinterpret_cast<const char*>(data_) + offset_, size_ - offset_);
        offset_ = size_;
        return text;
    }

private:
    // In host byte order; missing bytes are zeros.
    template <typename T>
    T take() {
        T value{};
        const size_t count = std::min(sizeof value, size_ - offset_);
        std::memcpy(&value, data_ + offset_, count);
        offset_ += count;
        return value;
    }

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
};

}  // namespace fuzz
