#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace engine {

/// One FreeType face of a font file (TrueType, OpenType or the first face of a collection), opened once per
/// full path and shared by the atlases of every size. Main thread only.
class FontFace : public Ref {
public:
    /// A glyph rendered to 8-bit coverage, rows top first.
    struct Bitmap {
        int width = 0;
        int height = 0;
        /// Bitmap's left edge right of the pen, and its top edge above the baseline, in pixels.
        int left = 0;
        int top = 0;
        /// Pen advance in pixels.
        float advance = 0.0f;
        std::vector<uint8_t> coverage;
    };

    /// Line metrics at one pixel size, in pixels.
    struct LineMetrics {
        float ascender = 0.0f;
        float lineHeight = 0.0f;
    };

    /// The shared face of the file at the full path; null (logged once per path) when FreeType cannot open it.
    static FontFace* open(const std::string& fullPath);
    /// Closes the faces that nothing but the face table holds.
    static void closeUnused();
    /// Forgets the files that could not be opened, so the next `open` tries them again.
    static void forgetFailures();
    ~FontFace() override;

    const std::string& getPath() const { return path_; }
    /// Ascender and line height at the pixel size.
    LineMetrics metrics(int pixelSize);
    /// Renders the code point at the pixel size, stroked `outline` pixels to both sides of its contours when
    /// above 0 (the outline shape). A code point the font lacks renders the font's missing-glyph shape.
    /// False when FreeType fails.
    bool render(char32_t code, int pixelSize, int outline, Bitmap* out);

private:
    FontFace(const std::string& path, void* face);
    bool selectSize(int pixelSize);

    std::string path_;
    void* face_;  // FT_Face
    int selectedSize_ = 0;
};

}  // namespace engine
