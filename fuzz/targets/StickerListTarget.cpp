// The album's saved sticker list as it lies in the writable folder: restored into a sticker layer, written
// back and restored again. Whatever the first restore took, the second takes whole.
#include <cstdlib>
#include <fstream>

#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "app/Common.h"
#include "pages/DecorationLayer.h"
#include "support/ImageFixtures.h"

namespace fuzz {

namespace {

constexpr const char* kListFile = "P004Album_Paster1.plist";

/// A layer over the whole visible area with its origin at the world's, a second category allowed.
DecorationLayer* newLayer() {
    const engine::Size visible = Common::getVisibleSize();
    DecorationLayer* layer = DecorationLayer::create(visible, true, true);
    layer->setPosition(visible.width / 2, visible.height / 2);
    layer->setMaxDecorations(3, "other");
    layer->setFileName(kListFile);
    return layer;
}

}  // namespace

void stickerList(const uint8_t* data, size_t size) {
    static const bool stickerWritten = [] {
        app().writeAsset("stickers/star.png",
                         testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 200, 0, 255)));
        return true;
    }();
    (void)stickerWritten;
    std::ofstream(app().writablePath() + kListFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    DecorationLayer* first = newLayer();
    first->addDecosFromFile();
    const int restored = first->getDecorationsCount(nullptr);
    if (first->getDecorationsCount("common_category") > 100 || first->getDecorationsCount("other") > 3) std::abort();
    first->saveToFile();

    DecorationLayer* second = newLayer();
    second->addDecosFromFile();
    if (second->getDecorationsCount(nullptr) != restored) std::abort();
}

}  // namespace fuzz
