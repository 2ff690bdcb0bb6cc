/*
 * Decodes binary data carried as text: decodeBase64() gives back the packed bytes and inflate()
 * expands them. Both clear the output first and may leave partial data in it when they return
 * false, so the result counts only on success.
 */
#include "engine/nodes/particles/EmbeddedData.h"

#include <zlib.h>

#include <limits>

namespace engine {
namespace embedded {
namespace {

int sextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

// Six bits go in per character and a byte comes out once eight are held. "QUI=" brings in 16, 20
// and 8, giving 0x41 and 0x42; the two bits left over are dropped. After "=" only whitespace or
// more "=" may follow.
bool decodeBase64(const std::string& text, std::vector<unsigned char>* out) {
    out->clear();
    out->reserve(text.size() * 3 / 4);
    unsigned int bits = 0;
    int count = 0;
    bool padding = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int sextet = sextetOf(c);
        if (sextet < 0 || padding) return false;
        bits = (bits << 6) | static_cast<unsigned int>(sextet);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out->push_back(static_cast<unsigned char>((bits >> count) & 0xFF));
        }
    }
    return true;
}

bool inflate(const unsigned char* data, size_t size, size_t maxSize, std::vector<unsigned char>* out) {
    out->clear();
    // avail_in is a uInt, so a larger size would be cut by the cast below.
    if (!data || size == 0 || size > std::numeric_limits<uInt>::max()) return false;
    z_stream stream{};
    // 15 window bits plus 32: detect the gzip or zlib header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<unsigned char*>(data);
    stream.avail_in = static_cast<uInt>(size);
    unsigned char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        // The leading :: picks zlib's function; the plain name would find this one.
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const size_t produced = sizeof chunk - stream.avail_out;
        // Checked before the chunk is appended, so the output stays within maxSize.
        if (out->size() + produced > maxSize) {
            status = Z_MEM_ERROR;
            break;
        }
        out->insert(out->end(), chunk, chunk + produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) status = Z_BUF_ERROR;  // cut short
    }
    // Reached by success and failure alike, since the loop is left only by break or its condition;
    // it frees zlib's state.
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

}  // namespace embedded
}  // namespace engine
