// The files a model names beside it: read only from below its own folder, each once, within the model's bounds.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/three/GltfBounds.h"
#include "engine/nodes/three/GltfFiles.h"
#include "engine/nodes/three/GltfReader.h"
#include "engine/nodes/three/Sprite3D.h"
#include "engine/textures/ImageCodecs.h"
#include "NodesFixture.h"
#include "support/ModelFixtures.h"

using namespace engine;
using namespace nodetest;
using testsupport::GltfWriter;

namespace {

namespace fs = std::filesystem;

// The refusals tested here write to the log by design, so stderr output is off while a test runs
// and is switched back on before the base teardown.
class ModelFilesTest : public NodeSceneTest {
protected:
    void SetUp() override {
        NodeSceneTest::SetUp();
        setLogToStderr(false);
    }
    void TearDown() override {
        setLogToStderr(true);
        NodeSceneTest::TearDown();
    }

    static std::string png(int side) {
        return testsupport::encodePng(testsupport::Pixels::filled(side, side, 0, 255, 0, 255));
    }
    // Writes the model and then loads it. The log is cleared in between, so later `logContains`
    // checks see lines from this load and not from an earlier case.
    bool read(const std::string& file, const std::string& content, ModelData* out) {
        app.writeAsset(file, content);
        clearCapturedLog();
        return readGltfModel(file, ModelParts::ALL, out);
    }
};

/// A file beside the art folder, of the triangle's buffer bytes (or a picture): were it read, the model
/// would load.
class OutsideFile {
public:
    // With an art folder "/tmp/art/", `parent_path` drops the trailing slash and gives "/tmp/art",
    // so the name "secret.bin" becomes "/tmp/art-secret.bin": a sibling of the art folder, not a
    // file in it.
    OutsideFile(const std::string& artFolder, const std::string& name, const std::string& content)
        : path_(fs::path(artFolder).parent_path().string() + "-" + name) {
        // The helper takes a folder and a name below it; `substr(1)` cuts the leading slash
        // because the folder is already "/".
        testsupport::writeFileBelow("/", path_.substr(1), content);
    }
    ~OutsideFile() { fs::remove(path_); }
    /// The file's full path; its name from the art folder's own folder is the art folder's name, "-", `name`.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST_F(ModelFilesTest, NamesThatLeaveTheModelsFolderAreRefusedAndTheFileOutsideIsNeverRead) {
    const std::string triangle = testsupport::triangleModel().binary();
    const OutsideFile buffer(app.assetsPath(), "secret.bin", triangle);
    const OutsideFile picture(app.assetsPath(), "secret.png", png(4));
    // From "models/": up to the art folder, up once more to the folder the outside files lie in.
    const std::string up = "../../" + fs::path(buffer.path()).filename().string();
    const std::string upPicture = "../../" + fs::path(picture.path()).filename().string();
    std::string encodedUp = up;
    // The first six characters are "../../". Their replacement mixes lower and upper case hex, so
    // the check has to recognise both spellings of an encoded dot.
    encodedUp.replace(0, 6, "%2e%2e/%2E%2E/");
    fs::create_directories(app.assetsPath() + "models");
    // The link's own name is an ordinary one inside the model's folder, so nothing in the URI
    // gives it away; its target has to be resolved to see that it leads out.
    ASSERT_EQ(::symlink(buffer.path().c_str(), (app.assetsPath() + "models/link.bin").c_str()), 0);

    // `reason` is the end of the expected log line. Checking it ties each refusal to its own rule:
    // a model that failed for some other cause would not pass.
    const struct {
        const char* form;
        std::string uri;
        bool picture;
        const char* reason;
    } cases[] = {
        {"dot dot", up, false, "a \"..\" segment"},
        {"dot dot below a folder", "sub/../" + up, false, "a \"..\" segment"},
        {"percent-encoded dots", encodedUp, false, "a percent-encoded dot or separator"},
        {"percent-encoded slash", "..%2f..%2fsecret.bin", false, "a percent-encoded dot or separator"},
        {"absolute path", buffer.path(), false, "an absolute path"},
        {"file scheme", "file://" + buffer.path(), false, "a scheme other than data:"},
        {"web scheme", "https://example.com/triangle.bin", false, "a scheme other than data:"},
        {"backslashes", "..\\..\\secret.bin", false, "a backslash"},
        {"a link out of the folder", "link.bin", false, "it lies outside the model's folder"},
        {"a picture up the tree", upPicture, true, "a \"..\" segment"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const std::string file = "models/m" + std::to_string(n++) + ".gltf";
        // Picture cases put the URI on an image of a textured quad, the others on the triangle's
        // buffer through `gltf(c.uri)`. Both outside files hold valid content, so a load that
        // wrongly followed the name could succeed and be noticed.
        GltfWriter writer = c.picture ? testsupport::texturedQuadModel("", c.uri) : testsupport::triangleModel();
        ModelData model;
        EXPECT_FALSE(read(file, c.picture ? writer.gltf() : writer.gltf(c.uri), &model));
        EXPECT_TRUE(app.logContains("3D model: " + file + " not loaded: refused the file \"" + c.uri + "\": " +
                                    c.reason));
        // The absolute path and the file scheme contain the full path themselves, and the refusal
        // quotes the URI, so the check for a leaked path applies only to the other cases.
        if (c.uri.find(buffer.path()) == std::string::npos) {
            EXPECT_FALSE(app.logContains(buffer.path())) << "the log never shows where a file outside lies";
        }
    }
}

TEST_F(ModelFilesTest, FilesBelowTheModelsFolderAnywhereAlongTheSearchPathsAreRead) {
    const std::string triangle = testsupport::triangleModel().binary();
    app.writeAsset("models/sub/triangle.bin", triangle);
    app.writeAsset("models/my triangle.bin", triangle);
    const testsupport::TempDir extra;
    extra.write("models/beside.bin", triangle);
    // "beside.bin" exists only in this second folder's "models/", while the model is written to
    // the art folder. It is found only if the model's relative folder is looked up along the
    // search paths too.
    FileUtils::getInstance()->addSearchPath(extra.path(), true);
    for (const std::string uri : {"sub/triangle.bin", "./sub/triangle.bin", "my%20triangle.bin", "beside.bin"}) {
        SCOPED_TRACE(uri);
        ModelData model;
        EXPECT_TRUE(read("models/ok.gltf", testsupport::triangleModel().gltf(uri), &model));
        EXPECT_EQ(model.meshes.size(), 1u);
    }

    // The model still declares the length of the whole buffer, but the file keeps no more than its
    // first 20 bytes.
    app.writeAsset("models/short.bin", triangle.substr(0, 20));
    ModelData model;
    EXPECT_FALSE(read("models/short.gltf", testsupport::triangleModel().gltf("short.bin"), &model));
    EXPECT_TRUE(app.logContains("the buffer file \"short.bin\" is not of its declared length"));
    EXPECT_FALSE(app.logContains(app.assetsPath())) << "without the file's place or size";
}

TEST_F(ModelFilesTest, APictureFileIsReadAndDecodedOnceForEveryImageThatNamesIt) {
    app.writeAsset("models/shared.png", png(4));
    GltfWriter writer = testsupport::texturedQuadModel("", "shared.png");
    rapidjson::Value& images = writer.json()["images"];
    // Even rounds name "./shared.png" and odd ones "shared.png", so the file has to be recognised
    // as the same under both spellings. With the image the quad already has, that makes 1 + 40 =
    // 41.
    for (int i = 0; i < 40; ++i) {
        rapidjson::Value image(rapidjson::kObjectType);
        // `StringRef` keeps a pointer and copies nothing, which works here because string literals
        // outlive the JSON document.
        image.AddMember("uri", rapidjson::StringRef(i % 2 ? "shared.png" : "./shared.png"), writer.allocator());
        images.PushBack(image, writer.allocator());
    }
    ModelData model;
    ASSERT_TRUE(read("models/shared.gltf", writer.gltf(), &model));
    ASSERT_EQ(model.images.size(), 41u);
    // Comparing raw pointers shows that the handles share one decoded picture instead of holding
    // equal copies. The next check is needed because 41 null handles would also compare equal.
    for (const ImageHandle& image : model.images) EXPECT_EQ(image.get(), model.images[0].get());
    EXPECT_NE(model.images[0], nullptr);
    EXPECT_FALSE(app.logContains("left out")) << "one decode of the 16 a model may make";
}

TEST_F(ModelFilesTest, AModelNamesABoundedNumberOfFilesAndAnimations) {
    const struct {
        const char* what;
        std::function<void(GltfWriter&)> grow;
        std::string reason;
    } cases[] = {
        {"files",
         [this](GltfWriter& w) {
             // The `<=` makes one file more than the limit. Each file really exists, so a missing
             // file cannot be what stops the model.
             for (size_t i = 0; i <= GltfFiles::MAX_FILES; ++i) {
                 const std::string name = "p" + std::to_string(i) + ".png";
                 app.writeAsset("models/" + name, "x");
                 w.addMaterial({1, 1, 1, 1}, "", name);
             }
         },
         "names more than " + std::to_string(GltfFiles::MAX_FILES) + " files"},
        {"animations",
         [](GltfWriter& w) {
             // Again one more than the limit, this time without any files, so the two bounds are
             // tested apart.
             for (size_t i = 0; i <= GltfBounds::MAX_ANIMATIONS; ++i) w.addAnimation("a" + std::to_string(i), {});
         },
         "more than " + std::to_string(GltfBounds::MAX_ANIMATIONS) + " animations"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GltfWriter writer = testsupport::triangleModel();
        c.grow(writer);
        ModelData model;
        EXPECT_FALSE(read("models/many.gltf", writer.gltf(), &model));
        EXPECT_TRUE(app.logContains(c.reason));
    }
}

// A picture past the pixels left is refused from its header: the decoder never sees it.
TEST_F(ModelFilesTest, PicturesPastThePixelBudgetAreLeftOutBeforeTheyAreDecoded) {
    GltfWriter writer = testsupport::texturedQuadModel(png(4));
    std::string claimsFullBudget = png(4);
    // The cast rounds the root down, so `side * side` does not exceed `MAX_IMAGE_PIXELS` on its
    // own. The 4 x 4 = 16 pixels of the first picture come on top of it.
    const auto side = static_cast<uint32_t>(std::sqrt(static_cast<double>(codec::MAX_IMAGE_PIXELS)));
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, which puts the width at byte 16 and the height at byte 20. Both are big-endian: k = 0
    // stores the top byte (shift 24), k = 3 the lowest (shift 0). The pixel data remains that of a
    // 4 x 4 picture, so no huge image has to be built.
    for (int k = 0; k < 4; ++k) {
        claimsFullBudget[16 + k] = static_cast<char>(side >> (24 - 8 * k));
        claimsFullBudget[20 + k] = static_cast<char>(side >> (24 - 8 * k));
    }
    writer.addMaterial({1, 1, 1, 1}, claimsFullBudget);
    ModelData model;
    // Going over the pixel budget costs the model a picture, not the load: `read` must still
    // succeed and image 0 must be there.
    ASSERT_TRUE(read("models/budget.glb", writer.glb(), &model));
    EXPECT_NE(model.images.at(0), nullptr);
    // Accepts either form of absence: a list that ends before image 1, or an empty handle in its
    // place.
    EXPECT_TRUE(model.images.size() < 2 || !model.images[1]);
    EXPECT_TRUE(app.logContains("models/budget.glb image 1 left out: its pictures hold more pixels"));
    EXPECT_FALSE(app.logContains("models/budget.glb image 1:")) << "no decoder message: it was not decoded";
}

}  // namespace
