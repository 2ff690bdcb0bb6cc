/*
 * Implements a byte buffer over a vector, where empty content shows as a null pointer.
 */
#include "engine/files/Data.h"

#include <utility>

namespace engine {

const Data Data::Null;

Data::Data(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

Data::Data(const unsigned char* bytes, size_t size) { copy(bytes, size); }

unsigned char* Data::getBytes() { return bytes_.empty() ? nullptr : bytes_.data(); }

const unsigned char* Data::getBytes() const { return bytes_.empty() ? nullptr : bytes_.data(); }

// The source must not lie inside this buffer, because assign() does not allow a range of its own
// elements.
void Data::copy(const unsigned char* bytes, size_t size) {
    if (!bytes || size == 0) {
        bytes_.clear();
        return;
    }
    bytes_.assign(bytes, bytes + size);
}

std::vector<unsigned char> Data::takeBuffer() {
    std::vector<unsigned char> out;
    // Swapping with an empty vector hands over the storage without copying.
    out.swap(bytes_);
    return out;
}

}  // namespace engine
