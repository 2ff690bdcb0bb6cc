/*
 * Plain value types for colours in bytes or floats and for a pair of blend factors.
 * Single-argument conversions between the colour types are explicit, so a colour never loses alpha
 * or precision silently. Going from three channels to four takes the alpha as a second argument.
 * The conversions that lose data are defined in the source file, the others inline.
 */
#pragma once
#include <cstdint>

namespace engine {

// Color3B and Color4B have constructors that take a type defined further down, so the names must
// be known here.
struct Color4B;
struct Color4F;

/// Opaque colour, one byte per channel.
struct Color3B {
    uint8_t r = 0, g = 0, b = 0;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    explicit Color3B(const Color4B& c);
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    // Only declared here, because the type is still incomplete inside its own body.
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

/// Colour with alpha, one byte per channel.
struct Color4B {
    // A default colour has alpha 0 and is fully transparent, unlike BLACK, whose alpha is 255.
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK, RED, GREEN, BLUE;
};

/// Colour with alpha as floats 0..1 (byte / 255).
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Scales each byte to 0..1, so 51 becomes 0.2 and 255 exactly 1.
    explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    Color4F(const Color3B& c, float a_) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(a_) {}
    // Compares floats exactly, so colours that differ only by rounding are unequal.
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4F WHITE, BLACK, RED, GREEN, BLUE;
};

/// Source and destination factors as GL enums.
struct BlendFunc {
    unsigned int src = 1;
    // 771 is 0x303, ONE_MINUS_SRC_ALPHA, so a default BlendFunc equals ALPHA_PREMULTIPLIED.
    unsigned int dst = 771;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    /// {ONE, ZERO}
    static const BlendFunc DISABLE;
    /// {ONE, ONE_MINUS_SRC_ALPHA}
    static const BlendFunc ALPHA_PREMULTIPLIED;
    /// {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    /// {SRC_ALPHA, ONE}
    static const BlendFunc ADDITIVE;
};

}  // namespace engine
