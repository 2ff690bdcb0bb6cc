// The photo album: the tutorial panel, the book's opening and page-turn skeletons, three book pages with four
// photo frames and a sticker area each, the tabs, the two sample pictures, the page turn's particle, the photo
// view and the pinch hint shown after a sticker was added.

#include "AlbumArt.h"

#include <cstdio>

#include "PlaceholderArt.h"
#include "pages/P004.h"
#include "ui/HVTipHelper.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

using namespace album;

const std::string kFolder = "game/03_minigames/p004/";
constexpr const char* kBookSkeleton = "game/skeleton/p004/book";

std::string numbered(const char* pattern, int number) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

LayoutObject bookSkeleton(const std::string& name) {
    return LayoutObject("TRSpineObjectData", name)
        .file("JsonFile", std::string(kBookSkeleton) + ".json")
        .position(kBookX + kPageWidth / 2, kBookY);
}

/// A book page: the sticker strip at its foot, two rows of two frames above it.
LayoutObject bookPage(int page, const std::string& without) {
    LayoutObject layer = panel(numbered("layer_book_%02d", page)).size(kPageWidth, kPageHeight);
    if (without != "pasterlayer")
        layer.child(panel("pasterlayer")
                        .size(kStickerAreaWidth, kStickerAreaHeight)
                        .position(kStickerAreaX, kStickerAreaY));
    for (int frame = 0; frame < P004::kFramesPerPage; ++frame) {
        const std::string name = numbered("save%03d", frame + 1);
        if (name == without) continue;
        layer.child(centredSprite(name, kFolder + "photo.png")
                        .position(kFramePlaces[frame].x, kFramePlaces[frame].y)
                        .scaleXY("Scale", kFrameLayoutScale, kFrameLayoutScale));
    }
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

LayoutObject album::albumLayout(const std::string& without, std::optional<Rgb> background) {
    LayoutObject root = panel("root").size(1363, 768);
    if (background) root.child(pageBackground(*background));
    root.child(tutorialPanel("Panel_3", 300, kFolder + "techicon.png"));
    for (int page = 1; page <= P004::kPageCount; ++page) root.child(bookSkeleton(numbered("spine_fanshu%02d", page)));
    root.child(bookSkeleton("spine_open"));
    LayoutObject book = panel("book_layer").size(kPageWidth, kPageHeight).position(kBookX, kBookY);
    for (int page = 1; page <= P004::kPageCount; ++page) book.child(bookPage(page, without));
    if (without != "book_layer") root.child(book);
    // The tabs stand beside the book's right edge, clear of the sticker picker docked at the screen's.
    for (int page = 1; page <= P004::kPageCount; ++page) {
        const std::string name = numbered("page%03d", page);
        if (name == without) continue;
        root.child(centredSprite(name, kFolder + name + ".png")
                       .position(kBookX + kPageWidth + 30, kBookY + kPageHeight - 100 * page));
    }
    root.child(panel("book003").position(kBookX + kPageWidth / 2, kBookY + kPageHeight / 2));
    return root;
}

void writeAlbumArt(const ArtWriter& art) {
    art.layout(P004::kLayoutFile, album::albumLayout("", art.colour()));
    art.skeleton(kBookSkeleton, {{"aniOpen", kOpenSeconds}, {"aniIdle", kTurnSeconds}}, 800, 500, {"book001"});
    art.picture(kFolder + "photo.png", kPhotoBoxWidth, kPhotoBoxHeight);
    art.picture(kFolder + "techicon.png", 96, 96);
    for (int page = 1; page <= P004::kPageCount; ++page)
        art.buttonPicture(kFolder + numbered("page%03d.png", page), 70, 90);
    for (int sample = 1; sample <= 2; ++sample)
        art.picture(kFolder + numbered("%03d.png", sample), kSampleSizes[sample - 1].width,
                    kSampleSizes[sample - 1].height);
    art.particle("particles/book.plist");
    art.skeleton(HVTipHelper::kPinchSkeleton, {{HVTipHelper::kPinchAnimation, 1.0f}}, 80, 120);
    writePhotoView(art);
}

}  // namespace placeholderart
