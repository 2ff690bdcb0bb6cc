/*
 * Turns a string into coloured, textured quads and queues them for the renderer. Changes to the
 * font go through `updateFont`, which picks the atlases or bitmap font, shader and blending and
 * then calls `updateContent`; changes to text or layout call `updateContent` directly. That step
 * measures the code points, has them laid out and sorts the quads into passes, one for each pair
 * of role and texture page. Colours are written into the finished vertices separately, so a colour
 * change needs no new layout. `draw` then issues one command per pass.
 */
#include "engine/nodes/labels/Label.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/labels/BMFont.h"
#include "engine/nodes/labels/FontAtlas.h"
#include "engine/nodes/labels/FontFace.h"
#include "engine/nodes/VertexHelpers.h"
#include "engine/render/GLProgramState.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

/// The CJK-capable font the system font stands on (Debian's fonts-wqy-microhei).
constexpr const char* kBundledSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// One command draws at most this many vertices (16-bit indices).
constexpr size_t kMaxPassVertices = 65536;

/// The full path of an existing file of the name, or "".
std::string existingFile(const std::string& name) {
    // An empty name is answered here, without asking the search paths.
    if (name.empty()) return "";
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(name);
    return !fullPath.empty() && files->isFileExist(fullPath) ? fullPath : "";
}

std::unordered_set<std::string>& loggedMissingFonts() {
    static std::unordered_set<std::string> logged;
    return logged;
}

void logMissingFontOnce(const std::string& name) {
    // `insert` reports whether the name is new. `updateFont` runs on many changes, so without the
    // set one missing file would fill the log. The key is the name as given, not a full path.
    if (loggedMissingFonts().insert(name).second) log("label: font file %s not found", name.c_str());
}

// Rounds to the nearest pixel, halves upward, and never below 1: 12.5 gives 13 and 0.3 gives 1.
int pixelSizeOf(float points) { return std::max(1, static_cast<int>(std::lround(points))); }

// Multiplies two channels as fractions of 255, rounding down: 200 and 128 give 100, and a factor
// of 255 leaves the value as it is. The product is computed as int, so it cannot overflow.
uint8_t scaled(uint8_t value, uint8_t factor) { return static_cast<uint8_t>(value * factor / 255); }

}  // namespace

Label* Label::create() { return createAutoreleased<Label>(); }

// The text comes last on purpose: while it is empty, the dimension, alignment and font steps lay
// out nothing, and glyphs are fetched only from the final font.
Label* Label::create(const std::string& text, const Size& dimensions, TextHAlignment hAlignment,
                     TextVAlignment vAlignment, const std::function<void(Label*)>& setFont) {
    Label* label = create();
    if (!label) return nullptr;
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    setFont(label);
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return create(text, dimensions, hAlignment, vAlignment,
                  [&](Label* label) { label->setTTFConfig(TTFConfig(fontFile, fontSize)); });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    // Sets both fields directly so that the font is opened once; the two setters would each run
    // `updateFont`. The kind is already SYSTEM on a new label.
    return create(text, dimensions, hAlignment, vAlignment, [&](Label* label) {
        label->systemFontName_ = font;
        label->systemFontSize_ = fontSize;
        label->updateFont();
    });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth, const Vec2& imageOffset) {
    // A negative line width counts as 0, no wrapping. If the bitmap font cannot be read, the label
    // keeps the system font that `init` gave it.
    return create(text, Size(static_cast<float>(std::max(0, maxLineWidth)), 0.0f), hAlignment, TextVAlignment::TOP,
                  [&](Label* label) { label->setBMFontFilePath(fntFile, imageOffset); });
}

void Label::purgeUnusedFonts() {
    FontAtlas::purgeUnused();
    BMFont::purgeUnused();
}

void Label::resetFontsForTesting() {
    purgeUnusedFonts();
    FontFace::forgetFailures();
    loggedMissingFonts().clear();
}

Label::Label() = default;

Label::~Label() {
    assignRetained(fillAtlas_, static_cast<FontAtlas*>(nullptr));
    assignRetained(outlineAtlas_, static_cast<FontAtlas*>(nullptr));
    assignRetained(bmFont_, static_cast<BMFont*>(nullptr));
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Gives even an untouched label a font, a shader and a content size.
    updateFont();
    return true;
}

// ---- text and fonts ----

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateContent();
}

bool Label::setTTFConfig(const TTFConfig& config) {
    ttfConfig_ = config;
    ttfConfig_.distanceFieldEnabled = false;
    // The outline width lives in `ttfConfig_` for system fonts too, so it survives a switch
    // between the two kinds.
    ttfConfig_.outlineSize = std::max(0, config.outlineSize);
    if (config.fontFilePath.empty()) {
        kind_ = FontKind::SYSTEM;
        systemFontSize_ = config.fontSize;
    } else {
        kind_ = FontKind::TTF;
    }
    updateFont();
    // Only a TrueType request can report failure; the system kind returns true whatever
    // `updateFont` found.
    return kind_ == FontKind::SYSTEM || fillAtlas_;
}

void Label::setSystemFontName(const std::string& name) {
    if (name == systemFontName_) return;
    systemFontName_ = name;
    kind_ = FontKind::SYSTEM;
    updateFont();
}

void Label::setSystemFontSize(float size) {
    if (size == systemFontSize_) return;
    systemFontSize_ = size;
    kind_ = FontKind::SYSTEM;
    updateFont();
}

bool Label::setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset) {
    // Checked before any field is written, so a failure leaves the current font in place.
    if (!BMFont::get(fntFile)) return false;
    bmFontPath_ = fntFile;
    bmImageOffset_ = imageOffset;
    kind_ = FontKind::BMFONT;
    updateFont();
    return true;
}

// Releases the old fonts, opens those of the current kind and rebuilds the content. `passes_`
// holds plain texture pointers that the atlases and bitmap font keep alive, so `updateContent`
// must run before the next draw.
void Label::updateFont() {
    assignRetained(fillAtlas_, static_cast<FontAtlas*>(nullptr));
    assignRetained(outlineAtlas_, static_cast<FontAtlas*>(nullptr));
    assignRetained(bmFont_, static_cast<BMFont*>(nullptr));
    if (kind_ == FontKind::BMFONT) {
        assignRetained(bmFont_, BMFont::get(bmFontPath_));
        setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
    } else {
        std::string path;
        float size = systemFontSize_;
        if (kind_ == FontKind::TTF) {
            path = existingFile(ttfConfig_.fontFilePath);
            size = ttfConfig_.fontSize;
            if (path.empty()) logMissingFontOnce(ttfConfig_.fontFilePath);
        } else {
            // A system font name that is a font file is that font; any other name is the bundled one.
            path = existingFile(systemFontName_);
            // Existing is not enough: a file FreeType cannot open also falls back to the bundled
            // font.
            if (path.empty() || !FontAtlas::get(path, pixelSizeOf(size), 0)) path = kBundledSystemFont;
        }
        if (!path.empty()) {
            assignRetained(fillAtlas_, FontAtlas::get(path, pixelSizeOf(size), 0));
            // Uses the same path and pixel size as the fill, so both shapes fit the same pen
            // positions. Without a fill atlas there is nothing to outline.
            if (fillAtlas_ && ttfConfig_.outlineSize > 0)
                assignRetained(outlineAtlas_, FontAtlas::get(path, pixelSizeOf(size), ttfConfig_.outlineSize));
        }
        setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_LABEL_NORMAL));
    }
    // Must come before `updateContent`, which ends by refreshing the colours: `roleColor`
    // premultiplies them according to the flag set here.
    followFontBlend();
    updateContent();
}

// Page 0 decides for the whole bitmap font. Once `setBlendFunc` has been called, neither the blend
// function nor `opacityModifyRGB_` follows the font any more.
void Label::followFontBlend() {
    if (blendFuncSet_) return;
    const Texture2D* page = bmFont_ ? bmFont_->getPage(0) : nullptr;
    const bool premultipliedPage = page && page->hasPremultipliedAlpha();
    blendFunc_ = premultipliedPage ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    opacityModifyRGB_ = premultipliedPage;
}

// ---- layout ----

void Label::setTextColor(const Color4B& color) {
    textColor_ = color;
    refreshColors();
}

void Label::setDimensions(float width, float height) {
    // Negative sizes count as 0, which means the axis follows the text.
    const Size dimensions(std::max(0.0f, width), std::max(0.0f, height));
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == hAlignment_) return;
    hAlignment_ = alignment;
    updateContent();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == vAlignment_) return;
    vAlignment_ = alignment;
    updateContent();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
}

void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    const int outline = std::max(0, width);
    // With the width unchanged the glyph shapes stay valid, so new colours suffice. A new width
    // needs another atlas and therefore `updateFont`.
    if (outline == ttfConfig_.outlineSize) {
        refreshColors();
        return;
    }
    ttfConfig_.outlineSize = outline;
    updateFont();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    // Shadow quads exist only in the passes, so switching the shadow on or moving it means
    // rebuilding them.
    updateContent();
}

void Label::disableEffect() {
    shadowEnabled_ = false;
    // `updateFont` already rebuilds the content; without an outline to remove, only the shadow
    // quads have to go.
    if (ttfConfig_.outlineSize > 0) {
        ttfConfig_.outlineSize = 0;
        updateFont();
    } else {
        updateContent();
    }
}

// `codes`, `advances`, `glyphs`, `chars` and the layout's `shown` and `pens` share one index, the
// code point's position in the text. The glyph pointers are collected while further glyphs are
// still being rendered, so the atlas must not move a glyph it has handed out.
void Label::updateContent() {
    passes_.clear();
    const std::u32string codes = utf8ToCodePoints(text_);
    std::vector<float> advances(codes.size(), 0.0f);
    std::vector<const FontAtlas::Glyph*> glyphs(codes.size(), nullptr);
    std::vector<const BMFont::Char*> chars(codes.size(), nullptr);
    textlayout::Options options;
    options.dimensions = dimensions_;
    options.hAlignment = hAlignment_;
    options.vAlignment = vAlignment_;
    for (size_t i = 0; i < codes.size(); ++i) {
        // They keep their place in `codes` with a zero advance, so the layout still sees them.
        if (codes[i] < 0x20) continue;  // line breaks and other controls draw nothing
        if (bmFont_) {
            chars[i] = bmFont_->getChar(codes[i]);
            // Kerning is folded into the left character's advance: an advance of 10 with kerning
            // -1 moves the pen by 9. The last character has no partner and gets none.
            const float kerning = i + 1 < codes.size() ? bmFont_->kerning(codes[i], codes[i + 1]) : 0.0f;
            advances[i] = chars[i] ? chars[i]->xAdvance + kerning : 0.0f;
        } else if (fillAtlas_) {
            glyphs[i] = fillAtlas_->glyph(codes[i]);
            advances[i] = glyphs[i] ? glyphs[i]->advance : 0.0f;
        }
    }
    if (bmFont_) {
        options.metrics = {bmFont_->getLineHeight(), bmFont_->getBase()};
    } else if (fillAtlas_) {
        options.metrics = {fillAtlas_->getLineHeight(), fillAtlas_->getAscender()};
        // The outline reaches beyond the plain glyphs, so its width is handed to the layout as a
        // margin.
        options.margin = outlineAtlas_ ? static_cast<float>(outlineAtlas_->getOutline()) : 0.0f;
    }
    const textlayout::Result layout = textlayout::layout(codes, advances, options);

    const Vec2 shadow(shadowOffset_.width, shadowOffset_.height);
    for (size_t i = 0; i < codes.size(); ++i) {
        if (!layout.shown[i]) continue;
        const Vec2 pen = layout.pens[i];
        if (const BMFont::Char* ch = chars[i]) {
            // `yOffset` runs down from the top of the line while node coordinates run up, so the
            // bottom edge is pen + base - offset - height. With the pen at 0, base 26, offset 6
            // and height 20 it is 0, and the glyph stands on the baseline.
            const Rect box(pen.x + ch->xOffset, pen.y + bmFont_->getBase() - ch->yOffset - ch->rect.size.height,
                           ch->rect.size.width, ch->rect.size.height);
            // The image offset moves only the source rectangle on the page, not the place where
            // the glyph appears.
            const Rect pixels(ch->rect.origin + bmImageOffset_, ch->rect.size);
            Texture2D* page = bmFont_->getPage(ch->page);
            if (shadowEnabled_) addQuad(Role::SHADOW, page, Rect(box.origin + shadow, box.size), pixels);
            addQuad(Role::FILL, page, box, pixels);
            continue;
        }
        const FontAtlas::Glyph* fill = glyphs[i];
        if (!fill) continue;
        // `top` is measured up from the baseline: a top of 14 and a height of 18 put the bottom
        // edge 4 below the pen.
        auto boxOf = [&pen](const FontAtlas::Glyph* g) {
            return Rect(pen.x + g->left, pen.y + g->top - g->rect.size.height, g->rect.size.width, g->rect.size.height);
        };
        const FontAtlas::Glyph* outline = outlineAtlas_ ? outlineAtlas_->glyph(codes[i]) : nullptr;
        // The shadow copies the outermost shape, the stroked glyph when there is one. If the
        // outline atlas has no glyph for the code, the fill's own shape is used.
        const FontAtlas::Glyph* shape = outline ? outline : fill;
        if (shadowEnabled_ && shape->page >= 0) {
            const Rect box = boxOf(shape);
            addQuad(Role::SHADOW, (outline ? outlineAtlas_ : fillAtlas_)->getPage(shape->page),
                    Rect(box.origin + shadow, box.size), shape->rect);
        }
        if (outline && outline->page >= 0)
            addQuad(Role::OUTLINE, outlineAtlas_->getPage(outline->page), boxOf(outline), outline->rect);
        if (fill->page >= 0) addQuad(Role::FILL, fillAtlas_->getPage(fill->page), boxOf(fill), fill->rect);
    }
    // Passes were created glyph by glyph. With an outline spilling onto a second page the order
    // could be outline 1, fill 1, outline 2, and the last would cover text already drawn. Sorting
    // by role puts every fill on top.
    std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.role < b.role; });
    setContentSize(layout.contentSize);
    // The new vertices carry only a default colour until this call.
    refreshColors();
}

// Adds the quad to the pass of its role and texture, opening one if needed. `box` is the place in
// the node with y up, `pixels` the source on the page with y down.
void Label::addQuad(Role role, Texture2D* texture, const Rect& box, const Rect& pixels) {
    if (!texture) return;
    auto pass = std::find_if(passes_.begin(), passes_.end(),
                             [&](const Pass& p) { return p.role == role && p.texture == texture; });
    if (pass == passes_.end()) {
        passes_.push_back(Pass{role, texture, {}, {}});
        // `push_back` may move the vector's storage, so the iterator is taken afresh.
        pass = passes_.end() - 1;
    }
    // Indices are 16-bit, so a pass ends at 16384 quads; further ones for the same role and page
    // are not drawn. The last quad starts at 65532 and its highest index, 65535, still fits.
    if (pass->vertices.size() + 4 > kMaxPassVertices) return;
    const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
    // On a page 512 pixels wide, a rectangle from x 128 to 192 gives u 0.25 to 0.375.
    const float u0 = pixels.getMinX() / w, u1 = pixels.getMaxX() / w;
    const float v0 = pixels.getMinY() / h, v1 = pixels.getMaxY() / h;
    const float x0 = box.getMinX(), x1 = box.getMaxX(), y0 = box.getMinY(), y1 = box.getMaxY();
    const auto base = static_cast<unsigned short>(pass->vertices.size());
    // The corner order is top left, bottom left, top right, bottom right, and QUAD_INDICES relies
    // on it. The top edge takes `v0` because page rows run downward.
    pass->vertices.push_back({Vec3(x0, y1, 0), Color4B(), {u0, v0}});
    pass->vertices.push_back({Vec3(x0, y0, 0), Color4B(), {u0, v1}});
    pass->vertices.push_back({Vec3(x1, y1, 0), Color4B(), {u1, v0}});
    pass->vertices.push_back({Vec3(x1, y0, 0), Color4B(), {u1, v1}});
    for (unsigned short index : TrianglesCommand::QUAD_INDICES)
        pass->indices.push_back(static_cast<unsigned short>(base + index));
}

// ---- colour and drawing ----

Color4B Label::roleColor(Role role) const {
    Color4B color;
    switch (role) {
        case Role::SHADOW: color = Color4B(Color3B(shadowColor_), scaled(shadowColor_.a, displayedOpacity_)); break;
        case Role::OUTLINE: color = Color4B(Color3B(outlineColor_), scaled(outlineColor_.a, displayedOpacity_)); break;
        case Role::FILL:
            // Bitmap fonts ignore the text colour. For the others the node colour tints it: a red
            // of 200 under a node red of 128 gives 100. Shadow and outline above take only the
            // node's opacity.
            color = bmFont_ ? Color4B(displayedColor_, displayedOpacity_)
                            : Color4B(scaled(displayedColor_.r, textColor_.r), scaled(displayedColor_.g, textColor_.g),
                                      scaled(displayedColor_.b, textColor_.b), scaled(textColor_.a, displayedOpacity_));
            break;
    }
    return premultiplied(color, opacityModifyRGB_);
}

void Label::updateColors() {
    for (Pass& pass : passes_) {
        const Color4B color = roleColor(pass.role);
        for (V3F_C4B_T2F& vertex : pass.vertices) vertex.colors = color;
    }
}

void Label::setBlendFunc(const BlendFunc& blend) {
    blendFunc_ = blend;
    blendFuncSet_ = true;
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (passes_.empty() || !programState_) return;
    refreshColorsIfChanged();
    // The renderer is given pointers to the elements, so the vector gets its full size before the
    // loop; growing it inside would invalidate those already passed on.
    if (commands_.size() != passes_.size()) commands_.resize(passes_.size());
    for (size_t i = 0; i < passes_.size(); ++i) {
        const Pass& pass = passes_[i];
        commands_[i].init(globalZOrder_, pass.texture->getName(), programState_, blendFunc_,
                          trianglesOf(pass.vertices, pass.indices), transform);
        renderer->addCommand(&commands_[i]);
    }
}

}  // namespace engine
