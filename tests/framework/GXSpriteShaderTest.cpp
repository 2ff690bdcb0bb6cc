/*
 * Draws each effect and compares the pixels with the same formula worked out on the CPU. A test
 * starts a TestApp, puts small pictures into textures, makes the effect sprite with effectOn, and
 * usually places it at the origin with blending off, so that one texel becomes one pixel of
 * renderPixels. The references calculate with channels from 0 to 1 and go back to bytes only at
 * the end. Two row orders meet here: Pixels keeps the top row first, while a rendering comes back
 * bottom row first. The last tests cover what surrounds the formulas: value checks in setters,
 * shared programs, the fallback for a broken effect, and greying.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "framework/GXShaderFixture.h"
#include "framework/GXSpriteShader.h"
#include "framework/GXSpriteShaderBlur.h"
#include "framework/GXSpriteShaderColorHSL.h"
#include "framework/GXSpriteShaderGray.h"
#include "framework/GXSpriteShaderMasks.h"
#include "framework/GXSpriteShaderMosaic.h"
#include "support/TestApp.h"

namespace {

using gxshadertest::near;
using gxshadertest::renderPixels;
using gxshadertest::Rgba;
using gxshadertest::textureOf;
using testsupport::Pixels;

using Texel = std::array<float, 4>;
using Rgb = std::array<float, 3>;

// Bytes are divided by 255, not 256, so 255 becomes exactly 1 and 128 becomes about 0.502.
Texel toTexel(const Rgba& bytes) { return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f}; }

Rgba toBytes(const Texel& texel) {
    // Clamping comes before the conversion because a formula can leave the range: 1.2 would become
    // 306, which does not fit a byte.
    Rgba bytes;
    for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(std::lround(std::clamp(texel[i], 0.0f, 1.0f) * 255.0f));
    return bytes;
}

// Alpha is multiplied like the colours. That is right for the vertex colour, whose alpha is the
// sprite's opacity, and it sets this apart from perChannel, which keeps the texel's alpha.
Texel times(const Texel& a, const Texel& b) { return {a[0] * b[0], a[1] * b[1], a[2] * b[2], a[3] * b[3]}; }

// ---- CPU references of the effects' formulas ----

Rgb rgbToHsl(const Texel& c) {
    // Example: (51, 204, 102) is (0.2, 0.8, 0.4), so the maximum is 0.8, the minimum 0.2, delta
    // 0.6 and the lightness 0.5. The saturation is 0.6 / (2 - 1) = 0.6 and the hue, in the green
    // branch, about 0.389, which is 140 degrees.
    const float maxC = std::max({c[0], c[1], c[2]});
    const float minC = std::min({c[0], c[1], c[2]});
    const float delta = maxC - minC;
    const float l = (maxC + minC) / 2;
    // Grey has no hue. Returning here also keeps the divisions below from dividing by zero.
    if (delta == 0) return {0, 0, l};
    // Neither divisor can be zero at this point: the sum of maximum and minimum is 0 only for
    // black and 2 only for white, and both have returned already.
    const float s = l < 0.5f ? delta / (maxC + minC) : delta / (2 - maxC - minC);
    // Only differences of two such values are used, so the delta / 2 term cancels: d(a) - d(b) is
    // (b - a) / (6 * delta), a signed part of one sixth of the colour circle.
    auto d = [&](float channel) { return ((maxC - channel) / 6 + delta / 2) / delta; };
    float h = c[0] == maxC ? d(c[2]) - d(c[1]) : c[1] == maxC ? 1.0f / 3 + d(c[0]) - d(c[2]) : 2.0f / 3 + d(c[1]) - d(c[0]);
    // Reds that lean to blue come out negative. (230, 200, 210) gives -10 / 180, about -0.056,
    // which wraps to 0.944.
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    return {h, s, l};
}

// Gives one channel at position h of the colour circle: rising from f1 to f2 in the first sixth,
// f2 up to one half, falling until two thirds, then f1. Callers shift the hue by a third at most,
// so a single wrap brings it back into range.
float hueToRgb(float f1, float f2, float h) {
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    if (6 * h < 1) return f1 + (f2 - f1) * 6 * h;
    if (2 * h < 1) return f2;
    if (3 * h < 2) return f1 + (f2 - f1) * (2.0f / 3 - h) * 6;
    return f1;
}

Rgb hslToRgb(const Rgb& hsl) {
    const float h = hsl[0], s = hsl[1], l = hsl[2];
    if (s == 0) return {l, l, l};
    // Continuing the example of hue 0.389, saturation 0.6 and lightness 0.5: f2 is 0.5 + 0.6 - 0.3
    // = 0.8 and f1 is 0.2. Red at 0.722 gives 0.2, green at 0.389 gives 0.8, and blue at 0.056
    // gives 0.2 + 0.6 * 0.333 = 0.4, the colour that rgbToHsl started from.
    const float f2 = l < 0.5f ? l * (1 + s) : l + s - s * l;
    const float f1 = 2 * l - f2;
    return {hueToRgb(f1, f2, h + 1.0f / 3), hueToRgb(f1, f2, h), hueToRgb(f1, f2, h - 1.0f / 3)};
}

/// An HSL effect taking each of hue, saturation and lightness from the texel (false) or the mask (true).
std::function<Texel(const Texel&, const Texel&)> hslMix(bool hueOfMask, bool saturationOfMask, bool lightnessOfMask) {
    // The flags are captured by value because the returned function is called after hslMix has
    // ended.
    return [=](const Texel& t, const Texel& m) {
        // A fully transparent texel or mask leaves the texel as it is, its hidden colour included.
        // In all other cases the alpha still comes from the texel, never from the mask.
        if (t[3] == 0 || m[3] == 0) return t;
        const Rgb th = rgbToHsl(t), mh = rgbToHsl(m);
        const Rgb rgb = hslToRgb({hueOfMask ? mh[0] : th[0], saturationOfMask ? mh[1] : th[1],
                                  lightnessOfMask ? mh[2] : th[2]});
        return Texel{rgb[0], rgb[1], rgb[2], t[3]};
    };
}

Texel perChannel(const Texel& t, const Texel& m, float (*mix)(float, float)) {
    return {mix(t[0], m[0]), mix(t[1], m[1]), mix(t[2], m[2]), t[3]};
}

// ---- sprites ----

/// An autoreleased effect sprite of the whole texture.
template <typename Effect>
Effect* effectOn(engine::Texture2D* texture) {
    auto* sprite = new Effect();
    return engine::autoreleaseIfInitialised(sprite, sprite->initWithTexture(texture));
}

/// Places the sprite over [0, width) x [0, height) and writes its fragments unblended.
void placeAtOrigin(engine::Sprite* sprite) {
    // Half the size as position puts the lower-left corner of a centred sprite on (0, 0). Blending
    // is off so that half-transparent results reach the target as written, alpha included, instead
    // of being mixed with the background.
    const engine::Size size = sprite->getContentSize();
    sprite->setPosition(size.width / 2, size.height / 2);
    sprite->setBlendFunc(engine::BlendFunc::DISABLE);
}

// The three channels differ and the opacity is below full, so a swapped channel or a vertex colour
// that was left out changes the result.
const engine::Color3B kSpriteColor(255, 204, 153);
constexpr uint8_t kSpriteOpacity = 230;
const engine::Color3B kHslMaskColor(200, 80, 40);
constexpr float kSaturationScale = 0.8f;
constexpr float kLuminosityScale = 1.5f;

// One effect under test. The name is also the key under which the effect's program is looked up,
// and make returns the base type so that one table can hold different effect classes.
struct EffectRow {
    const char* name;
    std::function<GXSpriteShader*(engine::Texture2D*)> make;
    /// The result before the vertex colour, from texel and mask texel.
    std::function<Texel(const Texel&, const Texel&)> formula;
};

TEST(GXSpriteShaderEffects, EachEffectMatchesItsFormulaOnEveryTexel) {
    testsupport::TestApp app;
    // Texel and mask pairs: the red, green and blue hue branches, both lightness halves, grey (no hue), a
    // transparent mask texel, a transparent texel with colour left in it, and half-transparent texels.
    const std::vector<std::pair<Rgba, Rgba>> pairs = {
        {{204, 51, 51, 255}, {51, 102, 204, 255}},  {{51, 204, 102, 255}, {230, 230, 25, 255}},
        {{25, 51, 230, 255}, {128, 128, 128, 255}}, {{230, 200, 210, 255}, {200, 30, 120, 255}},
        {{102, 102, 102, 255}, {255, 0, 0, 255}},   {{180, 60, 90, 255}, {10, 200, 40, 0}},
        {{180, 60, 90, 0}, {20, 60, 200, 255}},     {{128, 77, 26, 128}, {77, 153, 230, 191}},
    };
    // All pairs lie in a single row, so pixel i of the rendering belongs to pair i and the row
    // order plays no part.
    Pixels texels = Pixels::filled(static_cast<int>(pairs.size()), 1, 0, 0, 0, 0);
    Pixels masks = texels;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Rgba& t = pairs[i].first;
        const Rgba& m = pairs[i].second;
        texels.set(static_cast<int>(i), 0, t[0], t[1], t[2], t[3]);
        masks.set(static_cast<int>(i), 0, m[0], m[1], m[2], m[3]);
    }
    engine::Texture2D* texture = textureOf(texels);
    engine::Texture2D* mask = textureOf(masks);

    const Texel hslMask = toTexel({kHslMaskColor.r, kHslMaskColor.g, kHslMaskColor.b, 255});
    // Go by the formulas rather than the row names: the screen row multiplies texel and mask,
    // alpha included, while the multiply row computes 1 - (1 - a)(1 - b) and keeps the texel's
    // alpha.
    const std::vector<EffectRow> rows = {
        {"hue", effectOn<GXSpriteShaderHue>, hslMix(true, false, false)},
        {"saturation", effectOn<GXSpriteShaderSaturation>, hslMix(false, true, false)},
        {"luminosity", effectOn<GXSpriteShaderLuminosity>, hslMix(false, false, true)},
        {"color", effectOn<GXSpriteShaderColor>, hslMix(true, true, false)},
        {"screen", effectOn<GXSpriteShaderScreen>, times},
        {"multiply", effectOn<GXSpriteShaderMultiply>,
         [](const Texel& t, const Texel& m) {
             // Example: 0.2 and 0.4 give 1 - 0.8 * 0.6 = 0.52.
             return perChannel(t, m, [](float a, float b) { return 1 - (1 - a) * (1 - b); });
         }},
        {"overlay", effectOn<GXSpriteShaderOverlay>,
         [](const Texel& t, const Texel& m) {
             // The texel, not the mask, chooses the branch: a = 0.2 with b = 0.4 gives 0.16, and a
             // = 0.8 with b = 0.2 gives 1 - 2 * 0.2 * 0.8 = 0.68.
             return perChannel(t, m, [](float a, float b) { return a < 0.5f ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); });
         }},
        {"colorhsl",
         [](engine::Texture2D* picture) -> GXSpriteShader* {
             auto* sprite = effectOn<GXSpriteShaderColorHSL>(picture);
             sprite->setMaskColor(kHslMaskColor);
             sprite->setSaturationScale(kSaturationScale);
             sprite->setLuminosityScale(kLuminosityScale);
             return sprite;
         },
         [hslMask](const Texel& t, const Texel&) {
             // The key is the mask colour set on the sprite, and the mask texel is ignored. The
             // hue is the key's; saturation and lightness are products. The key (200, 80, 40) has
             // saturation 0.667 and lightness 0.471, so the texel (204, 51, 51), with 0.6 and 0.5,
             // ends at about 0.32 and 0.353.
             const Rgb th = rgbToHsl(t), kh = rgbToHsl(hslMask);
             const Rgb rgb = hslToRgb({kh[0], kh[1] * th[1] * kSaturationScale, th[2] * kh[2] * kLuminosityScale});
             return Texel{rgb[0], rgb[1], rgb[2], t[3]};
         }},
    };

    const Texel vertexColor = toTexel({kSpriteColor.r, kSpriteColor.g, kSpriteColor.b, kSpriteOpacity});
    for (const EffectRow& row : rows) {
        GXSpriteShader* sprite = row.make(texture);
        ASSERT_NE(sprite, nullptr) << row.name;
        // The program is looked up after the sprite has been made, and must be the very one the
        // sprite draws with, not an equal copy.
        EXPECT_EQ(sprite->getGLProgram(), GXSpriteShader::getShader(row.name)) << row.name;
        sprite->setMaskTexture(mask);
        sprite->setColor(kSpriteColor);
        sprite->setOpacity(kSpriteOpacity);
        placeAtOrigin(sprite);
        const std::vector<Rgba> drawn = renderPixels(sprite, static_cast<int>(pairs.size()), 1);
        ASSERT_EQ(drawn.size(), pairs.size());
        for (size_t i = 0; i < pairs.size(); ++i) {
            // The vertex colour is applied after the effect. Tinting the texel first would change
            // its hue or its overlay branch and give other pixels.
            const Texel expected = times(vertexColor, row.formula(toTexel(pairs[i].first), toTexel(pairs[i].second)));
            EXPECT_TRUE(near(drawn[i], toBytes(expected))) << row.name << ", texel " << i;
        }
    }
}

TEST(GXSpriteShaderEffects, ColorHslWithTheDefaultMaskIsBlackAndWithRedHalvesTheLightness) {
    testsupport::TestApp app;
    engine::Texture2D* grey = textureOf(Pixels::filled(1, 1, 128, 128, 128, 255));
    GXSpriteShaderColorHSL* sprite = effectOn<GXSpriteShaderColorHSL>(grey);
    placeAtOrigin(sprite);
    // The lightness is a product with that of the mask colour, which is 0 until a colour is set,
    // so the picture's own lightness drops out.
    EXPECT_TRUE(near(renderPixels(sprite, 1, 1)[0], Rgba{0, 0, 0, 255}));
    sprite->setMaskColor(engine::Color3B(255, 0, 0));
    // The grey has lightness 0.502 and pure red 0.5, so the product is 0.251, or 64 as a byte. The
    // grey's saturation of 0 keeps red's hue from showing.
    EXPECT_TRUE(near(renderPixels(sprite, 1, 1)[0], Rgba{64, 64, 64, 255})) << "0.5 x 0.5, no saturation";
}

/// Nearest-texel sampling with the edges clamped, the texture's top row first.
Texel sampleNearest(const Pixels& pixels, float u, float v) {
    // The coordinates count texels, not fractions of the texture: 2.5 is the centre of the third
    // texel. Positions outside take the edge texel, so with a width of 16 both 16.2 and 19 read
    // column 15.
    const int x = std::clamp(static_cast<int>(std::floor(u)), 0, pixels.width - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v)), 0, pixels.height - 1);
    const uint8_t* p = &pixels.rgba[(static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x)) * 4];
    return toTexel({p[0], p[1], p[2], p[3]});
}

/// The blur of radius and sample count at the texel centre (x, y), by the kernel's own definition.
Texel blurReference(const Pixels& pixels, int x, int y, float radius, float samples) {
    // Radius 5 with 3 samples steps by 1.667 and taps at -3.333, -1.667, 0, 1.667 and 3.333,
    // weighted 1 : 2 : 3 : 2 : 1 on each axis. Radius 4 with 2.5 samples steps by 1.6 and taps at
    // -2.4, -0.8, 0.8 and 2.4, with no tap at the centre.
    const float step = radius / samples;
    Texel sum{0, 0, 0, 0};
    float total = 0;
    // The small margin stops rounding in the repeated additions from letting in one more tap at
    // the rim.
    for (float dx = -radius + step; dx < radius - 1e-4f; dx += step) {
        for (float dy = -radius + step; dy < radius - 1e-4f; dy += step) {
            const float weight = (radius - std::fabs(dx)) * (radius - std::fabs(dy));
            const Texel s = sampleNearest(pixels, x + 0.5f + dx, y + 0.5f + dy);
            for (size_t i = 0; i < 4; ++i) sum[i] += s[i] * weight;
            total += weight;
        }
    }
    // Dividing by the sum of the weights keeps an area of one colour unchanged, whatever the
    // radius and the number of taps.
    for (float& channel : sum) channel /= total;
    return sum;
}

/// 16 x 16 opaque texels of varied colours.
Pixels variedPicture() {
    // The remainders keep each value within a byte. Texel (3, 2), for example, becomes (133, 121,
    // 42). Uneven steps make shifted or flipped sampling visible.
    Pixels pixels = Pixels::filled(16, 16, 0, 0, 0, 255);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.set(x, y, static_cast<uint8_t>((x * 37 + y * 11) % 256), static_cast<uint8_t>((x * 5 + y * 53) % 256),
                       static_cast<uint8_t>((x * y * 7) % 256), 255);
    return pixels;
}

/// Compares a 16 x 16 rendering (bottom row first) with the reference of each texel (top row first).
void expectPixels(const std::vector<Rgba>& drawn, const std::function<Texel(int, int)>& reference, const char* what) {
    // The size is checked before any indexing. Texel (0, 0), at the top left, is found at
    // drawn[240], the start of the last row. A failed assertion leaves this helper only; the
    // calling test goes on.
    ASSERT_EQ(drawn.size(), 256u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_TRUE(near(drawn[static_cast<size_t>((15 - y) * 16 + x)], toBytes(reference(x, y))))
                << what << " at texel (" << x << ", " << y << ")";
}

TEST(GXSpriteShaderEffects, BlursWeighTheirTapsByDistanceFromTheCentre) {
    testsupport::TestApp app;
    const Pixels picture = variedPicture();
    engine::Texture2D* texture = textureOf(picture);
    // Nearest sampling: the taps at thirds of a texel then land inside one texel each.
    texture->setAliasTexParameters();

    // No radius or sample count is set here; the reference for the quick blur uses 5 and 3.
    GXSpriteShaderBlurQuick* quick = effectOn<GXSpriteShaderBlurQuick>(texture);
    placeAtOrigin(quick);
    expectPixels(renderPixels(quick, 16, 16), [&](int x, int y) { return blurReference(picture, x, y, 5, 3); },
                 "quick blur");

    GXSpriteShaderBlur* blur = effectOn<GXSpriteShaderBlur>(texture);
    placeAtOrigin(blur);
    blur->setBlurRadius(4);
    // A fractional count checks that the step is radius / count without rounding: 4 / 2.5 = 1.6.
    blur->setBlurSampleNum(2.5f);
    // Only green is reduced, so the check shows both that the blur applies the vertex colour and
    // that it does so per channel.
    const Texel tint = toTexel({255, 128, 255, 255});
    blur->setColor(engine::Color3B(255, 128, 255));
    expectPixels(renderPixels(blur, 16, 16),
                 [&](int x, int y) { return times(tint, blurReference(picture, x, y, 4, 2.5f)); }, "blur");
}

TEST(GXSpriteShaderEffects, MosaicShowsTheMeanOfEachBlockWithoutTheVertexColour) {
    testsupport::TestApp app;
    const Pixels picture = variedPicture();
    GXSpriteShaderMosaic* mosaic = effectOn<GXSpriteShaderMosaic>(textureOf(picture));
    placeAtOrigin(mosaic);
    mosaic->setMosaic(4);
    // The colour is set but does not appear in the reference: a mosaic that applied it would come
    // out at half brightness.
    mosaic->setColor(engine::Color3B(128, 128, 128));
    // Blocks count from the bottom-left pixel; texel rows from the top.
    auto blockMean = [&](int x, int y) {
        // Example: texel (6, 5) has left 4. Its row is 10 from the bottom, in the block of rows 8
        // to 11, whose upper row 11 is row 15 - 11 = 4 from the top. The mean is then taken over
        // columns 4 to 7 and rows 4 to 7.
        const int left = x - x % 4;
        const int bottomUp = 15 - y;
        const int top = 15 - (bottomUp - bottomUp % 4 + 3);
        Texel sum{0, 0, 0, 0};
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const Texel s = sampleNearest(picture, left + i + 0.5f, top + j + 0.5f);
                for (size_t c = 0; c < 4; ++c) sum[c] += s[c] / 16;
            }
        return sum;
    };
    expectPixels(renderPixels(mosaic, 16, 16), blockMean, "mosaic of 4");
}

TEST(GXSpriteShaderEffects, SpritesOfOneProgramEachDrawWithTheirOwnValuesInOneFrame) {
    testsupport::TestApp app;
    // All sprites hang under one node and are drawn in one rendering, so a value kept in the
    // shared program instead of the sprite would show up in its neighbour.
    engine::Node* frame = engine::Node::create();

    // A white texel blurs into its neighbours at distance 1 with radius 2, at distance 3 with radius 6.
    Pixels dot = Pixels::filled(9, 1, 0, 0, 0, 255);
    dot.set(4, 0, 255, 255, 255, 255);
    GXSpriteShaderBlur* narrow = effectOn<GXSpriteShaderBlur>(textureOf(dot));
    GXSpriteShaderBlur* wide = effectOn<GXSpriteShaderBlur>(textureOf(dot));
    for (GXSpriteShaderBlur* blur : {narrow, wide}) {
        // With two samples the step is half the radius: 1 for the narrow blur and 3 for the wide
        // one.
        blur->setBlurSampleNum(2);
        placeAtOrigin(blur);
        frame->addChild(blur);
    }
    narrow->setBlurRadius(2);
    wide->setBlurRadius(6);
    // Each group gets its own row of the target: the narrow blur row 0, the wide one row 1 and the
    // mask sprites row 2.
    wide->setPositionY(wide->getPositionY() + 1);

    // Masks: each product shows its own mask; a sprite without one shows no other sprite's.
    engine::Texture2D* white = textureOf(Pixels::filled(1, 1, 255, 255, 255, 255));
    // The third colour is what a sprite without a mask shows. The loop below gives masks to the
    // first two only, and the third is drawn last, when a leftover mask would be noticed.
    const std::array<Rgba, 3> maskColors = {{{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 255}}};
    for (int i = 0; i < 3; ++i) {
        GXSpriteShaderScreen* product = effectOn<GXSpriteShaderScreen>(white);
        placeAtOrigin(product);
        product->setPosition(0.5f + static_cast<float>(i), 2.5f);
        if (i < 2) {
            const Rgba& c = maskColors[static_cast<size_t>(i)];
            product->setMaskTexture(textureOf(Pixels::filled(1, 1, c[0], c[1], c[2], c[3])));
        }
        frame->addChild(product);
    }

    const std::vector<Rgba> drawn = renderPixels(frame, 9, 3);
    auto at = [&](int x, int y) { return drawn[static_cast<size_t>(y * 9 + x)]; };
    // Two samples: taps at -R/2, 0 and R/2 weighted 1, 2, 1 along x; one texel row, so y only repeats it.
    EXPECT_TRUE(near(at(5, 0), Rgba{64, 64, 64, 255})) << "narrow, distance 1";
    // The white texel is at x = 4. The narrow blur reads 6, 7 and 8 here and misses it, while at x
    // = 5 it reads 4, 5 and 6 and gets a quarter of 255, or 64.
    EXPECT_TRUE(near(at(7, 0), Rgba{0, 0, 0, 255})) << "narrow, distance 3";
    // The wide blur reads 2, 5 and 8 here and misses the white texel. At x = 7 it reads 4, 7 and
    // the clamped edge, which gives the quarter again.
    EXPECT_TRUE(near(at(5, 1), Rgba{0, 0, 0, 255})) << "wide, distance 1";
    EXPECT_TRUE(near(at(7, 1), Rgba{64, 64, 64, 255})) << "wide, distance 3";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(near(at(i, 2), maskColors[static_cast<size_t>(i)])) << "mask sprite " << i;
}

TEST(GXSpriteShaderEffects, SettersIgnoreOutOfRangeValuesAndInitialisationRestoresDefaults) {
    testsupport::TestApp app;
    engine::Texture2D* texture = textureOf(Pixels::filled(2, 2, 10, 20, 30, 255));
    GXSpriteShaderBlur* blur = effectOn<GXSpriteShaderBlur>(texture);
    GXSpriteShaderMosaic* mosaic = effectOn<GXSpriteShaderMosaic>(texture);
    EXPECT_EQ(blur->getBlurRadius(), 5.0f);
    EXPECT_EQ(blur->getBlurSampleNum(), 3.0f);
    EXPECT_EQ(mosaic->getMosaic(), 12.0f);

    // These values differ from the defaults, so that a refused value, which must leave the last
    // good one, is told apart from a reset.
    blur->setBlurRadius(7);
    blur->setBlurSampleNum(4);
    mosaic->setMosaic(6);
    // Zero and negative radii, a sample count of 1 and a mosaic size of 0 are all refused without
    // an error, so a caller learns of it only through the getter.
    blur->setBlurRadius(0);
    blur->setBlurRadius(-2);
    blur->setBlurSampleNum(1);
    mosaic->setMosaic(0);
    EXPECT_EQ(blur->getBlurRadius(), 7.0f);
    EXPECT_EQ(blur->getBlurSampleNum(), 4.0f);
    EXPECT_EQ(mosaic->getMosaic(), 6.0f);

    // A picture arriving later initialises again.
    blur->initWithTexture(texture);
    mosaic->initWithTexture(texture);
    EXPECT_EQ(blur->getBlurRadius(), 5.0f);
    EXPECT_EQ(blur->getBlurSampleNum(), 3.0f);
    EXPECT_EQ(mosaic->getMosaic(), 12.0f);
    EXPECT_EQ(mosaic->getGLProgram(), GXSpriteShaderMosaic::getShader());
}

TEST(GXSpriteShaderEffects, EffectProgramsAreSharedThroughTheCache) {
    testsupport::TestApp app;
    // A name under which no effect has been registered gives null, so callers of the lookup by
    // name must be ready for it.
    EXPECT_EQ(GXSpriteShader::getShader("never-registered"), nullptr);
    engine::GLProgram* blur = GXSpriteShaderBlur::getShader();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(GXSpriteShader::getShader("blur"), blur);
    EXPECT_NE(GXSpriteShaderBlurQuick::getShader(), nullptr);
    EXPECT_EQ(GXSpriteShader::getShader("blurQuick"), GXSpriteShaderBlurQuick::getShader());
    engine::Texture2D* texture = textureOf(Pixels::filled(1, 1, 0, 0, 0, 255));
    // A sprite made later uses the same program object; the pointers are compared, not the
    // sources.
    EXPECT_EQ(effectOn<GXSpriteShaderBlur>(texture)->getGLProgram(), blur);
}

/// An effect whose source does not compile.
class BrokenEffect : public GXSpriteShader {
public:
    // The body is not valid GLSL, so the failure comes from the compiler and not from a missing
    // source.
    std::string getShaderFrag() const override { return "void main() { not glsl }"; }
    const char* getShaderName() const override { return "broken-effect-for-test"; }
};

TEST(GXSpriteShaderEffects, AnEffectThatDoesNotBuildDrawsThePlainPicture) {
    testsupport::TestApp app;
    engine::setLogToStderr(false);
    // The initialisation succeeds although the program does not build. The sprite falls back to
    // the engine's own texture and colour program, and the log is muted for the expected compiler
    // messages.
    BrokenEffect* sprite = effectOn<BrokenEffect>(textureOf(Pixels::filled(1, 1, 200, 100, 50, 255)));
    engine::setLogToStderr(true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(GXSpriteShader::getShader("broken-effect-for-test"), nullptr);
    EXPECT_EQ(sprite->getGLProgram(), engine::GLProgramCache::getInstance()->getGLProgram(
                                          engine::GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
    placeAtOrigin(sprite);
    EXPECT_TRUE(near(renderPixels(sprite, 1, 1)[0], Rgba{200, 100, 50, 255}));
}

TEST(GXSpriteShaderGrayTest, GreysTheSpriteAndItsChildrenAtEveryInitialisation) {
    testsupport::TestApp app;
    engine::Texture2D* red = textureOf(Pixels::filled(2, 2, 255, 0, 0, 255));
    GXSpriteShaderGray* sprite = effectOn<GXSpriteShaderGray>(red);
    GXSpriteShaderGray* child = effectOn<GXSpriteShaderGray>(red);
    sprite->addChild(child);
    child->setPosition(3, 1);
    // The child is already attached when the parent is initialised a second time, so this call
    // passes over the children as well and must leave both of them grey.
    sprite->initWithTexture(red);
    placeAtOrigin(sprite);
    EXPECT_TRUE(sprite->isGrayEnabled());
    EXPECT_EQ(sprite->getGLProgram(), GXSpriteShaderGray::getShader());
    EXPECT_EQ(child->getGLProgram(), GXSpriteShaderGray::getShader());

    // The parent covers x 0 to 2. The child, 2 wide and centred at x = 3 in the parent's space,
    // covers 2 to 4, so pixel 0 of the bottom row belongs to the parent and pixel 3 to the child.
    const std::vector<Rgba> drawn = renderPixels(sprite, 6, 2);
    // Full red turns into a grey of about 0.3 of its value, 76 of 255, and alpha stays full.
    const Rgba grey{76, 76, 76, 255};
    EXPECT_TRUE(near(drawn[0], grey)) << "the sprite";
    EXPECT_TRUE(near(drawn[3], grey)) << "its child";
}

}  // namespace
