// jpeglib.h needs FILE declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>

#include "base/Log.h"
#include "engine/textures/ImageCodecs.h"

namespace engine {
namespace codec {
namespace {

// Kept out of the frame that calls setjmp: libjpeg leaves it by longjmp on errors and on warnings.
struct Decompression {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jmp_buf jump;
    const std::string* source = nullptr;
};

[[noreturn]] void failDecode(j_common_ptr info, const char* kind) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    auto* decompression = static_cast<Decompression*>(info->client_data);
    log("JPEG decode %s in %s: %s", kind, decompression->source->c_str(), message);
    longjmp(decompression->jump, 1);
}

void onDecodeError(j_common_ptr info) { failDecode(info, "error"); }

// Level -1 is a warning about corrupt data (cut short, bad Huffman code, stray bytes), after which the
// library would go on with made-up pixels; trace messages (level 0 and up) are ignored.
void onDecodeMessage(j_common_ptr info, int level) {
    if (level < 0) failDecode(info, "warning");
}

bool decompress(Decompression* d, const unsigned char* data, size_t length, DecodedImage* out) {
    d->info.err = jpeg_std_error(&d->errors);
    d->errors.error_exit = onDecodeError;
    d->errors.emit_message = onDecodeMessage;
    d->info.client_data = d;
    if (setjmp(d->jump)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    jpeg_create_decompress(&d->info);
    jpeg_mem_src(&d->info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&d->info, TRUE);
    if (!checkImageSize(d->info.image_width, d->info.image_height, *d->source)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    d->info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&d->info);
    const size_t stride = static_cast<size_t>(d->info.output_width) * 4;
    out->width = static_cast<int>(d->info.output_width);
    out->height = static_cast<int>(d->info.output_height);
    out->rgba.resize(stride * d->info.output_height);
    while (d->info.output_scanline < d->info.output_height) {
        JSAMPROW row = out->rgba.data() + static_cast<size_t>(d->info.output_scanline) * stride;
        jpeg_read_scanlines(&d->info, &row, 1);
    }
    jpeg_finish_decompress(&d->info);
    jpeg_destroy_decompress(&d->info);
    return true;
}

}  // namespace

bool isJpeg(const unsigned char* data, size_t length) {
    return length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool decodeJpeg(const unsigned char* data, size_t length, DecodedImage* out, const std::string& source) {
    Decompression decompression;
    decompression.source = &source;
    if (decompress(&decompression, data, length, out)) {
        out->hasAlpha = false;
        return true;
    }
    *out = DecodedImage();
    return false;
}

}  // namespace codec
}  // namespace engine
