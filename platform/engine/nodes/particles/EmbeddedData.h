#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
namespace embedded {

/// The bytes of base64 text (whitespace skipped, padding optional); false for any other character.
bool decodeBase64(const std::string& text, std::vector<unsigned char>* out);

/// Inflates gzip or zlib data into `out`; false for data that is neither, is cut short or would inflate
/// beyond `maxSize` bytes.
bool inflate(const unsigned char* data, size_t size, size_t maxSize, std::vector<unsigned char>* out);

}  // namespace embedded
}  // namespace engine
