/*
 * Checks the score labels that Interaction adds to the scene beside a node: their number, text,
 * colours, timing and removal. A test starts a score, collects the labels from the scene's
 * children through the fixture class, then steps frames and reads them. Labels leave the scene
 * when their animation ends, so the fixture holds a reference to each until the test is over.
 * Collecting finds every label still in the scene, so labels of an earlier case must be gone
 * before the next one starts.
 */
#include <vector>

#include "engine/nodes/labels/Label.h"
#include "ui/InteractionFixture.h"
#include "ui/UnionData.h"

namespace interactiontest {
namespace {

using engine::Label;

class InteractionScoreTest : public InteractionTest {
protected:
    /// The labels the score added to the scene, each retained until the test ends so it can be read after
    /// its removal.
    std::vector<Label*> newLabels() {
        // The labels come in the order of the scene's children, which the timing test takes as
        // their order of appearance. A label found by two calls is retained twice and also entered
        // twice in held, so the releases stay balanced.
        std::vector<Label*> labels;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child)) {
                label->retain();
                held.push_back(label);
                labels.push_back(label);
            }
        }
        return labels;
    }

    // This body runs before the base class destroys its app member, so the labels are released
    // while the app still exists.
    ~InteractionScoreTest() override {
        for (Label* label : held) label->release();
    }

    std::vector<Label*> held;
};

TEST_F(InteractionScoreTest, LabelsAppearInTurnRiseFadeAndGo) {
    // The times are in seconds. In both kinds the fade ends together with the rise: it fills the
    // whole 0.5 s of kind 0 and is 1 s of the 2 s of kind 1.
    struct Case {
        int kind;
        float spacing;
        float rise;
        float riseTime;
        float fadeTime;
        int zOrder;
    };
    for (const Case& c : {Case{0, 0.35f, 50.0f, 0.5f, 0.5f, 99999999}, Case{1, 1.5f, 60.0f, 2.0f, 1.0f, 10000}}) {
        SCOPED_TRACE(c.kind);
        GXSprite* node = restingSprite();
        int shown = 0;
        Interaction::score(node, c.kind, Vec2(10.0f, 20.0f), "fonts/PoetsenOne-Regular.ttf", 7, 3, counting(shown));
        const std::vector<Label*> labels = newLabels();
        ASSERT_EQ(labels.size(), 3u);
        const Vec2 start = rest + Vec2(10.0f, 20.0f);
        // -1 marks a label not seen yet, so only the first visible frame is recorded.
        std::vector<float> appeared(3, -1.0f);
        std::vector<float> lastY(3, 0.0f);
        std::vector<int> lastOpacity(3, 0);
        // The last label starts after two spacings and then rises; 0.2 s is added so that it is
        // gone too. For kind 0 that is 0.7 + 0.5 + 0.2 = 1.4 s, about 84 frames.
        for (int frame = 1; frame <= static_cast<int>((2.0f * c.spacing + c.riseTime + 0.2f) * 60.0f); ++frame) {
            app.stepFrames(1);
            for (size_t i = 0; i < labels.size(); ++i) {
                // A removed label is skipped, so lastY and lastOpacity keep the values of its last
                // frame in the scene.
                if (!labels[i]->getParent()) continue;
                if (labels[i]->isVisible() && appeared[i] < 0.0f) appeared[i] = static_cast<float>(frame) * kFrame;
                lastY[i] = labels[i]->getPositionY();
                lastOpacity[i] = labels[i]->getOpacity();
            }
        }
        EXPECT_EQ(shown, 3);
        for (size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(labels[i]->getString(), "+7");
            // The node is scaled by 2 and 1.5, but the labels are children of the scene and keep
            // their own 0.8.
            EXPECT_EQ(labels[i]->getScale(), 0.8f);
            EXPECT_EQ(labels[i]->getLocalZOrder(), c.zOrder);
            EXPECT_EQ(labels[i]->getPositionX(), start.x);
            EXPECT_NEAR(appeared[i], c.spacing * static_cast<float>(i), 1.5f * kFrame);
            // Seen last one frame before the end, when the label goes.
            EXPECT_NEAR(lastY[i], start.y + c.rise, 1.0f + c.rise / c.riseTime * kFrame);
            // The fade runs from 255 down to 30, a way of 225; the tolerance is one frame of that
            // fade plus 1.
            EXPECT_NEAR(lastOpacity[i], 30, 1.0f + 225.0f / c.fadeTime * kFrame);
            EXPECT_EQ(labels[i]->getParent(), nullptr);
        }
        node->removeFromParent();
    }
}

TEST_F(InteractionScoreTest, BitmapFontsAreTintedAndTrueTypeFontsColouredAndOutlined) {
    struct Case {
        const char* font;
        int kind;
        int value;
        const char* text;
        engine::Color3B nodeColour;
        engine::Color4B textColour;
        int outline;
    };
    const engine::Color3B white(255, 255, 255);
    const engine::Color4B whiteText(255, 255, 255, 255);
    // For kind 0 the bitmap font gets its yellow through the node colour, the TrueType font
    // through the text colour with an outline of 2. Zero is shown without a sign.
    const Case cases[] = {
        {"fonts/textnum.fnt", 0, 5, "+5", engine::Color3B(255, 255, 0), whiteText, 0},
        {"fonts/textnum.fnt", 1, -5, "-5", white, whiteText, 0},
        {"fonts/PoetsenOne-Regular.ttf", 0, 0, "0", white, engine::Color4B(255, 255, 0, 255), 2},
        {"fonts/PoetsenOne-Regular.ttf", 1, 12, "+12", white, whiteText, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.font << " kind " << c.kind);
        GXSprite* node = restingSprite();
        Interaction::score(node, c.kind, Vec2(), c.font, c.value, 1, nullptr);
        const std::vector<Label*> labels = newLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), c.text);
        EXPECT_EQ(labels[0]->getColor(), c.nodeColour);
        const engine::Color4B text = labels[0]->getTextColor();
        EXPECT_EQ(text.r, c.textColour.r);
        EXPECT_EQ(text.g, c.textColour.g);
        EXPECT_EQ(text.b, c.textColour.b);
        EXPECT_EQ(labels[0]->getOutlineSize(), c.outline);
        EXPECT_EQ(labels[0]->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
        // The label has only just started and would otherwise be collected again by the next case,
        // which expects exactly one.
        labels[0]->removeFromParent();
        node->removeFromParent();
    }
}

TEST_F(InteractionScoreTest, TheDefaultFontShowsLabelsAndZeroCountShowsNone) {
    GXSprite* node = restingSprite();
    Interaction::scoreDefault(node, 0);
    std::vector<Label*> labels = newLabels();
    ASSERT_EQ(labels.size(), 1u);
    app.stepFrames(2);
    EXPECT_TRUE(labels[0]->isVisible());
    EXPECT_EQ(labels[0]->getString(), "+1");
    EXPECT_GT(labels[0]->getContentSize().width, 0.0f);
    // Outlasts the 0.5 s of a kind 0 label, so the empty result below can only come from the
    // counts 0 and -2.
    app.step(0.6);

    const std::unique_ptr<UnionData> none(UnionData::create(0));
    const std::unique_ptr<UnionData> negative(UnionData::create(-2));
    Interaction::scoreDefault(node, 0, nullptr, nullptr, nullptr, none.get());
    Interaction::scoreDefault(node, 1, nullptr, nullptr, nullptr, negative.get());
    EXPECT_TRUE(newLabels().empty());
    // Without a parent there is nowhere to show them.
    GXSprite* loose = GXSprite::create();
    Interaction::scoreDefault(loose, 0);
    EXPECT_EQ(loose->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace interactiontest
