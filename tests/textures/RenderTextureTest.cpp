/*
 * Draws nodes into off-screen targets and checks the result, either by reading the target back
 * into an Image or by stepping a frame and sampling the screen. In the default queued mode, begin,
 * visit and end only record commands, and the pixels exist once the renderer has run, through
 * render() or a stepped frame. In immediate mode the drawing is done by the time end returns, so
 * those tests read back without rendering first. Target coordinates have y up, which matches an
 * unflipped read-back; a flipped one starts with the top row.
 */
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <filesystem>
#include <functional>

#include "base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "support/TexturesFixture.h"

using namespace engine;
using namespace texturetest;

namespace {

// Images made with new or returned by newImage belong to the test, which releases each one.
// Targets and nodes from create are autoreleased and need a retain, or a parent in the scene, to
// outlive a stepped frame.
class RenderTextures : public SceneTest {
protected:
    /// Draws a node alone into the target (no parent transform) and renders at once.
    void paint(RenderTexture* target, Node* node, const Color4F* clear = nullptr) {
        // A null clear keeps what the target already holds, which lets a test paint on top of
        // earlier content.
        if (clear) {
            target->beginWithClear(clear->r, clear->g, clear->b, clear->a);
        } else {
            target->begin();
        }
        node->visit();
        target->end();
        // Runs the queued commands now, so the caller can read the target as soon as paint
        // returns.
        renderer()->render();
    }

    /// A colour layer of the size at the position (kept alive by the pool for this frame).
    static LayerColor* block(const Color4B& colour, float x, float y, float w, float h) {
        // The position is the block's bottom-left corner: a 4 x 4 block at (10, 20) covers x 10 to
        // 13 and y 20 to 23.
        LayerColor* layer = LayerColor::create(colour, w, h);
        layer->setPosition(x, y);
        return layer;
    }

    /// Two bands of the width: red rows from `redFrom` up, blue rows from the bottom.
    static Node* redOverBlue(const Color4B& blue, float width, float redFrom, float redHeight, float blueHeight) {
        // The parent only groups the two bands so that a single visit draws both. Rows covered by
        // neither band keep the target's content.
        Node* both = Node::create();
        both->addChild(block(Color4B(255, 0, 0, 255), 0, redFrom, width, redHeight));
        both->addChild(block(blue, 0, 0, width, blueHeight));
        return both;
    }

    /// The pixel (x, y), y up, of an unflipped read-back.
    static Rgba at(Image* unflipped, int x, int y) { return pixelOf(unflipped->getData(), unflipped->getWidth(), x, y); }
};

}  // namespace

TEST_F(RenderTextures, CreationGivesATransparentTargetOrNull) {
    setLogToStderr(false);
    const struct {
        int width, height;
        PixelFormat format;
        unsigned int depthStencil;
        bool made;
    } cases[] = {
        {32, 16, PixelFormat::RGBA8888, 0, true},
        {32, 16, PixelFormat::RGBA4444, 0, true},
        {32, 16, PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8_OES, true},
        {0, 16, PixelFormat::RGBA8888, 0, false},
        {32, -1, PixelFormat::RGBA8888, 0, false},
        {32, 16, PixelFormat::A8, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " format " << static_cast<int>(c.format));
        RenderTexture* target = RenderTexture::create(c.width, c.height, c.format, c.depthStencil);
        ASSERT_EQ(target != nullptr, c.made);
        if (!target) continue;
        EXPECT_EQ(target->getContentSize(), Size(static_cast<float>(c.width), static_cast<float>(c.height)));
        EXPECT_EQ(target->getSprite()->getTexture()->getPixelsWide(), c.width);
        EXPECT_EQ(target->getSprite()->getTexture()->getPixelFormat(), c.format);
        Image* image = target->newImage();
        ASSERT_NE(image, nullptr);
        // Nothing has been drawn or cleared yet, so the zeros come from creation itself.
        for (size_t i = 0; i < image->getDataLen(); ++i) ASSERT_EQ(image->getData()[i], 0) << "byte " << i;
        image->release();

        GLint stencilBits = 0, depthBits = 0;
        CustomCommand query;
        query.init(0);
        // Runs as a command between begin and end, while the target's framebuffer is bound, so GL
        // reports the bits of the target and not of the screen.
        query.func = [&] {
            glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
            glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        };
        target->begin();
        renderer()->addCommand(&query);
        target->end();
        // The queued command and the variables it writes are locals of this loop pass, so it has
        // to run before they go out of scope.
        renderer()->render();
        EXPECT_EQ(stencilBits, 8) << "clipping works inside every target";
        // Depth is there only on request, whereas the 8 stencil bits are expected even when
        // depthStencil is 0.
        EXPECT_EQ(depthBits, c.depthStencil ? 24 : 0);
    }
    setLogToStderr(true);
}

TEST_F(RenderTextures, NodesDrawAtOnePointPerPixelFromTheBottomLeft) {
    RenderTexture* target = RenderTexture::create(64, 32);
    const Color4F grey(0.5f, 0.5f, 0.5f, 1.0f);
    paint(target, block(Color4B(255, 0, 0, 255), 10, 20, 4, 4), &grey);
    Image* image = target->newImage(false);
    EXPECT_TRUE(near(at(image, 12, 22), kRed));
    EXPECT_TRUE(near(at(image, 12, 18), Rgba{128, 128, 128, 255})) << "clear colour below";
    EXPECT_TRUE(near(at(image, 15, 22), Rgba{128, 128, 128, 255})) << "right of the block";
    image->release();

    // In queued mode a clear is a command too and shows only after render().
    target->clear(0, 0, 1, 1);
    renderer()->render();
    image = target->newImage(false);
    EXPECT_TRUE(near(at(image, 12, 22), kBlue)) << "clear fills";
    image->release();

    paint(target, block(Color4B(0, 255, 0, 255), 0, 0, 2, 2));
    image = target->newImage(false);
    EXPECT_TRUE(near(at(image, 1, 1), kGreen));
    EXPECT_TRUE(near(at(image, 12, 22), kBlue)) << "begin without clear keeps the content";
    image->release();
}

// Red block in the top rows, blue in the bottom rows of a 16 x 8 target.
TEST_F(RenderTextures, ReadBackOrderFlippedUnflippedAndIntoAnExistingImage) {
    RenderTexture* target = RenderTexture::create(16, 8);
    // Red fills rows 6 and 7 and blue rows 0 and 1, counted from the bottom. Row 0 of the flipped
    // image is therefore target row 7, which is red.
    paint(target, redOverBlue(Color4B(0, 0, 255, 255), 16, 6, 2, 2));

    Image* flipped = target->newImage(true);
    Image* unflipped = target->newImage(false);
    EXPECT_TRUE(flipped->hasPremultipliedAlpha());
    EXPECT_TRUE(near(pixelOf(flipped->getData(), 16, 3, 0), kRed)) << "flipped: top row first";
    EXPECT_TRUE(near(pixelOf(flipped->getData(), 16, 3, 7), kBlue));
    EXPECT_TRUE(near(pixelOf(unflipped->getData(), 16, 3, 0), kBlue)) << "unflipped: bottom row first";
    EXPECT_TRUE(near(pixelOf(unflipped->getData(), 16, 3, 7), kRed));

    // The filler value 9 occurs nowhere in the target, so equal bytes below prove that readImage
    // overwrote the whole buffer.
    const testsupport::Pixels blank = testsupport::Pixels::filled(16, 8, 9, 9, 9, 9);
    Image* existing = new Image();
    existing->initWithRawData(blank.rgba.data(), blank.rgba.size(), 16, 8, 8);
    // readImage fills the image bottom row first, so its bytes are compared with the unflipped
    // read-back.
    ASSERT_TRUE(target->readImage(existing));
    EXPECT_EQ(std::vector<unsigned char>(existing->getData(), existing->getData() + existing->getDataLen()),
              std::vector<unsigned char>(unflipped->getData(), unflipped->getData() + unflipped->getDataLen()));
    Image* wrongSize = new Image();
    // 8 x 16 takes the same 512 bytes as 16 x 8, so a check of the length alone would accept it.
    // The refusal must come from the dimensions.
    wrongSize->initWithRawData(blank.rgba.data(), blank.rgba.size(), 8, 16, 8);
    EXPECT_FALSE(target->readImage(wrongSize));
    EXPECT_FALSE(target->readImage(nullptr));
    for (Image* image : {flipped, unflipped, existing, wrongSize}) image->release();
}

TEST_F(RenderTextures, QueuedAndImmediateModesGiveTheSamePixels) {
    const std::string path = writeQuadrants();
    const auto paintWith = [&](bool queued) {
        RenderTexture* target = RenderTexture::create(64, 48);
        target->setQueueRenderMode(queued);
        Sprite* sprite = Sprite::create(path);
        sprite->setPosition(30, 20);
        // The rotation gives slanted edges and sampling between texels, where a difference between
        // the two modes' transforms would show.
        sprite->setRotation(30);
        target->beginWithClear(0, 0, 0, 0);
        sprite->visit();
        target->end();
        // Only the queued mode needs this; the immediate one has finished drawing at end().
        if (queued) renderer()->render();
        Image* image = target->newImage();
        std::vector<unsigned char> pixels(image->getData(), image->getData() + image->getDataLen());
        image->release();
        return pixels;
    };
    const std::vector<unsigned char> queued = paintWith(true);
    const std::vector<unsigned char> immediate = paintWith(false);
    EXPECT_EQ(queued, immediate);
    // Two empty targets would also compare equal, so the picture must contain something.
    EXPECT_NE(queued, std::vector<unsigned char>(queued.size(), 0)) << "something was drawn";
}

TEST_F(RenderTextures, ImmediateClearLandsEarlierQueuedDrawingFirst) {
    RenderTexture* target = RenderTexture::create(8, 8);
    bool earlierRan = false;
    CustomCommand earlier;
    earlier.init(0);
    earlier.func = [&earlierRan] { earlierRan = true; };
    // Queued before the switch to immediate mode and never rendered explicitly, so only the clear
    // itself can have made it run.
    renderer()->addCommand(&earlier);
    target->setQueueRenderMode(false);
    target->clear(1, 0, 0, 1);
    EXPECT_TRUE(earlierRan);
    Image* image = target->newImage();
    EXPECT_TRUE(near(pixelOf(image->getData(), 8, 4, 4), kRed)) << "cleared at once";
    image->release();
}

/// Draws its quad at once with raw GL and the model-view program (a brush stamp in immediate mode).
class ImmediateBrush : public Sprite {
public:
    static ImmediateBrush* create(const std::string& file) {
        auto* brush = new ImmediateBrush();
        brush->initWithFile(file);
        brush->autorelease();
        // Set after initWithFile so that this program is the one that stays. It has to apply the
        // node's transform, because draw passes the quad's vertices on as they are.
        brush->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR));
        return brush;
    }
    // Queues nothing and ignores the renderer, so it draws into whatever framebuffer is bound at
    // that moment. That is the target only when begin took effect at once, as in immediate mode.
    void draw(Renderer*, const Mat4& transform, uint32_t) override {
        getGLProgramState()->apply(transform);
        gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
        gl::bindTexture2D(getTexture()->getName());
        gl::blendFunc(getBlendFunc().src, getBlendFunc().dst);
        // With no array buffer bound, GL takes the pointers below as addresses in client memory;
        // with one bound it would read them as offsets into that buffer.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        const auto* vertices = reinterpret_cast<const unsigned char*>(&getQuad());
        // A vertex is 24 bytes: three position floats at 0, four colour bytes at 12 and two
        // texture coordinate floats at 16. Any change to the quad's vertex layout must be repeated
        // in these three calls.
        glVertexAttribPointer(gl::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, 24, vertices);
        // GL_TRUE scales the colour bytes from 0..255 to 0..1.
        glVertexAttribPointer(gl::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, 24, vertices + 12);
        glVertexAttribPointer(gl::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, 24, vertices + 16);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
};

TEST_F(RenderTextures, ImmediateModeTakesRawQuadsDrawnAtOnce) {
    RenderTexture* target = RenderTexture::create(64, 48);
    target->setQueueRenderMode(false);
    ImmediateBrush* brush = ImmediateBrush::create(writeQuadrants());
    brush->setPosition(30, 20);
    target->beginWithClear(0, 0, 0, 0);
    brush->visit();
    target->end();
    // The brush called GL directly, for example to unbind the array buffer, so the renderer must
    // forget the state it remembers before it is used again.
    renderer()->invalidateStateCache();
    Image* image = target->newImage(false);
    // The sprite is centred on (30, 20) and rows count from the bottom, so its top left is at a
    // smaller x and a larger y.
    EXPECT_TRUE(near(pixelOf(image->getData(), 64, 20, 25), kRed)) << "top left of the picture";
    EXPECT_TRUE(near(pixelOf(image->getData(), 64, 40, 15), kWhite)) << "bottom right";
    EXPECT_TRUE(near(pixelOf(image->getData(), 64, 5, 5), kTransparent));
    image->release();
}

/// Draws into two targets from inside its own draw, ordered with a custom command, then shows the second.
class TwoPassNode : public Node {
public:
    static TwoPassNode* create() { return createAutoreleased<TwoPassNode>(); }
    bool init() override {
        first_ = RenderTexture::create(20, 20);
        second_ = RenderTexture::create(20, 20);
        // create returns autoreleased targets, but draw uses them in later frames, so the node
        // holds its own reference until its destructor.
        first_->retain();
        second_->retain();
        return true;
    }
    ~TwoPassNode() override {
        first_->release();
        second_->release();
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        // first_ is only cleared to green. Green on the screen therefore proves the whole chain:
        // first_ was filled, drawn into second_, and second_ was shown.
        first_->beginWithClear(0, 1, 0, 1);
        first_->end();
        second_->beginWithClear(0, 0, 0, 0);
        // The command takes the node's own global order, so that it is queued alongside the
        // drawing around it. It is a member because the renderer runs it after draw has returned.
        copy_.init(globalZOrder_);
        copy_.func = [this] { copied_ = true; };
        renderer->addCommand(&copy_);
        // The identity transform places the sprite in second_'s own coordinates; the node's
        // position applies only when second_ is shown below.
        first_->getSprite()->visit(renderer, Mat4::IDENTITY, FLAGS_TRANSFORM_DIRTY);
        second_->end();
        second_->getSprite()->visit(renderer, transform, flags);
    }
    // Set when the renderer runs the command, not when draw queues it.
    bool copied_ = false;

private:
    RenderTexture* first_ = nullptr;
    RenderTexture* second_ = nullptr;
    CustomCommand copy_;
};

TEST_F(RenderTextures, TargetsDrawnInsideANodesDrawShowInTheSameFrame) {
    TwoPassNode* node = TwoPassNode::create();
    node->setPosition(400, 300);
    scene->addChild(node);
    app.stepFrames(1);
    EXPECT_TRUE(node->copied_);
    EXPECT_TRUE(near(app.pixelAt(Vec2(405, 305)), kGreen));
}

TEST_F(RenderTextures, TheDisplaySpriteShowsTheContentUprightCentredOnThePosition) {
    RenderTexture* target = RenderTexture::create(40, 20);
    paint(target, redOverBlue(Color4B(0, 0, 255, 255), 40, 10, 10, 10));
    // The 40 x 20 target now covers x 580 to 620 and y 390 to 410, with red above y 400 and blue
    // below.
    target->setPosition(600, 400);
    scene->addChild(target);
    RenderTexture* corner = RenderTexture::create(10, 10);
    // Only queued here; the stepped frame carries it out before the sprite is shown.
    corner->clear(0, 1, 0, 1);
    corner->setAnchorPoint(Vec2::ZERO);
    // The position now means the bottom-left corner, so the target covers 100 to 110 on both axes
    // and (105, 105) is its middle.
    corner->setIgnoreAnchorPointForPosition(true);
    corner->setPosition(100, 100);
    scene->addChild(corner);
    Sprite* copy = Sprite::createWithTexture(target->getSprite()->getTexture());
    // The target's texture holds its bottom row first, while a plain sprite expects the top row
    // first. Without the flip the picture would stand on its head.
    copy->setFlippedY(true);
    copy->setPosition(800, 400);
    scene->addChild(copy);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(600, 405)), kRed)) << "top half";
    EXPECT_TRUE(near(app.pixelAt(Vec2(600, 395)), kBlue)) << "bottom half";
    EXPECT_TRUE(near(app.pixelAt(Vec2(105, 105)), kGreen)) << "bottom-left corner on the position";
    EXPECT_TRUE(near(app.pixelAt(Vec2(800, 405)), kRed)) << "a sprite on the target's texture";
}

TEST_F(RenderTextures, ReplacingTheTextureAndRebuildingTheFramebufferRestoresASnapshot) {
    RenderTexture* target = RenderTexture::create(16, 16);
    target->clear(1, 0, 0, 1);
    renderer()->render();
    Image* snapshot = target->newImage(false);
    // Turns the target blue, so that red further down can come only from the snapshot.
    target->clear(0, 0, 1, 1);
    renderer()->render();

    Texture2D* texture = target->getSprite()->getTexture();
    ASSERT_TRUE(texture->gx_replaceTextureFromImage(snapshot));
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelsWide(), 16);
    EXPECT_EQ(texture->getPixelFormat(), PixelFormat::RGBA8888);
    // Has to follow the replacement: the framebuffer must be attached to the new texture before
    // anything reads or draws through the target.
    target->gx_renderTextureChanged();
    Image* restored = target->newImage(false);
    EXPECT_TRUE(near(pixelOf(restored->getData(), 16, 8, 8), kRed)) << "the snapshot, in its own row order";

    paint(target, block(Color4B(0, 255, 0, 255), 0, 0, 4, 4));
    Image* painted = target->newImage(false);
    EXPECT_TRUE(near(pixelOf(painted->getData(), 16, 1, 1), kGreen)) << "the new framebuffer draws";
    EXPECT_TRUE(near(pixelOf(painted->getData(), 16, 8, 8), kRed));
    target->setPosition(300, 300);
    scene->addChild(target);
    app.stepFrames(1);
    // The 16 x 16 target is centred on (300, 300) and starts at 292, so the 4 x 4 green block
    // covers 292 to 296 on both axes.
    EXPECT_TRUE(near(app.pixelAt(Vec2(293, 293)), kGreen)) << "and the display shows it";
    for (Image* image : {snapshot, restored, painted}) image->release();
}

TEST_F(RenderTextures, SaveWritesAnUprightFileDuringTheNextRenderingPass) {
    RenderTexture* target = RenderTexture::create(16, 8);
    // The target is not in the scene, and it must live until the stepped frame has written the
    // file.
    target->retain();
    target->beginWithClear(0, 0, 0, 0);
    redOverBlue(Color4B(0, 0, 255, 128), 16, 4, 4, 4)->visit();
    target->end();
    std::string savedPath;
    const std::string path = app.writablePath() + "demo1.png";
    // Only queues the work. savedPath stays empty until the callback runs, so it must stay in
    // scope until the frame has been stepped.
    ASSERT_TRUE(target->saveToFile("demo1.png", Image::Format::PNG, true,
                                   [&savedPath](RenderTexture*, const std::string& written) { savedPath = written; }));
    EXPECT_FALSE(std::filesystem::exists(path)) << "not before the rendering pass";
    app.stepFrames(1);
    EXPECT_EQ(savedPath, path) << "a relative name lands in the writable folder";
    ASSERT_TRUE(std::filesystem::exists(path));

    Image* reloaded = new Image();
    // Loads the bytes as the file stores them, so the colour can be compared without a second
    // multiplication by alpha. The setting is static, hence the switch back straight after
    // loading.
    Image::setPremultipliedAlphaEnabled(false);
    ASSERT_TRUE(reloaded->initWithImageFile(path));
    Image::setPremultipliedAlphaEnabled(true);
    EXPECT_TRUE(reloaded->hasAlpha());
    EXPECT_TRUE(near(pixelOf(reloaded->getData(), 16, 3, 1), kRed)) << "top row first";
    // Row 6 from the top is target row 1, in the blue band. Blending gives blue 255 * 128 / 255 =
    // 128 and alpha 128 * 128 / 255 = 64.
    EXPECT_TRUE(near(pixelOf(reloaded->getData(), 16, 3, 6), Rgba{0, 0, 128, 64}))
        << "alpha kept (source-alpha blending of half-transparent blue onto transparent)";
    reloaded->release();
    target->release();
}

// A capture at the frame size of a view scaled by 2 renders the node scaled into a target twice the size.
TEST(RenderTextureCapture, FrameSizeCaptureScalesByTheViewScale) {
    testsupport::TestApp::Options options;
    options.frameWidth = 2 * testsupport::TestApp::kDesignWidth;
    options.frameHeight = 2 * testsupport::TestApp::kDesignHeight;
    testsupport::TestApp app(options);
    Scene* scene = Scene::create();
    app.runScene(scene);
    GLView* view = app.view();
    // All pixel positions and sizes below assume this factor of 2.
    ASSERT_FLOAT_EQ(view->getScaleX(), 2.0f);

    LayerColor* node = LayerColor::create(Color4B(255, 0, 0, 255), 30, 20);
    node->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 10, 10));
    const Rect rect(0, 0, 30, 20);
    node->setAnchorPoint(Vec2::ZERO);
    node->setScale(view->getScaleX(), view->getScaleY());
    // Moves the rectangle's corner to the target's origin, in scaled units. Here that is no shift
    // at all; a rectangle starting at x = 5 would need -10.
    node->setPosition(-rect.origin.x * view->getScaleX(), -rect.origin.y * view->getScaleY());
    RenderTexture* target = RenderTexture::create(static_cast<int>(rect.size.width * view->getScaleX()),
                                                  static_cast<int>(rect.size.height * view->getScaleY()),
                                                  PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8_OES);
    // The node has no parent, so its own scale and position are the whole transform from points to
    // target pixels.
    target->beginWithClear(0, 0, 0, 0);
    node->visit();
    target->end();
    Director::getInstance()->getRenderer()->render();
    EXPECT_EQ(target->getSprite()->getTexture()->getPixelsWide(), 60);
    EXPECT_EQ(target->getSprite()->getTexture()->getPixelsHigh(), 40);
    Image* image = target->newImage(false);
    // The 10 x 10 child covers 20 x 20 pixels once scaled. At (18, 18) an unscaled child would
    // already have ended, and (50, 30) lies past it in the red parent.
    EXPECT_TRUE(near(pixelOf(image->getData(), 60, 18, 18), kBlue)) << "the child, scaled";
    EXPECT_TRUE(near(pixelOf(image->getData(), 60, 50, 30), kRed));
    image->release();
}
