// The JPEG decoder against libjpeg's own encoder, the one picture-size rule of every decoder, and the inputs
// that once broke the picture readers.
#include <gtest/gtest.h>

#include <cstdio>

#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Log.h"
#include "engine/textures/Image.h"
#include "engine/textures/ImageCodecs.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

using namespace engine;
using testsupport::Pixels;

namespace {

enum class JpegKind { PROGRESSIVE, GREY, RESTART_MARKERS };

// libjpeg's encoder at full quality without chroma subsampling, so that decoding gives the pixels back
// within rounding. Grey stores the red channel.
std::string encodeJpeg(const Pixels& pixels, JpegKind kind) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    const bool grey = kind == JpegKind::GREY;
    info.image_width = static_cast<JDIMENSION>(pixels.width);
    info.image_height = static_cast<JDIMENSION>(pixels.height);
    info.input_components = grey ? 1 : 4;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    if (kind == JpegKind::PROGRESSIVE) jpeg_simple_progression(&info);
    if (kind == JpegKind::RESTART_MARKERS) info.restart_interval = 1;
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(pixels.width) * 4);
    while (info.next_scanline < info.image_height) {
        const unsigned char* source = pixels.rgba.data() + static_cast<size_t>(info.next_scanline) * pixels.width * 4;
        for (int x = 0; x < pixels.width; ++x) row[static_cast<size_t>(x)] = source[x * 4];
        JSAMPROW line = grey ? row.data() : const_cast<JSAMPROW>(source);
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<char*>(bytes), size);
    std::free(bytes);
    return file;
}

// A smooth picture of all three channels.
Pixels gradient(int width, int height) {
    Pixels pixels = Pixels::filled(width, height, 0, 0, 0, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.set(x, y, static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height),
                       static_cast<uint8_t>(128 + (x - y) / 4), 255);
    return pixels;
}

bool decode(const std::string& bytes, Image* image, const std::string& source = "picture") {
    return image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), source);
}

// A PNG claiming the size, with the picture data of one pixel.
std::string pngHeaderClaiming(uint32_t width, uint32_t height) {
    std::string bytes = testsupport::encodePng(Pixels::filled(1, 1, 0, 0, 0, 255));
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return bytes;
}

// The JPEG with the width in its frame header changed.
std::string jpegClaimingWidth(std::string bytes, uint16_t width) {
    for (size_t i = 0; i + 9 < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) == 0xFF && (static_cast<unsigned char>(bytes[i + 1]) & 0xF0) == 0xC0 &&
            static_cast<unsigned char>(bytes[i + 1]) != 0xC4) {
            bytes[i + 7] = static_cast<char>(width >> 8);
            bytes[i + 8] = static_cast<char>(width & 0xFF);
            break;
        }
    return bytes;
}

class PictureReaders : public testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        clearCapturedLog();
    }
    void TearDown() override { setLogToStderr(true); }
};

}  // namespace

TEST_F(PictureReaders, ProgressiveGreyAndRestartMarkerJpegsDecodeToTheirPixelsWithinRounding) {
    const Pixels source = gradient(37, 29);
    for (JpegKind kind : {JpegKind::PROGRESSIVE, JpegKind::GREY, JpegKind::RESTART_MARKERS}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Image image;
        ASSERT_TRUE(decode(encodeJpeg(source, kind), &image));
        ASSERT_EQ(image.getWidth(), 37);
        ASSERT_EQ(image.getHeight(), 29);
        EXPECT_FALSE(image.hasAlpha());
        int worst = 0;
        for (size_t i = 0; i < source.rgba.size(); i += 4)
            for (size_t c = 0; c < 4; ++c) {
                const int expected = kind == JpegKind::GREY && c < 3 ? source.rgba[i] : source.rgba[i + c];
                worst = std::max(worst, std::abs(image.getData()[i + c] - expected));
            }
        EXPECT_LE(worst, 3);
    }
}

TEST_F(PictureReaders, CutShortOrCorruptJpegsFailWithALogLine) {
    const std::string whole = encodeJpeg(gradient(64, 48), JpegKind::PROGRESSIVE);
    std::string badCode = encodeJpeg(gradient(64, 48), JpegKind::RESTART_MARKERS);
    std::fill(badCode.end() - 200, badCode.end() - 2, '\xFF');
    for (const std::string& bytes : {whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 2), badCode}) {
        clearCapturedLog();
        Image image;
        EXPECT_FALSE(decode(bytes, &image, "cut.jpg"));
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_TRUE(capturedLogContains("cut.jpg"));
    }
}

TEST_F(PictureReaders, PicturesAtTheSizeLimitLoadAndOnePixelOverFailFromTheHeader) {
    const int side = codec::maxImageSide();
    Image image;
    EXPECT_TRUE(decode(testsupport::encodePng(Pixels::filled(side, 1, 1, 2, 3, 255)), &image));
    EXPECT_TRUE(decode(testsupport::encodePng(Pixels::filled(4096, 4096, 9, 9, 9, 255), testsupport::PngLayout::GREY),
                       &image));
    EXPECT_EQ(image.getDataLen(), size_t{4096} * 4096 * 4);
    const std::string jpegAtLimit = testsupport::encodeJpeg(Pixels::filled(side, 8, 200, 10, 10, 255));
    EXPECT_TRUE(decode(jpegAtLimit, &image));
    EXPECT_EQ(image.getWidth(), side);

    const struct {
        std::string bytes;
        const char* size;
    } over[] = {
        {pngHeaderClaiming(side + 1, 1), "x 1 pixels"},
        {pngHeaderClaiming(4097, 4096), "4097 x 4096"},
        {pngHeaderClaiming(16384, 16384), "16384 x 16384"},
        {jpegClaimingWidth(jpegAtLimit, static_cast<uint16_t>(side + 1)), "x 8 pixels"},
    };
    for (const auto& picture : over) {
        SCOPED_TRACE(picture.size);
        clearCapturedLog();
        Image refused;
        EXPECT_FALSE(decode(picture.bytes, &refused, "big.png"));
        EXPECT_TRUE(capturedLogContains("big.png is ")) << "refused for its size, not for being cut short";
        EXPECT_TRUE(capturedLogContains(picture.size));
    }
}

TEST_F(PictureReaders, APngTooShortForTheRowsItClaimsFailsBeforeAllocatingThem) {
    Image image;
    EXPECT_FALSE(decode(pngHeaderClaiming(4096, 4096), &image, "short.png"));
    EXPECT_TRUE(capturedLogContains("bytes cannot hold 4096 rows of 4096 pixels"));
}

TEST_F(PictureReaders, RegressionPicturesAreRefusedWithALogLineNamingTheFile) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELLAMOOR_FUZZ_REGRESSIONS_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("jpeg-", 0) != 0 && name.rfind("png-", 0) != 0) continue;
        SCOPED_TRACE(name);
        clearCapturedLog();
        Image image;
        EXPECT_FALSE(image.initWithImageFile(entry.path().string()));
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_TRUE(capturedLogContains(name));
        ++files;
    }
    EXPECT_EQ(files, 6);
}
