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

// GREY_64_SCANS and GREY_65_SCANS are progressive grey pictures of that many scans: the DC coefficient
// (in one scan, or a first and a refining one), then each AC coefficient in a scan of its own. The ink kinds
// take the pixels' four channels as cyan, magenta, yellow and black ink; INK_PLAIN stores them as CMYK without
// the Adobe marker, INK_ADOBE inverted (255 is no ink) with the marker, as the programs that write CMYK do, and
// INK_YCCK likewise through the marker's YCCK transform.
enum class JpegKind { PROGRESSIVE, GREY, RESTART_MARKERS, GREY_64_SCANS, GREY_65_SCANS, INK_PLAIN, INK_ADOBE, INK_YCCK };

bool isGrey(JpegKind kind) {
    return kind == JpegKind::GREY || kind == JpegKind::GREY_64_SCANS || kind == JpegKind::GREY_65_SCANS;
}

bool isInk(JpegKind kind) { return kind == JpegKind::INK_PLAIN || kind == JpegKind::INK_ADOBE || kind == JpegKind::INK_YCCK; }

// The scan script of GREY_64_SCANS or GREY_65_SCANS.
std::vector<jpeg_scan_info> greyScans(bool refinedDc) {
    // Both scripts end in the same 63 AC scans. With one DC scan that makes 1 + 63 = 64 scans, and
    // with a refined DC 2 + 63 = 65.
    std::vector<jpeg_scan_info> scans;
    // Each scan carries the single grey component. first and last bound its band of coefficients;
    // high and low are the bit positions of successive approximation, so 0 and 0 sends the values
    // whole.
    const auto add = [&scans](int first, int last, int high, int low) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = 1;
        scan.component_index[0] = 0;
        scan.Ss = first;
        scan.Se = last;
        scan.Ah = high;
        scan.Al = low;
        scans.push_back(scan);
    };
    // With refinedDc the first scan leaves out the lowest bit of the DC values (low 1), and the
    // next one, high 1 and low 0, sends just that bit. The picture is the same and only the scan
    // count grows.
    add(0, 0, 0, refinedDc ? 1 : 0);
    if (refinedDc) add(0, 0, 1, 0);
    for (int k = 1; k < 64; ++k) add(k, k, 0, 0);
    return scans;
}

// libjpeg's encoder at full quality without chroma subsampling, so that decoding gives the pixels back
// within rounding. Grey stores the red channel.
std::string encodeJpeg(const Pixels& pixels, JpegKind kind) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null pointer, libjpeg allocates the buffer itself and enlarges it as needed. The
    // caller owns it and frees it with free().
    jpeg_mem_dest(&info, &bytes, &size);
    const bool grey = isGrey(kind);
    const bool ink = isInk(kind);
    info.image_width = static_cast<JDIMENSION>(pixels.width);
    info.image_height = static_cast<JDIMENSION>(pixels.height);
    info.input_components = grey ? 1 : 4;
    // JCS_EXT_RGBA is a libjpeg-turbo extension that reads four bytes a pixel and ignores the
    // fourth, so colour and ink rows can share one layout.
    info.in_color_space = grey ? JCS_GRAYSCALE : ink ? JCS_CMYK : JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so it must be set before this call. They also
    // overwrite earlier settings, so each adjustment for a kind comes after it.
    jpeg_set_defaults(&info);
    // For CMYK input the defaults turn the Adobe marker on; INK_PLAIN has to switch it off again.
    if (kind == JpegKind::INK_PLAIN) info.write_Adobe_marker = FALSE;
    if (kind == JpegKind::INK_YCCK) jpeg_set_colorspace(&info, JCS_YCCK);
    // Quality 100 brings every quantization step down to 1, which leaves little more than rounding
    // error for the tests to tolerate.
    jpeg_set_quality(&info, 100, TRUE);
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    // The script is built from the component count and colour space, so both must be final by now.
    if (kind == JpegKind::PROGRESSIVE) jpeg_simple_progression(&info);
    // An interval of 1 puts a restart marker after each MCU, which is one 8 x 8 block per
    // component since nothing is subsampled.
    if (kind == JpegKind::RESTART_MARKERS) info.restart_interval = 1;
    // Declared outside the branch because info.scan_info points into this vector, and the encoder
    // still reads it until jpeg_finish_compress.
    const std::vector<jpeg_scan_info> scans = greyScans(kind == JpegKind::GREY_65_SCANS);
    if (kind == JpegKind::GREY_64_SCANS || kind == JpegKind::GREY_65_SCANS) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    // The row has room for four bytes a pixel in all kinds; a grey picture uses only its first
    // width bytes.
    std::vector<unsigned char> row(static_cast<size_t>(pixels.width) * 4);
    while (info.next_scanline < info.image_height) {
        const unsigned char* source = pixels.rgba.data() + static_cast<size_t>(info.next_scanline) * pixels.width * 4;
        const bool inverted = ink && kind != JpegKind::INK_PLAIN;
        for (size_t i = 0; i < row.size(); ++i) row[i] = inverted ? static_cast<unsigned char>(255 - source[i]) : source[i];
        // The red values are taken from source and not from row, so packing them to one byte a
        // pixel overwrites nothing that is still needed.
        if (grey)
            for (int x = 0; x < pixels.width; ++x) row[static_cast<size_t>(x)] = source[x * 4];
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    // bytes and size get their final values only here, so the string must be built after this
    // call. Destroying the compressor does not free the buffer.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<char*>(bytes), size);
    std::free(bytes);
    return file;
}

// A smooth picture of all three channels.
Pixels gradient(int width, int height) {
    // No channel wraps at the sizes used. For 64 x 48, red ends at 63 * 255 / 64 = 251, and blue
    // runs from 128 - 11 = 117 to 128 + 15 = 143.
    Pixels pixels = Pixels::filled(width, height, 0, 0, 0, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.set(x, y, static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height),
                       static_cast<uint8_t>(128 + (x - y) / 4), 255);
    return pixels;
}

// The source name is what a failing decode puts in the log, so tests that look for a log line pass
// a name of their own.
bool decode(const std::string& bytes, Image* image, const std::string& source = "picture") {
    return image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), source);
}

// A PNG claiming the size, with the picture data of one pixel.
std::string pngHeaderClaiming(uint32_t width, uint32_t height) {
    std::string bytes = testsupport::encodePng(Pixels::filled(1, 1, 0, 0, 0, 255));
    // IHDR is the first chunk of a PNG: width is at byte 16 and height at byte 20, both
    // big-endian. A width of 4097 is written as 00 00 10 01.
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The chunk's CRC covers its 4 type bytes and 13 data bytes, from byte 12 on, and is stored at
    // byte 29. Without the new value a reader could reject the header for its checksum and never
    // look at the size.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return bytes;
}

// The JPEG with the width in its frame header changed.
std::string jpegClaimingWidth(std::string bytes, uint16_t width) {
    // Looks for the first frame header marker, FF C0 to FF CF, passing over C4, which is a Huffman
    // table. Two length bytes, the precision and the height follow the marker, so the width starts
    // at i + 7. If no marker matches, the bytes come back unchanged.
    for (size_t i = 0; i + 9 < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) == 0xFF && (static_cast<unsigned char>(bytes[i + 1]) & 0xF0) == 0xC0 &&
            static_cast<unsigned char>(bytes[i + 1]) != 0xC4) {
            bytes[i + 7] = static_cast<char>(width >> 8);
            bytes[i + 8] = static_cast<char>(width & 0xFF);
            break;
        }
    return bytes;
}

// Keeps expected error lines off stderr and empties the captured log before each test, so that a
// match can come only from that test.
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
    // Neither side is a multiple of 8 (37 = 4 * 8 + 5, 29 = 3 * 8 + 5), so the partly used blocks
    // at the right and bottom edges are decoded too.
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
                // A grey JPEG holds only red, so red is expected in all three colour channels;
                // alpha is compared with its own value.
                const int expected = kind == JpegKind::GREY && c < 3 ? source.rgba[i] : source.rgba[i + c];
                worst = std::max(worst, std::abs(image.getData()[i + c] - expected));
            }
        EXPECT_LE(worst, 3);
    }
}

TEST_F(PictureReaders, CutShortOrCorruptJpegsFailWithALogLine) {
    const std::string whole = encodeJpeg(gradient(64, 48), JpegKind::PROGRESSIVE);
    std::string badCode = encodeJpeg(gradient(64, 48), JpegKind::RESTART_MARKERS);
    // Overwrites compressed data near the end but leaves the last two bytes, the end marker, in
    // place. This input is therefore complete in length and wrong only inside.
    std::fill(badCode.end() - 200, badCode.end() - 2, '\xFF');
    // The second input lacks nothing but the two-byte end marker, the smallest cut that must still
    // fail.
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
    // The file is grey, yet the decoded picture takes four bytes a pixel.
    EXPECT_EQ(image.getDataLen(), size_t{4096} * 4096 * 4);
    const std::string jpegAtLimit = testsupport::encodeJpeg(Pixels::filled(side, 8, 200, 10, 10, 255));
    EXPECT_TRUE(decode(jpegAtLimit, &image));
    EXPECT_EQ(image.getWidth(), side);

    // size holds the part of the log message that can be written as a literal; the limit itself
    // comes from codec::maxImageSide(). 4097 x 4096 is one column more than the picture accepted
    // above.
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
    // 4096 x 4096 is within the size limit, so the refusal has to come from comparing the data
    // length with the claimed rows.
    EXPECT_FALSE(decode(pngHeaderClaiming(4096, 4096), &image, "short.png"));
    EXPECT_TRUE(capturedLogContains("bytes cannot hold 4096 rows of 4096 pixels"));
}

TEST_F(PictureReaders, RegressionPicturesAreRefusedWithALogLineNamingTheFile) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELLAMOOR_FUZZ_REGRESSIONS_DIR)) {
        const std::string name = entry.path().filename().string();
        const bool picture = name.rfind("jpeg-", 0) == 0 || name.rfind("png-", 0) == 0;
        // The CMYK picture decodes (below).
        if (!picture || name.rfind("jpeg-cmyk-", 0) == 0) continue;
        SCOPED_TRACE(name);
        clearCapturedLog();
        Image image;
        EXPECT_FALSE(image.initWithImageFile(entry.path().string()));
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_TRUE(capturedLogContains(name));
        ++files;
    }
    // The exact count stops the test from passing on an empty or wrong folder. It has to change
    // whenever a picture with one of these prefixes is added or removed.
    EXPECT_EQ(files, 8);
}

TEST_F(PictureReaders, JpegsOfMoreThan64ScansAreRefusedFromTheirScanCountBeforeDecoding) {
    const Pixels source = gradient(24, 16);
    Image image;
    // Exactly 64 scans must still decode; the same pixels with the DC split in two make 65 and are
    // refused.
    EXPECT_TRUE(decode(encodeJpeg(source, JpegKind::GREY_64_SCANS), &image));
    EXPECT_EQ(image.getWidth(), 24);
    clearCapturedLog();
    EXPECT_FALSE(decode(encodeJpeg(source, JpegKind::GREY_65_SCANS), &image, "scans.jpg"));
    EXPECT_TRUE(capturedLogContains("scans.jpg is a JPEG of 65 scans; at most 64 are decoded"));

    // 883 scans over 4096 x 4096 pixels: seconds of work and a 32 MB coefficient buffer if it were decoded.
    const std::string manyScans = std::string(VELLAMOOR_FUZZ_REGRESSIONS_DIR) + "jpeg-progressive-883-scans-4096x4096-64KB.jpg";
    clearCapturedLog();
    EXPECT_FALSE(image.initWithImageFile(manyScans));
    EXPECT_TRUE(capturedLogContains("64KB.jpg is a JPEG of 883 scans"));
}

TEST_F(PictureReaders, CmykJpegsDecodeToTheColoursOfTheirInk) {
    // Four patches of ink (cyan, magenta, yellow, black); RGB is 255 x (1 - ink) x (1 - black).
    const uint8_t inks[][4] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {40, 200, 90, 30}, {0, 128, 255, 200}};
    // Each patch is 8 x 8, exactly one JPEG block, so no block contains an edge between two inks
    // that would blur its colours.
    Pixels ink = Pixels::filled(32, 8, 0, 0, 0, 0);
    for (int p = 0; p < 4; ++p) ink.fill(p * 8, 0, 8, 8, inks[p][0], inks[p][1], inks[p][2], inks[p][3]);
    for (JpegKind kind : {JpegKind::INK_PLAIN, JpegKind::INK_ADOBE, JpegKind::INK_YCCK}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Image image;
        ASSERT_TRUE(decode(encodeJpeg(ink, kind), &image));
        int worst = 0;
        for (int i = 0; i < 32 * 8; ++i) {
            // Column over patch width: i = 45 is column 13 of the second row, so patch 1.
            const uint8_t* patch = inks[i % 32 / 8];
            for (int c = 0; c < 3; ++c) {
                // The third patch, {40, 200, 90, 30}, gives 215 * 225 / 255 = 189, 55 * 225 / 255
                // = 48 and 165 * 225 / 255 = 145.
                const int expected = (255 - patch[c]) * (255 - patch[3]) / 255;
                worst = std::max(worst, std::abs(image.getData()[i * 4 + c] - expected));
            }
            ASSERT_EQ(image.getData()[i * 4 + 3], 255);
        }
        EXPECT_LE(worst, 2);
    }

    // A picture from another program, inverted Adobe CMYK; an independent decoder gives (206, 46, 189).
    Image image;
    // The file name is appended directly, so the directory macro has to end with a separator.
    ASSERT_TRUE(image.initWithImageFile(std::string(VELLAMOOR_FUZZ_REGRESSIONS_DIR) + "jpeg-cmyk-16x8-refused.jpg"));
    ASSERT_EQ(image.getWidth(), 16);
    ASSERT_EQ(image.getHeight(), 8);
    const int independent[3] = {206, 46, 189};
    int worst = 0;
    // The picture is one flat colour, so every pixel is held against the same three values.
    for (size_t i = 0; i < image.getDataLen(); i += 4)
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(image.getData()[i + c] - independent[c]));
    EXPECT_LE(worst, 2);
}
