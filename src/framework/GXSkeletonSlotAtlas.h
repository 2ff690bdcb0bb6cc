#pragma once
#include <string>

/// Region and attachment name of a slot picture shown from a whole texture.
inline constexpr const char* kGXSlotAttachmentName = "gxattachment";

/// The atlas text that shows a whole texture as the one region "gxattachment": page `textureFile` in the pixel
/// format name, size and original size w x h printed as %f; with `flipY` the original height and the offset
/// are negated, which shows the picture upside down in the same rectangle. Built whole, whatever the length of
/// the names.
std::string gxSlotTextureAtlasText(const std::string& textureFile, const std::string& pixelFormat, float width,
                                   float height, bool flipY);
