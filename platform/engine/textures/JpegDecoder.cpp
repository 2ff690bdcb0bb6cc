// jpeglib.h needs FILE declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <string>

#include "base/Log.h"
#include "engine/textures/ImageCodecs.h"

namespace engine {
namespace codec {
namespace {

// Kept out of the frame that calls setjmp: libjpeg leaves it by longjmp on errors and on warnings.
struct Decompression {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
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

// Every scan of a progressive picture passes over the whole picture, and the format allows hundreds of them:
// a few kilobytes could keep the decoder busy for a minute.
void logTooManyScans(const std::string& source, const std::string& scans) {
    log("image: %s is a JPEG of %s scans; at most %d are decoded", source.c_str(), scans.c_str(), MAX_JPEG_SCANS);
}

// The start-of-scan markers of the stream, counted without decoding: segments are skipped by their length,
// entropy-coded data byte by byte (a 0xFF in it is followed by a stuffed 0 or a restart marker). Stops at the
// end of the picture or of the bytes.
int countScans(const unsigned char* data, size_t length) {
    int scans = 0;
    size_t i = 2;
    while (i + 1 < length) {
        const unsigned char marker = data[i + 1];
        if (data[i] != 0xFF || marker == 0xFF) {
            ++i;
        } else if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
        } else if (marker == 0xD9 || i + 3 >= length) {
            break;
        } else {
            if (marker == 0xDA) ++scans;
            i += 2 + ((static_cast<size_t>(data[i + 2]) << 8) | data[i + 3]);
        }
    }
    return scans;
}

// The decoder's own count of the scans it has met, checked as it works through the file: the bound holds
// whatever the count above missed.
void onDecodeProgress(j_common_ptr common) {
    const int scan = reinterpret_cast<j_decompress_ptr>(common)->input_scan_number;
    if (scan <= MAX_JPEG_SCANS) return;
    auto* decompression = static_cast<Decompression*>(common->client_data);
    logTooManyScans(*decompression->source, "more than " + std::to_string(MAX_JPEG_SCANS));
    longjmp(decompression->jump, 1);
}

// Ink values to RGBA in place. Files with the Adobe marker store inverted ink (255 is no ink), as the
// programs that write them do; YCCK files carry the marker too, and the library gives their CMYK inverted
// the same way.
void cmykToRgba(std::vector<unsigned char>* pixels, bool inverted) {
    for (size_t i = 0; i + 3 < pixels->size(); i += 4) {
        unsigned char* pixel = pixels->data() + i;
        const unsigned black = inverted ? pixel[3] : 255u - pixel[3];
        for (size_t c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? pixel[c] : 255u - pixel[c];
            pixel[c] = static_cast<unsigned char>((ink * black + 127) / 255);
        }
        pixel[3] = 255;
    }
}

bool decompress(Decompression* d, const unsigned char* data, size_t length, DecodedImage* out) {
    d->info.err = jpeg_std_error(&d->errors);
    d->errors.error_exit = onDecodeError;
    d->errors.emit_message = onDecodeMessage;
    d->info.client_data = d;
    d->progress.progress_monitor = onDecodeProgress;
    if (setjmp(d->jump)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    jpeg_create_decompress(&d->info);
    d->info.progress = &d->progress;
    jpeg_mem_src(&d->info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&d->info, TRUE);
    if (!checkImageSize(d->info.image_width, d->info.image_height, *d->source)) {
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    const int scans = countScans(data, length);
    if (scans > MAX_JPEG_SCANS) {
        logTooManyScans(*d->source, std::to_string(scans));
        jpeg_destroy_decompress(&d->info);
        return false;
    }
    const bool ink = d->info.jpeg_color_space == JCS_CMYK || d->info.jpeg_color_space == JCS_YCCK;
    d->info.out_color_space = ink ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&d->info);
    const size_t stride = static_cast<size_t>(d->info.output_width) * 4;
    out->width = static_cast<int>(d->info.output_width);
    out->height = static_cast<int>(d->info.output_height);
    out->rgba.resize(stride * d->info.output_height);
    while (d->info.output_scanline < d->info.output_height) {
        JSAMPROW row = out->rgba.data() + static_cast<size_t>(d->info.output_scanline) * stride;
        jpeg_read_scanlines(&d->info, &row, 1);
    }
    const bool inverted = d->info.saw_Adobe_marker;
    jpeg_finish_decompress(&d->info);
    jpeg_destroy_decompress(&d->info);
    if (ink) cmykToRgba(&out->rgba, inverted);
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
