// Mutated copies of valid fixtures must never crash the readers; a sanitizer build checks memory.

#include <gtest/gtest.h>

#include "support/SkeletonFixture.h"
#include "base/Log.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/Json.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"

#include <random>

using namespace engine;
using namespace skeletontest;

namespace {

// Makes one to four random edits to a copy of the text: overwrite a character, erase a run, insert
// a token or repeat a slice. Small edits leave much of the structure intact, so damage also lands
// deep inside otherwise valid input.
std::string mutate(const std::string& text, std::mt19937& random) {
    std::string out = text;
    const char tokens[] = "{}[]\":,-.0123456789eE \n\\ntruefalsenull";
    const int edits = 1 + static_cast<int>(random() % 4);
    // An erase can empty the text, and random() % out.size() would then divide by zero, so the
    // loop stops early.
    for (int i = 0; i < edits && !out.empty(); ++i) {
        const size_t at = random() % out.size();
        switch (random() % 4) {
            // The minus one leaves out the array's terminating zero, which would cut the text
            // short at c_str().
            case 0: out[at] = tokens[random() % (sizeof tokens - 1)]; break;
            case 1: out.erase(at, 1 + random() % 8); break;
            case 2: out.insert(at, 1, tokens[random() % (sizeof tokens - 1)]); break;
            default: out.insert(at, out.substr(random() % out.size(), random() % 16)); break;
        }
    }
    return out;
}

}  // namespace

TEST(Fuzz, ReadersSurviveMutatedInput) {
    setLogToStderr(false);
    // A fixed seed makes a given build repeat the same mutations on each run, so a failure can be
    // reproduced.
    std::mt19937 random(12345);
    RecordingTextureLoader textures;
    auto atlas = Atlas::createFromText(fixtureAtlasText(), "", &textures);
    ASSERT_TRUE(atlas);
    AtlasAttachmentLoader loader(*atlas);
    const std::string skeleton = fixtureSkeletonJson();
    const std::string atlasText = fixtureAtlasText();
    int parsed = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string json = mutate(skeleton, random);
        if (Json* tree = Json_create(json.c_str())) {
            ++parsed;
            Json_dispose(tree);
        }
        SkeletonJson reader(loader);
        if (auto data = reader.readSkeletonData(json.c_str())) {
            // Data the reader accepted must also pose safely.
            Skeleton posed(*data);
            for (const auto& animation : data->animations)
                for (const float time : {0.0f, 0.3f, 5.0f}) {
                    // Time 5 with looping on makes the time wrap, even for animations whose
                    // duration a mutation has changed.
                    animation->apply(posed, time, true, 0.5f);
                    posed.updateWorldTransform();
                    posed.getBounds();
                }
        }
        // The result is dropped because a null atlas is as acceptable here as a parsed one.
        Atlas::createFromText(mutate(atlasText, random), "", &textures);
    }
    EXPECT_GT(parsed, 0);  // some mutations stay valid JSON and reach the skeleton reader's checks
    setLogToStderr(true);
}
