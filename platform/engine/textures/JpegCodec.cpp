// Encoding through libjpeg (decoding lives in JpegDecoder.cpp).
// jpeglib.h needs FILE declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>

#include "base/Log.h"
#include "engine/textures/ImageCodecs.h"

namespace engine {
namespace codec {
namespace {

// Kept out of the frame that calls setjmp: libjpeg leaves it by longjmp on errors.
struct Compression {
    // client_data points back at the whole struct, which lets the error callback reach jump from
    // the info libjpeg hands it.
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    jmp_buf jump;
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
};

// libjpeg does not expect error_exit to return, and its default one ends the process, so this one
// jumps back to the setjmp in compress.
void onJpegError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    log("JPEG encode error: %s", message);
    longjmp(static_cast<Compression*>(info->client_data)->jump, 1);
}

bool compress(Compression* c, const unsigned char* rgba, int width, int height, int quality) {
    c->info.err = jpeg_std_error(&c->errors);
    c->errors.error_exit = onJpegError;
    c->info.client_data = c;
    // Has to precede the first libjpeg call that can raise an error: onJpegError lands here with
    // 1.
    if (setjmp(c->jump)) {
        jpeg_destroy_compress(&c->info);
        return false;
    }
    jpeg_create_compress(&c->info);
    jpeg_mem_dest(&c->info, &c->bytes, &c->size);
    c->info.image_width = static_cast<JDIMENSION>(width);
    c->info.image_height = static_cast<JDIMENSION>(height);
    c->info.input_components = 4;
    c->info.in_color_space = JCS_EXT_RGBA;
    // Picks the stored colour space from in_color_space, so the input layout is set first.
    jpeg_set_defaults(&c->info);
    jpeg_set_quality(&c->info, quality, TRUE);
    jpeg_start_compress(&c->info, TRUE);
    while (c->info.next_scanline < c->info.image_height) {
        // jpeg_write_scanlines advances next_scanline; at width 10, row 2 starts at byte 2 * 10 *
        // 4 = 80.
        auto* row = const_cast<JSAMPROW>(rgba + static_cast<size_t>(c->info.next_scanline) * static_cast<size_t>(width) * 4);
        jpeg_write_scanlines(&c->info, &row, 1);
    }
    jpeg_finish_compress(&c->info);
    jpeg_destroy_compress(&c->info);
    return true;
}

}  // namespace

std::vector<unsigned char> encodeJpegBytes(const unsigned char* rgba, int width, int height, int quality) {
    Compression compression;
    const bool ok = width > 0 && height > 0 && compress(&compression, rgba, width, height, quality);
    std::vector<unsigned char> bytes;
    if (ok) bytes.assign(compression.bytes, compression.bytes + compression.size);
    // libjpeg allocates this buffer and leaves freeing it to the caller; it is still null when the
    // size test failed.
    std::free(compression.bytes);
    return bytes;
}

}  // namespace codec
}  // namespace engine
