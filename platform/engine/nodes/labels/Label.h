#pragma once
#include <string>
#include <vector>

#include <functional>

#include "engine/nodes/VertexColorNode.h"
#include "engine/nodes/labels/TextLayout.h"
#include "engine/render/TrianglesCommand.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class BMFont;
class FontAtlas;
class Texture2D;

/// A TrueType font and size for labels.
struct TTFConfig {
    /// The font file (relative names through the search paths); empty means the system font.
    std::string fontFilePath;
    /// Size in points (one point is one pixel).
    float fontSize = 12.0f;
    /// Signed-distance-field rendering; never used, kept off.
    bool distanceFieldEnabled = false;
    /// Outline width in points; 0 for none.
    int outlineSize = 0;

    TTFConfig() = default;
    TTFConfig(const std::string& file, float size, bool distanceField = false, int outline = 0)
        : fontFilePath(file), fontSize(size), distanceFieldEnabled(distanceField), outlineSize(outline) {}
};

/// A node that shows UTF-8 text in one of three fonts: a TrueType file, the system font, or a bitmap font
/// (".fnt"). The system font is the TrueType file a system font name resolves to when it names an existing
/// file, and the bundled CJK-capable font otherwise, so Chinese text always has glyphs.
///
/// The text is laid out as soon as anything changes: the content size follows the text (or the dimensions),
/// lines break at "\n" and, with a dimension width, at words or CJK characters. TrueType glyphs come from
/// shared A8 atlases; an outline draws the stroked glyphs in the outline colour below the text, a shadow an
/// offset copy (without blur) below both. The text colour (TrueType and system font) is separate from the
/// node colour, which tints it; outline and shadow keep their own colours and take only the opacity. Bitmap
/// fonts draw their page pictures tinted by the node colour. A font file that cannot be found leaves the
/// label without font: it draws nothing and its content size is its dimensions, zero without (logged once
/// per file).
///
/// Defaults: anchor (0.5, 0.5), empty text in the system font at 12 points, white text colour, left and top
/// alignment, no dimensions, no outline or shadow.
class Label : public VertexColorNode {
public:
    /// An empty label in the system font.
    static Label* create();
    /// A label in the TrueType font; never null (a missing font file gives a label without font).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    /// A label in the system font of the name.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    /// A label in the bitmap font; never null (a font that cannot be read gives a label in the system font).
    /// A `maxLineWidth` above 0 wraps lines at it.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);

    /// Drops the fonts and glyph atlases no label holds (a director cache purge runs it).
    static void purgeUnusedFonts();
    /// As `purgeUnusedFonts`, and forgets the font files found missing or unreadable, so they are tried and
    /// logged again. The tests' reset calls it.
    static void resetFontsForTesting();

    Label();
    ~Label() override;
    bool init() override;

    /// The text, UTF-8.
    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return text_; }

    /// Switches to the TrueType font of the configuration (its outline size becomes the outline width);
    /// an empty font file switches to the system font at the configuration's size. False when the file
    /// cannot be found (the label is then without font).
    virtual bool setTTFConfig(const TTFConfig& config);
    virtual const TTFConfig& getTTFConfig() const { return ttfConfig_; }
    /// Switches to the system font when the name differs from the current one.
    virtual void setSystemFontName(const std::string& name);
    virtual const std::string& getSystemFontName() const { return systemFontName_; }
    /// Switches to the system font when the size differs from the current one (points).
    virtual void setSystemFontSize(float size);
    virtual float getSystemFontSize() const { return systemFontSize_; }
    /// Switches to the bitmap font; the offset moves every glyph rectangle on its page (pixels). False, with
    /// nothing changed, when the font cannot be read.
    virtual bool setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset = Vec2::ZERO);
    virtual const std::string& getBMFontFilePath() const { return bmFontPath_; }

    /// The text colour of TrueType and system fonts (the node colour tints it).
    virtual void setTextColor(const Color4B& color);
    virtual const Color4B& getTextColor() const { return textColor_; }
    /// A fixed content size in points; 0 on an axis follows the text, a width above 0 wraps lines.
    virtual void setDimensions(float width, float height);
    virtual const Size& getDimensions() const { return dimensions_; }
    virtual void setHorizontalAlignment(TextHAlignment alignment);
    virtual TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    virtual void setVerticalAlignment(TextVAlignment alignment);
    virtual TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);

    /// An outline of the width (points) in the colour around TrueType and system-font text; a width of 0 or
    /// below (-1) removes the outline.
    virtual void enableOutline(const Color4B& color, int width = -1);
    /// A copy of the text offset by `offset` (points, y up) in the colour below it; blur is not supported.
    virtual void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2),
                              int blurRadius = 0);
    /// Removes outline and shadow.
    virtual void disableEffect();
    /// The outline width; 0 without outline.
    int getOutlineSize() const { return ttfConfig_.outlineSize; }
    bool isShadowEnabled() const { return shadowEnabled_; }
    const Size& getShadowOffset() const { return shadowOffset_; }

    /// Kept until the next explicit change; until then it follows the font (premultiplied bitmap-font pages
    /// blend {ONE, ONE_MINUS_SRC_ALPHA}, everything else {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}).
    virtual void setBlendFunc(const BlendFunc& blend);
    virtual const BlendFunc& getBlendFunc() const { return blendFunc_; }

    /// Queues the shadow, outline and text triangles; nothing without a font or text.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    enum class FontKind { SYSTEM, TTF, BMFONT };
    /// A label laid out in the dimensions and alignments, its font set by `setFont`, showing the text.
    static Label* create(const std::string& text, const Size& dimensions, TextHAlignment hAlignment,
                         TextVAlignment vAlignment, const std::function<void(Label*)>& setFont);
    /// What a set of glyph quads shows; drawn in this order.
    enum class Role { SHADOW, OUTLINE, FILL };
    /// The quads of one role on one texture page.
    struct Pass {
        Role role = Role::FILL;
        Texture2D* texture = nullptr;
        std::vector<V3F_C4B_T2F> vertices;
        std::vector<unsigned short> indices;
    };

    /// Opens the atlases or bitmap font of the current kind, then lays the text out again.
    void updateFont();
    /// Lays the text out, rebuilds the passes and sets the content size.
    void updateContent();
    void addQuad(Role role, Texture2D* texture, const Rect& box, const Rect& pixels);
    void updateColors() override;
    Color4B roleColor(Role role) const;
    void followFontBlend();

    std::string text_;
    FontKind kind_ = FontKind::SYSTEM;
    TTFConfig ttfConfig_;
    std::string systemFontName_;
    float systemFontSize_ = 12.0f;
    std::string bmFontPath_;
    Vec2 bmImageOffset_;
    FontAtlas* fillAtlas_ = nullptr;
    FontAtlas* outlineAtlas_ = nullptr;
    BMFont* bmFont_ = nullptr;

    Color4B textColor_ = Color4B::WHITE;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B outlineColor_ = Color4B::WHITE;
    bool shadowEnabled_ = false;
    Color4B shadowColor_ = Color4B::BLACK;
    Size shadowOffset_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool blendFuncSet_ = false;

    std::vector<Pass> passes_;
    std::vector<TrianglesCommand> commands_;
};

}  // namespace engine
