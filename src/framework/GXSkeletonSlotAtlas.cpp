/*
 * Formats the text of a one-page, one-region atlas, expressing the flip purely through signs in
 * the orig and offset lines.
 */
#include "framework/GXSkeletonSlotAtlas.h"

std::string gxSlotTextureAtlasText(const std::string& textureFile, const std::string& pixelFormat, float width,
                                   float height, bool flipY) {
    // std::to_string prints a float as %f does: 64 becomes "64.000000".
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    // For 128 x 64 flipped, orig reads "128.000000, -64.000000" and offset "0, -64.000000", while
    // size keeps the positive height.
    const std::string negatedH = std::to_string(-height);
    return "\n" + textureFile + "\n" +
           "format: " + pixelFormat + "\n" +
           "filter: Linear,Linear\n"
           "repeat: none\n" +
           kGXSlotAttachmentName + "\n" +
           "  rotate: false\n"
           "  xy: 0, 0\n"
           "  size: " + w + ", " + h + "\n" +
           "  orig: " + w + ", " + (flipY ? negatedH : h) + "\n" +
           "  offset: 0, " + (flipY ? negatedH : std::string("0")) + "\n" +
           "  index: -1\n";
}
