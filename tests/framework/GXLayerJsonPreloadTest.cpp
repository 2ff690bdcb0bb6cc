// The layout preloader: events and completion frames, nested layouts (self-nesting included), what a layout
// asks for, texture batches, picture requests, the skeleton pass after the pages, the task count, and many
// requests on two workers at once.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/MainThread.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXPreloadFixture.h"
#include "framework/GXSkeletonDataCache.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/LayoutWriter1x.h"
#include "support/SkeletonFixture.h"

using gxtest::drainPreloads;
using gxtest::PreloadEvents;
using testsupport::LayoutObject;
using testsupport::panel;
using testsupport::sprite;
using testsupport::Widget1x;

namespace {

using SkeletonPair = std::pair<std::string, std::string>;

// A node of this kind points at another layout file through "FileData". The preloader is expected
// to treat that file as a further layout to request, whereas "FileData" on a sprite, panel or
// image view names a picture.
LayoutObject nested(const std::string& name, const std::string& file) {
    return LayoutObject("ProjectNodeObjectData", name).file("FileData", file);
}

// The settings are JSON text stored as a plain string property, so the scan has to parse that
// string a second time to reach the "JsonFile" and "AtlasFile" keys inside it.
Widget1x skeleton1x(const std::string& name, const std::string& settings) {
    return Widget1x("TRSpineView", name).text("customProperty", settings);
}

/// 1.x widgets of every kind that asks for pictures, a skeleton, and one of each left out.
Widget1x widgets1x() {
    // The order of the children matters, because the expected lists are compared in order.
    // Scanning goes depth first: the font under "picture" comes before the button's three states,
    // and the skeleton's page comes last. "missing" names a picture that is never written.
    // "noAtlas" has no "AtlasFile" key and must add nothing, even though skeleton/crlf.atlas lies
    // beside its JSON file.
    return Widget1x("Panel", "root")
        .child(Widget1x("ImageView", "picture")
                   .path("fileNameData", "pics/sprite.png")
                   .child(Widget1x("LabelBMFont", "font").path("fileNameData", "fonts/title.fnt")))
        .child(Widget1x("Button", "button")
                   .path("normalData", "pics/normal.png")
                   .path("pressedData", "pics/pressed.png")
                   .path("disabledData", "pics/disabled.png"))
        .child(Widget1x("ImageView", "missing").path("fileNameData", "pics/none.png"))
        .child(skeleton1x("hero", R"({"JsonFile": "skeleton/fixture.json", "AtlasFile": "skeleton/fixture.atlas"})"))
        .child(skeleton1x("noAtlas", R"({"JsonFile": "skeleton/crlf.json"})"));
}

LayoutObject skeleton(const std::string& name, const std::string& jsonFile) {
    // Only the JSON file is given. The atlas is expected under the same name with another
    // extension, so skeleton/fixture.json pairs with skeleton/fixture.atlas. The 1.x widget
    // differs, as it names its atlas itself.
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", jsonFile);
}

/// A "FileData" timeline track of texture frames.
std::string textureTrack(int actionTag, const std::vector<std::string>& pictures) {
    // Frames are spaced five apart: for two pictures the frame indexes are 0 and 5. The separator
    // is written before every frame but the first, so an empty list still gives a valid, empty
    // "Frames" array.
    std::string frames;
    for (size_t i = 0; i < pictures.size(); ++i)
        frames += std::string(i ? ", " : "") + "{\"FrameIndex\": " + std::to_string(i * 5) +
                  ", \"TextureFile\": {\"Type\": \"Normal\", \"Path\": " + testsupport::jsonQuoted(pictures[i]) + "}}";
    return "{\"ActionTag\": " + std::to_string(actionTag) + ", \"Property\": \"FileData\", \"Frames\": [" + frames +
           "]}";
}

// The preloader is a process-wide singleton that the fixture only borrows, so its task count is
// not reset by creating a new fixture. Members are built in declaration order and destroyed in
// reverse, which means the app exists before the event recorder and outlives it.
class GXLayerJsonPreloadTest : public ::testing::Test {
protected:
    void writePicture(const std::string& path) const {
        app.writeAsset(path, testsupport::encodePng(testsupport::Pixels::filled(4, 4, 200, 100, 0, 255)));
    }
    void writeLayout(const std::string& file, const LayoutObject& root) const {
        app.writeAsset(file, testsupport::layoutFile(root));
    }
    /// What the layout file asks for, scanned as a worker scans it.
    static std::unique_ptr<PreloadJsonResourceInfo> scan(const std::string& file) {
        // The scan runs directly on the calling thread, with no request, event or task count
        // involved. The file name has to be set before parseJson, since it is the only input the
        // scan gets. The caller owns the result.
        auto result = std::make_unique<PreloadJsonResourceInfo>();
        result->preloadInfo = std::make_unique<PreloadInfo>();
        result->preloadInfo->file = file;
        GXLayerJsonPreload::parseJson(result.get());
        return result;
    }

    testsupport::TestApp app;
    PreloadEvents events;
    GXLayerJsonPreload* preloader = GXLayerJsonPreload::getInstance();
};

}  // namespace

// This steps the frames by hand rather than draining, because the exact frame of each stage is
// what is checked: the start event during the call, one background job, one frame that collects
// its result, and one more that completes the request.
TEST_F(GXLayerJsonPreloadTest, ALayoutWithNothingToLoadCompletesOnALaterFrameOnTheMainThread) {
    writeLayout("layouts/empty.json", panel("root"));
    int marker = 0;
    std::vector<std::string> calls;
    // The address of the marker serves as an identity: the same pointer must come back in the
    // callback and in both events. The string also records how many complete events had been seen
    // by then, so "completes before: 0" proves that the callback runs ahead of the complete event.
    preloader->asyncPreload("layouts/empty.json", &marker, [&](const std::string& file, void* user) {
        calls.push_back(file + (user == &marker ? "|marker" : "|other") + (engine::isMainThread() ? "|main" : "|worker") +
                        "|completes before: " + std::to_string(events.completes.size()));
    });
    EXPECT_EQ(events.starts, std::vector<void*>{&marker}) << "the start event at once";
    EXPECT_EQ(preloader->getTaskCount(), 1);

    EXPECT_EQ(app.runBackgroundWork(), 1u);
    app.stepFrames(1);
    EXPECT_TRUE(calls.empty()) << "the check that takes the result leaves the completion to the next tick";
    app.stepFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"layouts/empty.json|marker|main|completes before: 0"});
    EXPECT_EQ(events.completes, std::vector<void*>{&marker}) << "the complete event right after the callback";
    EXPECT_EQ(preloader->getTaskCount(), 0);

    // A missing layout, without a callback, completes all the same.
    preloader->asyncPreload("layouts/missing.json", nullptr, nullptr);
    // The number is the total of completions since the fixture was built, not the number still to
    // come: one from the first request plus this one.
    ASSERT_TRUE(drainPreloads(app, events, 2));
    EXPECT_EQ(events.completes, (std::vector<void*>{&marker, nullptr}));
    EXPECT_EQ(events.offMainThread, 0);
}

// Three layouts make three requests: the main one and one for each nested file. Nested requests
// carry a null user pointer and have no callback, so a caller learns only about its own layout and
// must not take its callback as a sign that nested content is ready.
TEST_F(GXLayerJsonPreloadTest, NestedLayoutsAreRequestsOfTheirOwnThatTheParentDoesNotWaitFor) {
    writeLayout("layouts/main.json",
                panel("root").child(nested("a", "layouts/a.json")).child(nested("b", "layouts/b.json")));
    writeLayout("layouts/a.json", panel("a"));
    writeLayout("layouts/b.json", panel("b").child(sprite("pic", "pics/b.png")));
    writePicture("pics/b.png");
    int marker = 0;
    // The starting value is one the test can't reach, so the later check for 0 also proves that
    // the callback ran at all.
    size_t completesAtCallback = 99;
    preloader->asyncPreload("layouts/main.json", &marker,
                            [&](const std::string&, void*) { completesAtCallback = events.completes.size(); });

    ASSERT_TRUE(drainPreloads(app, events, 3));
    EXPECT_EQ(events.starts, (std::vector<void*>{&marker, nullptr, nullptr}));
    EXPECT_EQ(events.completes, (std::vector<void*>{&marker, nullptr, nullptr}));
    EXPECT_EQ(completesAtCallback, 0u) << "the caller's callback came before any nested layout completed";
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("pics/b.png"), nullptr);
}

// The two files refer to each other and to themselves, so without a check on the chain of layouts
// the requests would never end. Exactly two are expected, loop and inner. The path
// "layouts/../layouts/./loop.json" must be recognised as "layouts/loop.json", so comparing the raw
// strings would not be enough.
TEST_F(GXLayerJsonPreloadTest, ALayoutThatNestsItselfIsNotRequestedAgain) {
    // Directly, through another layout that also nests itself, and under other spellings of the path.
    writeLayout("layouts/loop.json",
                panel("root").child(nested("self", "layouts/loop.json")).child(nested("inner", "layouts/inner.json")));
    writeLayout("layouts/inner.json", panel("inner")
                                          .child(nested("back", "layouts/loop.json"))
                                          .child(nested("self", "layouts/inner.json"))
                                          .child(nested("spelled", "layouts/../layouts/./loop.json")));
    preloader->asyncPreload("layouts/loop.json", nullptr, nullptr);

    ASSERT_TRUE(drainPreloads(app, events, 2));
    EXPECT_EQ(events.starts.size(), 2u);
    EXPECT_EQ(events.completes.size(), 2u);
    EXPECT_TRUE(app.logContains("layout nests itself, not preloaded again: layouts/loop.json"));
}

TEST_F(GXLayerJsonPreloadTest, WhatALayoutAsksFor) {
    // Everything the rows expect to be left out for a reason other than absence has to exist on
    // disk. For example, pics/hidden.png is written so that its absence from the result can only
    // come from the editor-only flag. For the bitmap font just the picture is written and no .fnt
    // file, as only the picture is looked up.
    for (const char* picture : {"layouts/sheet.png", "pics/layer.png", "pics/sprite.png", "pics/image.png", "pics/normal.png",
                                "pics/pressed.png", "pics/disabled.png", "fonts/title.png", "pics/frame1.png",
                                "pics/frame2.png", "pics/hidden.png", "skeleton/page1.png", "skeleton/page2.png"})
        writePicture(picture);
    skeletontest::writeFixtureFiles(app);
    app.writeAsset("skeleton/crlf.json", skeletontest::fixtureSkeletonJson());
    // Every line ends in CR LF, so the separator between pages is a line holding a lone CR, which
    // must count as blank. A CR kept at the end of "page1.png" would make the existence check
    // fail. The last page, absent.png, is not written and must drop out without affecting the two
    // before it.
    app.writeAsset("skeleton/crlf.atlas", "\r\npage1.png\r\nformat: RGBA8888\r\nbody\r\n  xy: 0, 0\r\n\r\n"
                                          "page2.png\r\nformat: RGBA8888\r\narm\r\n  xy: 0, 0\r\n\r\nabsent.png\r\n");
    // An atlas without its skeleton JSON: the pair is incomplete, so neither the pair nor the
    // atlas pages may be listed.
    app.writeAsset("skeleton/orphan.atlas", skeletontest::fixtureAtlasText());

    // The three vectors are compared element by element, so a row fixes the order of first
    // appearance and the removal of duplicates as well as the contents.
    struct Row {
        const char* what;
        std::string layout;
        std::vector<std::string> textures;
        std::vector<SkeletonPair> skeletons;
        std::vector<std::string> layouts;
    };
    // Pictures and skeletons are listed only if their files exist, while a nested layout is listed
    // even when absent, because its own request deals with the missing file. Duplicates collapse:
    // the frames frame1, frame2, frame1 give two entries. For 1.x sheets, one plist with one
    // texture replaces the widgets' own pictures, but two plists with one texture do not pair, and
    // the widgets' pictures are then taken as files.
    const std::vector<Row> rows = {
        {"pictures of layers, sprites and image views",
         testsupport::layoutFile(panel("root")
                                     .file("FileData", "pics/layer.png")
                                     .child(sprite("s", "pics/sprite.png"))
                                     .child(LayoutObject("ImageViewObjectData", "i").file("FileData", "pics/image.png"))),
         {"pics/layer.png", "pics/sprite.png", "pics/image.png"},
         {},
         {}},
        {"the three button states, each once",
         testsupport::layoutFile(panel("root")
                                     .child(testsupport::button("b", "pics/normal.png")
                                                .file("PressedFileData", "pics/pressed.png")
                                                .file("DisabledFileData", "pics/disabled.png"))
                                     .child(testsupport::button("again", "pics/normal.png"))),
         {"pics/normal.png", "pics/pressed.png", "pics/disabled.png"},
         {},
         {}},
        {"a bitmap font asked as its picture",
         testsupport::layoutFile(panel("root").child(
             LayoutObject("TextBMFontObjectData", "t").file("LabelBMFontFile_CNB", "fonts/title.fnt"))),
         {"fonts/title.png"},
         {},
         {}},
        {"a skeleton: its atlas pages and the pair",
         testsupport::layoutFile(panel("root").child(skeleton("k", "skeleton/fixture.json"))),
         {"skeleton/fixture.png"},
         {{"skeleton/fixture.json", "skeleton/fixture.atlas"}},
         {}},
        {"a CR LF atlas: every existing page, no CR in a name",
         testsupport::layoutFile(panel("root").child(skeleton("k", "skeleton/crlf.json"))),
         {"skeleton/page1.png", "skeleton/page2.png"},
         {{"skeleton/crlf.json", "skeleton/crlf.atlas"}},
         {}},
        {"texture frames of FileData tracks only",
         testsupport::layoutFile(panel("root"), 10, 1.0, {},
                                 {textureTrack(1, {"pics/frame1.png", "pics/frame2.png", "pics/frame1.png"}),
                                  testsupport::positionTrack(1, {{0, 1.0, 2.0}})}),
         {"pics/frame1.png", "pics/frame2.png"},
         {},
         {}},
        {"missing files left out",
         testsupport::layoutFile(panel("root")
                                     .child(sprite("s", "pics/none.png"))
                                     .child(testsupport::button("b", "pics/none.png"))
                                     .child(LayoutObject("TextBMFontObjectData", "t")
                                                .file("LabelBMFontFile_CNB", "fonts/none.fnt"))
                                     .child(skeleton("k", "skeleton/orphan.json"))),
         {},
         {},
         {}},
        {"editor-only and layout-only sprites and skeletons give nothing of their subtree",
         testsupport::layoutFile(panel("root")
                                     .child(sprite("e", "pics/hidden.png")
                                                .flag("EditorOnly", true)
                                                .child(sprite("under", "pics/sprite.png")))
                                     .child(skeleton("k", "skeleton/fixture.json").flag("LayoutOnly", true))),
         {},
         {},
         {}},
        {"nested layouts, found or not",
         testsupport::layoutFile(
             panel("root").child(nested("n", "layouts/absent.json")).child(nested("m", "layouts/absent.json"))),
         {},
         {},
         {"layouts/absent.json"}},
        {"1.x widgets by class name",
         testsupport::layoutFile1x(widgets1x()),
         {"pics/sprite.png", "fonts/title.png", "pics/normal.png", "pics/pressed.png", "pics/disabled.png",
          "skeleton/fixture.png"},
         {{"skeleton/fixture.json", "skeleton/fixture.atlas"}},
         {}},
        {"1.x sheets: their textures beside the layout, and the widgets' skeletons only",
         testsupport::layoutFile1x(widgets1x(), {}, {"sheet.plist"}, {"sheet.png"}),
         {"layouts/sheet.png", "skeleton/fixture.png"},
         {{"skeleton/fixture.json", "skeleton/fixture.atlas"}},
         {}},
        {"1.x sheets that do not pair up: the widgets' pictures as files",
         testsupport::layoutFile1x(Widget1x("Panel", "root").child(
                                       Widget1x("ImageView", "picture").path("fileNameData", "pics/sprite.png")),
                                   {}, {"a.plist", "b.plist"}, {"sheet.png"}),
         {"pics/sprite.png"},
         {},
         {}},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // The layout's folder is part of the expectation: a 1.x sheet texture is resolved beside
        // the layout, so "sheet.png" becomes "layouts/sheet.png". A file of its own for each row
        // keeps the rows from sharing content.
        const std::string file = "layouts/row" + std::to_string(i) + ".json";
        app.writeAsset(file, row.layout);
        const std::unique_ptr<PreloadJsonResourceInfo> result = scan(file);
        EXPECT_EQ(result->textureFiles.items(), row.textures) << row.what;
        EXPECT_EQ(result->skeletonFiles.items(), row.skeletons) << row.what;
        EXPECT_EQ(result->layoutFiles.items(), row.layouts) << row.what;
        // Scanning only collects names. Parsing the skeletons is a later pass that follows the
        // textures, so the flag must still be false here.
        EXPECT_FALSE(result->skeletonsParsed) << row.what;
    }
}

// A batch has to count down for each picture whatever becomes of it. If a cached picture or one
// that fails to decode were not counted, the request would stay open and the drain would not reach
// its one completion.
TEST_F(GXLayerJsonPreloadTest, ATextureBatchCountsCachedAndUndecodablePictures) {
    writePicture("pics/fresh.png");
    writePicture("pics/cached.png");
    app.writeAsset("pics/broken.png", "not a picture at all");
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Loading the picture beforehand puts it in the cache before the batch asks for it.
    ASSERT_NE(textures->addImage("pics/cached.png"), nullptr);
    // The broken picture comes first, so its failure must not stop the ones after it.
    writeLayout("layouts/batch.json", panel("root")
                                          .child(sprite("broken", "pics/broken.png"))
                                          .child(sprite("cached", "pics/cached.png"))
                                          .child(sprite("fresh", "pics/fresh.png")));
    bool called = false;
    preloader->asyncPreload("layouts/batch.json", nullptr, [&](const std::string&, void*) { called = true; });

    ASSERT_TRUE(drainPreloads(app, events, 1));
    EXPECT_TRUE(called);
    EXPECT_NE(textures->getTextureForKey("pics/fresh.png"), nullptr);
    EXPECT_EQ(textures->getTextureForKey("pics/broken.png"), nullptr);
}

// Entries that can't be loaded are dropped, and the remaining two pictures form a single request
// with one start event, one callback and one complete event.
TEST_F(GXLayerJsonPreloadTest, APictureRequestDecodesTheListedPicturesThatExistAsOneBatch) {
    writePicture("pics/frame.png");
    writePicture("pics/chair.png");
    int marker = 0;
    std::vector<std::string> calls;
    preloader->asyncPreloadPictures({"pics/frame.png", "", "pics/none.png", "pics/chair.png"}, &marker,
                                    [&](const std::string& file, void* user) {
                                        // The brackets mark where the name begins and ends, so a
                                        // name with nothing in it still shows. A picture request
                                        // has no single file to report, hence "[]".
                                        calls.push_back("[" + file + "]" + (user == &marker ? "|marker" : "|other"));
                                    });
    EXPECT_EQ(events.starts, std::vector<void*>{&marker}) << "the start event at once";
    EXPECT_EQ(preloader->getTaskCount(), 1);

    ASSERT_TRUE(drainPreloads(app, events, 1));
    EXPECT_EQ(calls, std::vector<std::string>{"[]|marker"});
    EXPECT_EQ(events.completes, std::vector<void*>{&marker});
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    EXPECT_NE(textures->getTextureForKey("pics/frame.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey("pics/chair.png"), nullptr);
    EXPECT_EQ(preloader->getTaskCount(), 0);
    EXPECT_FALSE(app.logContains("pics/none.png")) << "a picture that does not exist is passed over silently";
}

// The request passes through several stages: scan, texture batch, then skeleton parsing. Code that
// waits for the task count to reach zero relies on no gap appearing between them, so the count is
// sampled on every frame.
TEST_F(GXLayerJsonPreloadTest, SkeletonsAreParsedAfterTheirPagesWhileTheTaskCountStaysAboveZero) {
    skeletontest::writeFixtureFiles(app);
    writeLayout("layouts/hero.json", panel("root").child(skeleton("hero", skeletontest::kFixtureSkeletonFile)));
    GXSkeletonDataCache* cache = GXSkeletonDataCache::getInstance();
    const engine::TextureCache* textures = engine::TextureCache::getInstance();
    int countAtCallback = -1;
    preloader->asyncPreload("layouts/hero.json", nullptr,
                            [&](const std::string&, void*) { countAtCallback = preloader->getTaskCount(); });

    bool pageCachedAtParse = false;
    bool parsed = false;
    std::vector<int> countsBeforeCompletion;
    // The limit of 60 frames turns a request that never completes into a failed assertion instead
    // of a hang.
    for (int frame = 0; frame < 60 && events.completes.empty(); ++frame) {
        countsBeforeCompletion.push_back(preloader->getTaskCount());
        // The cache is read before the background work runs. If it were read afterwards, a page
        // that arrived late could not be told from one that was there before the parse began.
        const bool pageCached = textures->getTextureForKey("skeleton/fixture.png") != nullptr;
        app.runBackgroundWork();
        if (!parsed && cache->getSkeletonData(skeletontest::kFixtureSkeletonFile)) {
            parsed = true;
            pageCachedAtParse = pageCached;
        }
        app.stepFrames(1);
    }
    ASSERT_EQ(events.completes.size(), 1u);
    EXPECT_TRUE(parsed);
    EXPECT_TRUE(pageCachedAtParse) << "the atlas page was in the texture cache before the worker parsed";
    for (const int count : countsBeforeCompletion) EXPECT_GT(count, 0);
    // The count is lowered only after the callback returns, so a callback that reads it sees its
    // own request included.
    EXPECT_EQ(countAtCallback, 1) << "the skeleton pass is still counted while it completes";
    EXPECT_EQ(preloader->getTaskCount(), 0);

    // A skeleton the cache holds is added again: the cache keeps its data, and the request completes.
    GXSkeletonData* held = cache->getSkeletonData(skeletontest::kFixtureSkeletonFile);
    // Pointer equality is the point of this part: callers may keep the raw pointer, so a second
    // preload must leave the existing data object in place rather than swap in a new one. The
    // callback reports the JSON file, not the atlas.
    int marker = 0;
    std::vector<std::string> calls;
    preloader->asyncPreloadSpine(skeletontest::kFixtureSkeletonFile, skeletontest::kFixtureAtlasFile, &marker,
                                 [&](const std::string& file, void* user) {
                                     calls.push_back(file + (user == &marker ? "|marker" : "|other"));
                                 });
    ASSERT_TRUE(drainPreloads(app, events, 2));
    EXPECT_EQ(calls, std::vector<std::string>{"skeleton/fixture.json|marker"});
    EXPECT_EQ(events.completes.back(), &marker);
    EXPECT_EQ(cache->getSkeletonData(skeletontest::kFixtureSkeletonFile), held);
}

// Scans, decodes and skeleton parses overlap here on two threads while the main thread keeps
// issuing requests and stepping frames. All files are written before the threads start, so the
// workers only meet finished assets.
TEST_F(GXLayerJsonPreloadTest, ManyRequestsAtOnceOnTwoConcurrentWorkers) {
    skeletontest::writeFixtureFiles(app);
    constexpr int kLayouts = 16;
    for (int i = 0; i < kLayouts; ++i) {
        const std::string picture = "pics/p" + std::to_string(i) + ".png";
        writePicture(picture);
        LayoutObject root = panel("root").child(sprite("s", picture));
        // Layouts 0, 4, 8 and 12 share one skeleton, so several requests may want to parse and add
        // the same data at the same time.
        if (i % 4 == 0) root.child(skeleton("k", skeletontest::kFixtureSkeletonFile));
        // Layouts 0, 5, 10 and 15 nest the next one: l1, l6, l11 and l16. The first three are also
        // requested directly and are still counted twice. l16.json is never written, as the loop
        // ends at 15, yet its request completes like that of any missing layout.
        if (i % 5 == 0) root.child(nested("n", "layouts/l" + std::to_string(i + 1) + ".json"));
        writeLayout("layouts/l" + std::to_string(i) + ".json", root);
    }
    // Shared by both threads by reference, so it has to outlive them; the joins below ensure that.
    std::atomic<bool> stop{false};
    // Two threads each run the queued work on a worker of their own, beside the main thread's frames.
    const auto pump = [this, &stop] {
        while (!stop.load()) {
            // Yielding when the queue is empty keeps an idle worker from taking processor time
            // that the main thread needs to step its frames.
            if (app.backgroundExecutor().runQueued() == 0) std::this_thread::yield();
        }
    };
    std::thread first(pump);
    std::thread second(pump);

    int callbacks = 0;
    int offMainThread = 0;
    // The counters are plain integers, which relies on the callbacks running on the main thread;
    // the second counter checks exactly that.
    const GXPreloadCallback count = [&](const std::string&, void*) {
        ++callbacks;
        if (!engine::isMainThread()) ++offMainThread;
    };
    for (int i = 0; i < kLayouts; ++i) preloader->asyncPreload("layouts/l" + std::to_string(i) + ".json", nullptr, count);
    for (int i = 0; i < 3; ++i)
        preloader->asyncPreloadSpine(skeletontest::kFixtureSkeletonFile, skeletontest::kFixtureAtlasFile, nullptr,
                                     count);
    // That makes 16 + 3 + 4 = 23 requests. Nested ones have no callback, so the callback count
    // checked below is 19.
    const size_t expected = kLayouts + 3 + 4;  // four layouts nest one more
    // Both conditions are needed, since the last complete event and the last drop of the task
    // count are separate steps. The loop must not use an assertion that returns early: destroying
    // a thread that has not been joined ends the process.
    for (int frame = 0; frame < 600 && (events.completes.size() < expected || preloader->getTaskCount() > 0); ++frame)
        app.stepFrames(1);
    stop = true;
    first.join();
    second.join();

    // The workers may have stopped with work still queued if the frame limit was reached, so the
    // drain finishes the rest before the totals are compared.
    ASSERT_TRUE(drainPreloads(app, events, expected));
    EXPECT_EQ(events.starts.size(), expected);
    EXPECT_EQ(events.completes.size(), expected);
    EXPECT_EQ(callbacks, kLayouts + 3);
    EXPECT_EQ(offMainThread, 0);
    EXPECT_EQ(events.offMainThread, 0);
    EXPECT_NE(GXSkeletonDataCache::getInstance()->getSkeletonData(skeletontest::kFixtureSkeletonFile), nullptr);
}
