#pragma once
// Characters' skeletons, atlases and pictures written at the paths their table rows name, for the tests of
// the characters and of the pages that show them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/TestApp.h"

namespace modeltest {

/// A skeleton and its atlas written as "<base>.json", "<base>.atlas" and one picture per page. Regions are
/// 8 x 8 blocks of one colour laid out along their page; attachments show them at any size.
class SkeletonWriter {
public:
    SkeletonWriter& bone(const std::string& name, float x, float y);
    /// Starts a page of the atlas; the regions that follow lie on it.
    SkeletonWriter& page(const std::string& file);
    /// A region of the current page, `width` x `height` pixels of one colour.
    SkeletonWriter& region(const std::string& name, uint32_t rgba, int width = 8, int height = 8);
    /// A region attachment of the slot (made on the root bone when new) in the skin, shown at (x, y) in
    /// `width` x `height`; the slot's setup attachment is the first one named for it.
    SkeletonWriter& attachment(const std::string& slot, const std::string& name, const std::string& region, float x,
                               float y, float width, float height, const std::string& skin = "default");
    /// An animation of that length (it turns a bone of its own, so nothing drawn moves).
    SkeletonWriter& animation(const std::string& name, float seconds);
    SkeletonWriter& animations(const std::string& hashJoined, float seconds);
    void write(const testsupport::TestApp& app, const std::string& base) const;

private:
    struct Bone { std::string name; float x, y; };
    struct Region { std::string name; uint32_t rgba; int width, height; };
    struct Page { std::string file; std::vector<Region> regions; };
    struct Attachment { std::string slot, name, region, skin; float x, y, width, height; };
    std::vector<Bone> bones_;
    std::vector<Page> pages_;
    std::vector<Attachment> attachments_;
    std::vector<std::pair<std::string, float>> animations_;
};

constexpr uint32_t kBlue = 0x0000ffff;
constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kGreen = 0x00ff00ff;
constexpr uint32_t kYellow = 0xffff00ff;

/// Writes an 8 x 8 picture of one colour.
void writePicture(const testsupport::TestApp& app, const std::string& file, uint32_t rgba, int size = 8);

/// The think bubble: bones "root" and "air" (0, 60), a cloud 80 x 60 around (0, 30); "aniStart" 0.3 s,
/// "aniIdle" 1 s, "aniEnd" 0.3 s.
void writeBubble(const testsupport::TestApp& app);
/// The heroine: a blue body 180 x 700 from the root up, bone "zui" at (0, 500), skins "mirra01" (red hair)
/// and "mirra02" (green hair), dress slots "crown" (at (0, 720)), "mask" and "maskh" of 8 x 8 regions named
/// as the dress expects; "aniIdle" 2 s and every animation her row names, 1 s each, and the extra ones, 1 s
/// each.
void writeHeroine(const testsupport::TestApp& app, const std::vector<std::string>& extraAnimations = {});
/// A plain character of the row: a blue body of its touch size from the root up, bone "zui" at (0, 500),
/// the row's skin and animations ("aniIdle" 2 s, the others 1 s), and the extra ones, 1 s each.
void writePerson(const testsupport::TestApp& app, const std::string& modelName,
                 const std::vector<std::string>& extraAnimations = {});
/// The female guests' shared skeleton on its four pages, skins "fguesta" .. "fguestc", body blue, bone "zui";
/// and their walking skeleton with skins "a" .. "c".
void writeFemaleGuests(const testsupport::TestApp& app);
/// The fox: a body 330 x 390, bone "zui", its row's animations.
void writeFox(const testsupport::TestApp& app);

}  // namespace modeltest
