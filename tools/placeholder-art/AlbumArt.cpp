// The photo album: the tutorial panel, the book's opening and page-turn skeletons, three book pages with four
// photo frames and a sticker area each, the tabs, the two sample pictures, the page turn's particle, the photo
// view and the pinch hint shown after a sticker was added.

#include <cstdio>

#include "PlaceholderArt.h"
#include "pages/P004.h"
#include "ui/HVTipHelper.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

const std::string kFolder = "game/03_minigames/p004/";
constexpr const char* kBookSkeleton = "game/skeleton/p004/book";
/// The book pages' place and size in the design; the tabs stand at its right edge.
constexpr double kPageX = 180, kPageY = 60, kPageWidth = 960, kPageHeight = 620;
/// The frames fill the code's photo box of 554 x 419 at this layout scale.
constexpr double kFrameScale = 0.35;

std::string numbered(const char* pattern, int number) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

LayoutObject bookSkeleton(const std::string& name) {
    return LayoutObject("TRSpineObjectData", name)
        .file("JsonFile", std::string(kBookSkeleton) + ".json")
        .position(kPageX + kPageWidth / 2, kPageY);
}

/// A book page: two rows of two frames, the sticker area covering the page.
LayoutObject bookPage(int page) {
    LayoutObject layer = panel(numbered("layer_book_%02d", page)).size(kPageWidth, kPageHeight).position(kPageX, kPageY);
    layer.child(panel("pasterlayer").size(kPageWidth, kPageHeight));
    const double columns[] = {kPageWidth * 0.27, kPageWidth * 0.73};
    const double rows[] = {kPageHeight * 0.72, kPageHeight * 0.3};
    for (int frame = 0; frame < P004::kFramesPerPage; ++frame)
        layer.child(centredSprite(numbered("save%03d", frame + 1), kFolder + "photo.png")
                        .position(columns[frame % 2], rows[frame / 2])
                        .scaleXY("Scale", kFrameScale, kFrameScale));
    return layer;
}

/// The view of a tapped photo: the photo's area, its close button and the actions with their captions.
void writePhotoView(const ArtWriter& art) {
    LayoutObject root = panel("root").size(800, 600);
    root.child(panel("pic").size(600, 420).position(100, 140))
        .child(centredSprite("close", kFolder + "close.png").position(760, 560))
        .child(centredSprite("show", kFolder + "show.png")
                   .position(250, 70)
                   .child(testsupport::text("showtxt", "show").position(60, 30).anchor(0.5, 0.5)))
        .child(centredSprite("share", kFolder + "share.png")
                   .position(400, 70)
                   .child(testsupport::text("sharetxt", "share").position(60, 30).anchor(0.5, 0.5)))
        .child(centredSprite("gamealbum", kFolder + "gamealbum.png").position(550, 70));
    art.layout("game/json/p004_takepic.json", root);
    art.buttonPicture(kFolder + "close.png", 70, 70);
    for (const char* button : {"show", "share", "gamealbum"}) art.buttonPicture(kFolder + button + ".png", 120, 60);
}

}  // namespace

void writeAlbumArt(const ArtWriter& art) {
    LayoutObject root = panel("root").size(1363, 768);
    root.child(panel("Panel_3")
                   .size(1363, 768)
                   .child(panel("mirra").position(300, 120).child(centredSprite("mirraIcon", kFolder + "techicon.png"))));
    for (int page = 1; page <= P004::kPageCount; ++page) root.child(bookSkeleton(numbered("spine_fanshu%02d", page)));
    root.child(bookSkeleton("spine_open"));
    LayoutObject book = panel("book_layer").size(1363, 768);
    for (int page = 1; page <= P004::kPageCount; ++page) book.child(bookPage(page));
    root.child(book);
    for (int page = 1; page <= P004::kPageCount; ++page)
        root.child(centredSprite(numbered("page%03d", page), kFolder + numbered("page%03d.png", page))
                       .position(kPageX + kPageWidth + 30, kPageY + kPageHeight - 100 * page));
    root.child(panel("book003").position(kPageX + kPageWidth / 2, kPageY + kPageHeight / 2));
    art.layout(P004::kLayoutFile, root);

    art.skeleton(kBookSkeleton, {{"aniOpen", 1.0f}, {"aniIdle", 0.5f}}, 800, 500, {"book001"});
    art.picture(kFolder + "photo.png", 554, 419);
    art.picture(kFolder + "techicon.png", 96, 96);
    for (int page = 1; page <= P004::kPageCount; ++page)
        art.buttonPicture(kFolder + numbered("page%03d.png", page), 70, 90);
    for (int sample = 1; sample <= 2; ++sample) art.picture(kFolder + numbered("%03d.png", sample), 554, 419);
    art.particle("particles/book.plist");
    art.skeleton(HVTipHelper::kPinchSkeleton, {{HVTipHelper::kPinchAnimation, 1.0f}}, 80, 120);
    writePhotoView(art);
}

}  // namespace placeholderart
