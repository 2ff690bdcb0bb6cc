#pragma once
// Characters' skeletons, atlases and pictures written at the paths their table rows name, for the tests of
// the characters and of the pages that show them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/SkeletonWriter.h"
#include "support/TestApp.h"

namespace modeltest {

using testsupport::SkeletonWriter;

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
