// The easy find-the-difference game: five pictures with their prepared differences (two copies of each, a
// touch area and a circle per copy), the clock, star layer and hint panel, and the end panel.

#include "FindDifferenceEasyArt.h"

#include <cstdio>

#include "PlaceholderArt.h"
#include "pages/P003Easy.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

using finddifference::areaX;
using finddifference::areaY;
using finddifference::kArea;
using finddifference::kCounts;
using finddifference::numberOf;
using finddifference::pictureName;

// Pads with zeros to at least three digits: 7 becomes "007", while 1234 keeps all four. The 16
// characters hold any int with its sign and terminator.
std::string threeDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

}  // namespace

// numberOf keeps the two copies' names apart: k = 0 gives "001" and "011", k = 9 gives "010" and
// "020", and k = 10 jumps to "021" and "031" so as not to repeat the right copy's "011".
std::string finddifference::pictureName(int k, int copy) { return threeDigits(numberOf(k, copy)); }

// The corner function alone decides the placing, which lets the easy and the hard game share this
// loop. The layers are extended in place, and a count of zero leaves them as they are.
void finddifference::addDifferences(LayoutObject& bg, LayoutObject& touches, LayoutObject& circles, int count,
                                    const AreaCorner& corner, const std::string& folder) {
    for (int k = 0; k < count; ++k)
        for (int copy = 0; copy < 2; ++copy) {
            const int number = numberOf(k, copy);
            const auto [x, y] = corner(k, copy);
            // The corner is the touch area's lower left but the sprite is placed by its centre,
            // hence the half side: a corner at (80, 130) puts picture and circle at (100, 150).
            bg.child(
                centredSprite(pictureName(k, copy), folder + "difference.png").position(x + kArea / 2, y + kArea / 2));
            // Touch areas and circles carry the plain number ("touch1", "circle21"), unlike the
            // padded picture names.
            touches.child(panel("touch" + std::to_string(number)).size(kArea, kArea).position(x, y));
            circles.child(centredSprite("circle" + std::to_string(number), folder + "circle.png")
                              .position(x + kArea / 2, y + kArea / 2));
        }
}

LayoutObject& finddifference::withClockAndHints(LayoutObject& root, const std::string& folder) {
    // The hand's (50, 50) is in the clock's own space, the centre of its 100 by 100 picture. hint
    // comes after hint_s at the same spot, so it is drawn over it.
    return root
        .child(centredSprite("clock", folder + "clock.png")
                   .position(681, 700)
                   .child(centredSprite("zhen", folder + "zhen.png").position(50, 50)))
        .child(panel("starlayer").position(300, 700).child(centredSprite("star001", folder + "star.png")))
        .child(panel("panel_hint")
                   .size(120, 80)
                   .position(1150, 640)
                   .child(centredSprite("hint_s", folder + "hint_s.png").position(60, 40))
                   .child(centredSprite("hint", folder + "hint.png").position(60, 40)));
}

namespace {

LayoutObject pictureLayout(const ArtWriter& art, int picture, int count) {
    const std::string folder = "game/03_minigames/p003/";
    LayoutObject bg = panel("bglayer").size(1363, 768);
    // Both sides show the same file; they differ only through the difference sprites, which must
    // be added afterwards to be drawn over it.
    bg.child(centredSprite("left", folder + "picture" + threeDigits(picture) + ".png").position(340, 384));
    bg.child(centredSprite("right", folder + "picture" + threeDigits(picture) + ".png").position(940, 384));
    LayoutObject touches = panel("touchlayer").size(1363, 768);
    LayoutObject circles = panel("circlelayer").size(1363, 768);
    // Only x depends on the copy, and its step of 600 equals the distance between the picture
    // centres (340 and 940): k = 5 lands at (190, 240) and (790, 240).
    finddifference::addDifferences(
        bg, touches, circles, count, [](int k, int copy) { return std::make_pair(areaX(k, copy), areaY(k)); }, folder);
    LayoutObject root = panel("root").size(1363, 768);
    root.child(pageBackground(art.colour()));
    root.child(centredSprite("mengban", folder + "mengban.png").position(681, 384))
        .child(bg)
        .child(touches)
        .child(circles);
    finddifference::withClockAndHints(root, folder);
    art.picture(folder + "picture" + threeDigits(picture) + ".png", 480, 520);
    return root;
}

}  // namespace

void writeFindDifferenceEasyArt(const ArtWriter& art) {
    for (int i = 0; i < P003Easy::kPictureCount; ++i) {
        // File numbers start at 1 but kCounts at 0: i = 0 writes p003_different001.json with 11
        // differences.
        const std::string file = "game/json/p003_different" + threeDigits(i + 1) + ".json";
        art.layout(file, pictureLayout(art, i + 1, kCounts[i]));
    }
    const std::string folder = "game/03_minigames/p003/";
    art.layout("game/json/p003_end.json",
               panel("end")
                   .size(500, 300)
                   .child(centredSprite("lose", folder + "lose.png").position(250, 150))
                   .child(centredSprite("win", folder + "win.png").position(250, 150))
                   .child(centredSprite("timeup", folder + "timeup.png").position(250, 150)));
    // The wand that flies to a difference a hint shows.
    art.skeleton("game/skeleton/p003/hint", {"animation"}, 80, 80);
    // As large as kArea, so it fills its touch area exactly; the circle reaches 5 beyond it on
    // each side.
    art.picture(folder + "difference.png", 40, 40);
    art.picture(folder + "circle.png", 50, 50);
    art.picture(folder + "mengban.png", 1363, 768);
    art.picture(folder + "clock.png", 100, 100);
    art.picture(folder + "zhen.png", 8, 40);
    art.picture(folder + "star.png", 32, 32);
    art.buttonPicture(folder + "hint.png", 100, 70);
    art.picture(folder + "hint_s.png", 100, 70);
    for (const char* name : {"lose", "win", "timeup"}) art.picture(folder + name + ".png", 400, 200);
    for (const char* name : {"add", "decrease", "wrong"}) art.picture(folder + name + ".png", 60, 40);
}

}  // namespace placeholderart
