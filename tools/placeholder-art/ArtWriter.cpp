#include "ArtWriter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <utility>

#include "Lettering.h"
#include "RoleLabels.h"
#include "base/Value.h"
#include "engine/files/FileUtils.h"
#include "support/ImageFixtures.h"
#include "support/ParticleFixtures.h"
#include "support/SkeletonWriter.h"
#include "support/SoundFixtures.h"
#include "support/TempDir.h"

namespace placeholderart {

namespace {

constexpr int kDefaultPictureSide = 80;
/// Sample rate of the tones: small files, still a clear tone.
constexpr int kToneSampleRate = 11025;
/// Edge width of a picture and frame width of a button, in pixels.
constexpr int kEdge = 2;
constexpr int kButtonFrame = 5;
// The design size of roots, backgrounds and tutorial panels. The "takepic" panels of the bagel
// steps repeat 1363 by 768 as literals, so both places have to change together.
constexpr double kDesignWidth = 1363;
constexpr double kDesignHeight = 768;

// Clamps before the cast, because converting a double outside the range of uint8_t is undefined.
// The fraction is cut off: 225 * 0.45 = 101.25 becomes 101.
uint8_t scaled(uint8_t channel, double factor) {
    return static_cast<uint8_t>(std::clamp(channel * factor, 0.0, 255.0));
}

Rgb darker(Rgb c) { return {scaled(c.r, 0.45), scaled(c.g, 0.45), scaled(c.b, 0.45)}; }

// Goes half the remaining way to white, so no channel can pass 255: 100 becomes 100 + 155 / 2 =
// 177, and 255 stays 255.
Rgb lighter(Rgb c) {
    return {static_cast<uint8_t>(c.r + (255 - c.r) / 2), static_cast<uint8_t>(c.g + (255 - c.g) / 2),
            static_cast<uint8_t>(c.b + (255 - c.b) / 2)};
}

/// The file's name without folder and extension.
std::string labelOf(const std::string& path) {
    // Without a '/' `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is kept. The
    // folder goes first so that a dot in a folder's name cannot be taken for the extension's.
    std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

/// A shade of the colour halfway to white and a little more: under the page's pictures, never one of them.
Rgb paler(Rgb c) {
    // A channel of 100 becomes 100 + 155 * 3 / 5 = 193, against 177 from `lighter`, which keeps
    // boards and button faces distinct from the page behind them.
    return {static_cast<uint8_t>(c.r + (255 - c.r) * 3 / 5), static_cast<uint8_t>(c.g + (255 - c.g) * 3 / 5),
            static_cast<uint8_t>(c.b + (255 - c.b) * 3 / 5)};
}

/// The text readable on the colour: black on light colours, white on dark ones.
Rgb inkOn(Rgb c) {
    // The weights add up to 1000, so the result stays within 0..255. The star's {245, 200, 50}
    // gives 196 and black ink; the heart's {225, 60, 85} gives 112 and white.
    const int luminance = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
    return luminance > 140 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

void fill(testsupport::Pixels& pixels, int x, int y, int w, int h, Rgb c) {
    pixels.fill(x, y, w, h, c.r, c.g, c.b, 255);
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test has to come first: with a text shorter than the tail the unsigned subtraction
    // would wrap around.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

testsupport::LayoutObject centredSprite(const std::string& name, const std::string& picture) {
    return testsupport::sprite(name, picture).anchor(0.5, 0.5);
}

testsupport::LayoutObject pageBackground(Rgb colour) { return pageBackground(colour, kDesignWidth, kDesignHeight); }

testsupport::LayoutObject pageBackground(Rgb colour, double width, double height) {
    const Rgb shade = paler(colour);
    return testsupport::panel("standin_background")
        .size(width, height)
        .number("ComboBoxIndex", 1)
        .color("SingleColor", shade.r, shade.g, shade.b);
}

testsupport::LayoutObject stepRoot(Rgb colour) {
    return testsupport::panel("root").size(kDesignWidth, kDesignHeight).child(pageBackground(colour));
}

testsupport::LayoutObject tutorialPanel(const std::string& name, double x, const std::string& icon) {
    return testsupport::panel(name).size(kDesignWidth, kDesignHeight).child(
        testsupport::panel("mirra").position(x, 20).scaleXY("Scale", 0.8, 0.8).child(
            centredSprite("mirraIcon", icon).scaleXY("Scale", -1, 1)));
}

testsupport::LayoutObject skeletonAt(const std::string& name, const std::string& base, double x, double y) {
    // The object stores "<base>.json" under the key "JsonFile"; `fillReferences` recognises that
    // key and cuts the extension off again to get the base back.
    return testsupport::LayoutObject("TRSpineObjectData", name).file("JsonFile", base + ".json").position(x, y);
}

// `particle` joins folder and path as plain strings, hence the '/' the folder must end with.
// `written` is dereferenced without a test, so it must not be null.
ArtWriter::ArtWriter(std::string folder, Rgb colour, std::shared_ptr<std::set<std::string>> written)
    : folder_(std::move(folder)), colour_(colour), written_(std::move(written)) {}

void ArtWriter::file(const std::string& path, const std::string& bytes) const {
    testsupport::writeFileBelow(folder_, path, bytes);
    // Recorded relative to the folder, spelled as the layouts spell it, since `wasWritten`
    // compares plain strings.
    written_->insert(path);
}

void ArtWriter::picture(const std::string& path, int width, int height) const {
    picture(path, width, height, roleLabelOf(path));
}

void ArtWriter::picture(const std::string& path, int width, int height, const std::string& label) const {
    testsupport::Pixels pixels = testsupport::Pixels::filled(width, height, 0, 0, 0, 255);
    // The dark colour covers the whole picture and the face is laid over it, leaving the edge. At
    // 80 x 80 the face is 76 x 76 from (2, 2), and the label gets 74 x 74 from (3, 3), one pixel
    // clear of the edge.
    fill(pixels, 0, 0, width, height, darker(colour_));
    fill(pixels, kEdge, kEdge, width - 2 * kEdge, height - 2 * kEdge, colour_);
    const Rgb ink = inkOn(colour_);
    drawLabelIn(pixels, label, ink.r, ink.g, ink.b,
                LabelArea{kEdge + 1, kEdge + 1, width - 2 * (kEdge + 1), height - 2 * (kEdge + 1)});
    file(path, testsupport::encodePng(pixels));
}

void ArtWriter::backgroundPicture(const std::string& path, int width, int height) const {
    const Rgb shade = paler(colour_);
    file(path, testsupport::encodePng(testsupport::Pixels::filled(width, height, shade.r, shade.g, shade.b, 255)));
}

void ArtWriter::surfacePicture(const std::string& path, int width, int height) const {
    testsupport::Pixels pixels = testsupport::Pixels::filled(width, height, 0, 0, 0, 255);
    fill(pixels, 0, 0, width, height, darker(colour_));
    fill(pixels, kEdge, kEdge, width - 2 * kEdge, height - 2 * kEdge, lighter(colour_));
    file(path, testsupport::encodePng(pixels));
}

void ArtWriter::buttonPicture(const std::string& path, int width, int height) const {
    buttonPicture(path, width, height, roleLabelOf(path));
}

void ArtWriter::buttonPicture(const std::string& path, int width, int height, const std::string& label) const {
    // Starts fully transparent, so what the rows below leave out at the corners stays clear.
    testsupport::Pixels pixels = testsupport::Pixels::filled(width, height, 0, 0, 0, 0);
    const Rgb frame = darker(colour_);
    const Rgb face = lighter(colour_);
    // Rounded: each row of the corners is cut in by the distance from the corner's circle.
    const int radius = std::min(width, height) / 4;
    for (int y = 0; y < height; ++y) {
        // The distance to the nearer of the top and bottom rows, so one calculation rounds the
        // upper and lower corners alike.
        const int fromEdge = std::min(y, height - 1 - y);
        int inset = 0;
        if (fromEdge < radius) {
            // Measured from the middle of the pixel row to the level of the corner circle's
            // centre. For a 100 x 60 button the radius is 15: row 0 has dy = 14.5 and is cut in by
            // int(15 - 3.84) = 11 pixels, row 14 has dy = 0.5 and is not cut in.
            const double dy = radius - fromEdge - 0.5;
            inset = static_cast<int>(radius - std::sqrt(std::max(0.0, double(radius) * radius - dy * dy)));
        }
        fill(pixels, inset, y, width - 2 * inset, 1, frame);
        if (fromEdge >= kButtonFrame) {
            const int faceInset = std::max(inset, kButtonFrame);
            fill(pixels, faceInset, y, width - 2 * faceInset, 1, face);
        }
    }
    const Rgb ink = inkOn(face);
    // Inside the frame and clear of the rounded corners.
    const int margin = kButtonFrame + 1 + radius / 3;
    drawLabelIn(pixels, label, ink.r, ink.g, ink.b, LabelArea{margin, margin, width - 2 * margin, height - 2 * margin});
    file(path, testsupport::encodePng(pixels));
}

namespace {

/// Whether the point (-1..1 across, -1..1 up) lies in the symbol, shrunk by `inset` of its size.
bool insideSymbol(ArtWriter::Symbol symbol, double x, double y, double inset) {
    // Enlarging the point by 1 / (1 - inset) has the same effect as shrinking the symbol about its
    // centre. The inset must stay below 1.
    const double grow = 1.0 / (1.0 - inset);
    x *= grow;
    y *= grow;
    if (symbol == ArtWriter::Symbol::heart) {
        // The heart curve (x^2 + y^2 - 1)^3 = x^2 y^3, its points slightly raised to centre it.
        const double hx = x * 1.2, hy = y * 1.25 - 0.1;
        const double base = hx * hx + hy * hy - 1.0;
        return base * base * base - hx * hx * hy * hy * hy <= 0.0;
    }
    // A five-pointed star: inside when the point is within the star's radius at its angle, the radius
    // running from the tips (1) to the hollows (0.45) and back.
    constexpr double kPi = 3.14159265358979323846;
    const double radius = std::sqrt(x * x + y * y);
    // With x given first the angle runs clockwise from straight up, so the star has a tip at the
    // top. The left half comes out negative and is shifted by a full turn, as `fmod` would
    // otherwise return negative remainders.
    double angle = std::atan2(x, y);
    if (angle < 0) angle += 2 * kPi;
    const double sector = 2 * kPi / 5;
    // A sector reaches from one tip to the next, 72 degrees, with the hollow at 36. At 18 degrees
    // fromTip is 0.5 and the edge lies at 0.45 + 0.55 * 0.25 = 0.5875.
    const double fromTip = std::abs(std::fmod(angle, sector) - sector / 2) / (sector / 2);
    // fromTip is 1 at a tip and 0 in a hollow; the edge between them is straight enough at these sizes.
    const double edge = 0.45 + (1.0 - 0.45) * fromTip * fromTip;
    return radius <= edge;
}

}  // namespace

void ArtWriter::symbolPicture(const std::string& path, int side, Symbol symbol) const {
    const Rgb colour = symbol == Symbol::heart ? Rgb{225, 60, 85} : Rgb{245, 200, 50};
    const Rgb edge = darker(colour);
    testsupport::Pixels pixels = testsupport::Pixels::filled(side, side, 0, 0, 0, 0);
    // The symbol's space is 2 units wide, so 3 / side of a unit is 1.5 pixels: the width of the
    // dark edge at a star's tips. The side has to be greater than 3, or `insideSymbol` would
    // divide by zero or turn the symbol over.
    const double edgeInset = 3.0 / side;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            // Tests the pixel's centre; rows count downwards while the symbol's y points up, hence
            // the reversed sign. With a side of 80, column 0 gives x = -0.9875 and row 0 gives y =
            // 0.9875.
            const double x = (column + 0.5) * 2.0 / side - 1.0;
            const double y = 1.0 - (row + 0.5) * 2.0 / side;
            if (insideSymbol(symbol, x, y, edgeInset))
                fill(pixels, column, row, 1, 1, colour);
            else if (insideSymbol(symbol, x, y, 0.0))
                fill(pixels, column, row, 1, 1, edge);
        }
    file(path, testsupport::encodePng(pixels));
}

void ArtWriter::layout(const std::string& path, const testsupport::LayoutObject& root) const {
    const std::string json = testsupport::layoutFile(root);
    file(path, json);
    fillReferences(json);
}

void ArtWriter::layout(const std::string& path, const testsupport::LayoutObject& root, int duration, double speed,
                       const std::vector<std::tuple<std::string, int, int>>& ranges,
                       const std::vector<std::string>& tracks) const {
    const std::string json = testsupport::layoutFile(root, duration, speed, ranges, tracks);
    file(path, json);
    fillReferences(json);
}

void ArtWriter::fillReferences(const std::string& json) const {
    // Bound to the exact spacing in which `layoutFile` prints a reference: if that changed,
    // nothing would match and the defaults would silently be missing.
    static const std::regex reference("\"([A-Za-z]+)\": \\{\"Path\": \"([^\"]+)\"\\}");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), reference); it != std::sregex_iterator(); ++it) {
        const std::string key = (*it)[1];
        const std::string path = (*it)[2];
        // The writers called below record what they make, so a path named several times in one
        // layout is made once.
        if (wasWritten(path)) continue;
        // The key is tested before the extensions, and paths with other endings are passed over
        // without a default.
        if (key == "JsonFile")
            skeleton(path.substr(0, path.rfind('.')), {"animation"});
        else if (endsWith(path, ".plist"))
            particle(path);
        else if (endsWith(path, ".png") || endsWith(path, ".jpg"))
            picture(path, kDefaultPictureSide, kDefaultPictureSide);
    }
}

void ArtWriter::skeleton(const std::string& base, const std::vector<Animation>& animations, int width, int height,
                         const std::vector<std::string>& skins, const SkeletonLook& look) const {
    const std::string page = labelOf(base) + ".png";
    const std::string folder = base.substr(0, base.rfind('/') + 1);
    // Packed as red, green, blue, alpha from the highest byte down: {225, 60, 85} becomes
    // 0xE13C55FF.
    const uint32_t body = (uint32_t(colour_.r) << 24) | (uint32_t(colour_.g) << 16) | (uint32_t(colour_.b) << 8) | 0xff;
    const Rgb head = lighter(colour_);
    const uint32_t headColour = (uint32_t(head.r) << 24) | (uint32_t(head.g) << 16) | (uint32_t(head.b) << 8) | 0xff;
    testsupport::SkeletonWriter writer;
    // With the default 160 x 240 the head is 80 square and the body 128 x 192. The body spans
    // heights 0 to 192 and the head 160 to 240, so they overlap by 32.
    const float headSide = std::min(width, height) * 0.5f;
    const float bodyWidth = width * 0.8f, bodyHeight = height * 0.8f;
    const float ground = look.centred ? -height / 2.0f : 0.0f;
    writer.bone("zui", 0, ground + height * 0.8f);
    // A served guest's hand carries the cup, the slush and the bitten food on these, in front of its body.
    for (const char* hand : {"chabei", "shabing", "shiwu"}) writer.bone(hand, width * 0.45f, ground + height * 0.45f);
    writer.swaying().page(page);
    if (look.label.empty()) {
        writer.region("body", body, 8, 8);
    } else {
        // One pixel per point, the words in the band of the body that the head leaves uncovered.
        const int w = static_cast<int>(std::lround(bodyWidth)), h = static_cast<int>(std::lround(bodyHeight));
        // For 160 x 240 the band is min(192, 240 - 80) = 160 rows; the label area then starts at
        // row 33, just below the 32 rows the head covers.
        const int band = std::min(h, static_cast<int>(height - headSide));
        testsupport::Pixels pixels = testsupport::Pixels::filled(w, h, colour_.r, colour_.g, colour_.b, 255);
        const Rgb ink = inkOn(colour_);
        drawLabelIn(pixels, look.label, ink.r, ink.g, ink.b, LabelArea{1, h - band + 1, w - 2, band - 2});
        writer.region("body", std::move(pixels));
    }
    writer.region("head", headColour, 8, 8);
    writer.attachment("body", "body", "body", 0, ground + height * 0.4f, bodyWidth, bodyHeight);
    const float headY = ground + height - headSide / 2;
    writer.attachment("head", "head", "head", 0, headY, headSide, headSide);
    for (const std::string& skin : skins) writer.attachment("head", "head", "head", 0, headY, headSide, headSide, skin);
    for (const Animation& animation : animations) writer.animation(animation.name, animation.seconds);
    writer.write(folder_, base);
    // The skeleton writer bypasses `file`, so its three files are recorded here; otherwise a later
    // layout naming this skeleton would overwrite it with the default.
    written_->insert(base + ".json");
    written_->insert(base + ".atlas");
    written_->insert(folder + page);
}

void ArtWriter::particle(const std::string& path) const {
    engine::ValueMap emitter = testsupport::minimalEmitter();
    const std::string dot = labelOf(path) + "_dot.png";
    // The bare name, without a folder, because the dot's picture is stored beside the list:
    // "particles/water.plist" goes with "particles/water_dot.png".
    emitter["textureFileName"] = engine::Value(dot);
    emitter["maxParticles"] = engine::Value(12);
    emitter["duration"] = engine::Value(1.0);
    emitter["particleLifespan"] = engine::Value(0.8);
    emitter["speed"] = engine::Value(60.0);
    emitter["angleVariance"] = engine::Value(180.0);
    emitter["startColorRed"] = engine::Value(colour_.r / 255.0);
    emitter["startColorGreen"] = engine::Value(colour_.g / 255.0);
    emitter["startColorBlue"] = engine::Value(colour_.b / 255.0);
    emitter["finishColorAlpha"] = engine::Value(0.0);
    std::filesystem::create_directories(std::filesystem::path(folder_ + path).parent_path());
    engine::FileUtils::getInstance()->writeToFile(emitter, folder_ + path);
    written_->insert(path);
    const std::string dotPath = path.substr(0, path.rfind('/') + 1) + dot;
    file(dotPath, testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 255, 255, 255)));
}

void ArtWriter::link(const std::string& path, const std::string& target) const {
    const std::filesystem::path full = std::filesystem::path(folder_) / path;
    std::filesystem::create_directories(full.parent_path());
    std::error_code ignored;
    // Creating a link fails where something already exists, so an earlier run's link goes first.
    // Errors of the removal are dropped, while a failure to create the link throws before the path
    // is recorded.
    std::filesystem::remove(full, ignored);
    std::filesystem::create_symlink(target, full);
    written_->insert(path);
}

void ArtWriter::sound(const std::string& path, double seconds) const {
    file(path, testsupport::wavBytes(seconds, kToneSampleRate));
}

}  // namespace placeholderart
