// Readers that end in pictures: PNG and JPEG, bitmap fonts, particle lists (with embedded pictures) and
// sprite sheets.
#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/labels/BMFont.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "support/ImageFixtures.h"

namespace fuzz {
namespace {

// A page the inputs may name, written once.
const std::string& fontFolder() {
    // The lambda runs on the first call only, so the page is written before any font is read and
    // later inputs reuse it.
    static const std::string folder = [] {
        app().writeAsset("fonts/page.png", testsupport::encodePng(testsupport::Pixels::filled(16, 16, 255, 255, 255, 255)));
        return std::string("fonts/");
    }();
    return folder;
}

}  // namespace

void picture(const uint8_t* data, size_t size) {
    auto* image = new engine::Image();
    // The result is ignored because rejecting the input is a normal outcome; the reference from
    // new is given back either way.
    image->initWithImageData(data, size, "fuzz input");
    image->release();
}

void bitmapFont(const uint8_t* data, size_t size) {
    const std::string file = fontFolder() + "input.fnt";
    writeInput(file, data, size);
    // The file name is the same for each input, so entries cached for the previous one must go
    // before the font is read.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    if (engine::BMFont* font = engine::BMFont::get(file)) {
        // These lookups run whether or not the font defines the characters, so missing glyphs are
        // exercised too.
        for (char32_t code : {U'A', U'a', U' '}) (void)font->getChar(code);
        (void)font->kerning(U'A', U'V');
    }
    engine::BMFont::purgeUnused();
}

void particleList(const uint8_t* data, size_t size) {
    const std::string file = "particles/input.plist";
    writeInput(file, data, size);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    engine::TextureCache::getInstance()->removeAllTextures();
    // Three steps of 0.25 s move the system through 0.75 s; a list that yields no system is
    // skipped.
    if (engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(file))
        for (int i = 0; i < 3; ++i) system->update(0.25f);
}

void spriteSheet(const uint8_t* data, size_t size) {
    // Built on the first call and shared by later inputs, so only the sheet's dictionary changes
    // between runs.
    static engine::Texture2D* texture = [] {
        (void)app();  // the GL context
        auto* image = new engine::Image();
        const testsupport::Pixels pixels = testsupport::Pixels::filled(64, 64, 0, 128, 255, 255);
        image->initWithRawData(pixels.rgba.data(), pixels.rgba.size(), 64, 64, 8);
        engine::Texture2D* made = engine::TextureCache::getInstance()->addImage(image, "fuzz-sheet-page");
        // The static pointer needs a reference of its own: particleList empties the same texture
        // cache, which could otherwise leave it dangling.
        made->retain();
        image->release();
        return made;
    }();
    const engine::ValueMap sheet =
        engine::FileUtils::getInstance()->getValueMapFromData(reinterpret_cast<const char*>(data), size);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithDictionary(sheet, texture);
    const engine::Value& listed = sheet.at("frames");
    // The names come from the input itself, so a listed frame is asked for even if the cache did
    // not take it.
    for (const auto& entry : listed.asValueMap()) (void)frames->getSpriteFrameByName(entry.first);
    // The frame cache is a singleton, so frames left in it would leak into the next input's
    // lookups.
    frames->removeSpriteFrames();
}

}  // namespace fuzz
