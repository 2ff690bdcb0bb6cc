#pragma once
// Where the photo album's stand-ins put the book, its frames and sticker areas, how large its pictures are
// and how long its skeletons play, for the album's tests.

#include <optional>
#include <string>

#include "ArtWriter.h"
#include "support/LayoutWriter.h"

namespace placeholderart::album {

/// The book layer's bottom-left corner in the design; its pages lie at the layer's origin, so that a page's
/// space is not the world's.
constexpr double kBookX = 160;
constexpr double kBookY = 60;
/// Every book page's size.
constexpr double kPageWidth = 820;
constexpr double kPageHeight = 620;
/// Every page's sticker area "pasterlayer" in its page: a strip along the page's foot, below the frames.
constexpr double kStickerAreaX = 40;
constexpr double kStickerAreaY = 20;
constexpr double kStickerAreaWidth = 740;
constexpr double kStickerAreaHeight = 140;

struct Place {
    double x, y;
};
/// The centres of frames "save001".."save004" in their page: two rows of two.
constexpr Place kFramePlaces[] = {{221, 470}, {599, 470}, {221, 270}, {599, 270}};
/// The frames' layout scale, which the code's fill of its photo box keeps.
constexpr double kFrameLayoutScale = 0.35;
/// The frames' own picture: the size of the box the code fills with a photo.
constexpr int kPhotoBoxWidth = 554;
constexpr int kPhotoBoxHeight = 419;

struct Size {
    int width, height;
};
/// The sample pictures of slots 0 and 1: the first smaller than the box, the second its size.
constexpr Size kSampleSizes[] = {{277, 200}, {554, 419}};

/// Seconds of the book skeleton's "aniOpen" (the opening) and "aniIdle" (a page turn).
constexpr float kOpenSeconds = 1.0f;
constexpr float kTurnSeconds = 0.5f;

/// The album layout "game/json/p004_album.json"; `without` names an object left out of it ("book_layer", a
/// tab "page%03d", or of every page its "pasterlayer" or a frame "save%03d"); on the page's background when
/// given.
testsupport::LayoutObject albumLayout(const std::string& without = "", std::optional<Rgb> background = std::nullopt);

}  // namespace placeholderart::album
