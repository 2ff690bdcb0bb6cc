#include <string>
#include <vector>

#include "framework/GXSprite.h"
#include "framework/GXSpriteFixture.h"
#include "framework/GXTrackBar.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

/// A 16 x 16 dot and a 40 x 20 mark, which at scale 0.5 lays the dots out 20 points apart plus the spacing.
class GXTrackBarTest : public gxspritetest::GXSpriteTest {
protected:
    void SetUp() override {
        GXSpriteTest::SetUp();
        writePicture("bar/dot.png", 16, 16, 200, 200, 200);
        writePicture("bar/mark.png", 40, 20, 255, 0, 0);
    }

    /// A bar of the two pictures at scale 0.5 with a spacing of 10.
    static GXTrackBar* makeBar() {
        GXTrackBar* bar = GXTrackBar::create();
        bar->setSpriteFile("bar/dot.png", "bar/mark.png", 0.5f, 10.0f);
        return bar;
    }
};

Node* mark(const GXTrackBar* bar) { return bar->getChildByTag(-1); }

/// Which dots are visible, by index.
std::vector<bool> dotsShown(const GXTrackBar* bar) {
    std::vector<bool> shown;
    for (int i = 0; i < bar->getCount(); ++i) shown.push_back(bar->getChildByTag(i)->isVisible());
    return shown;
}

}  // namespace

TEST_F(GXTrackBarTest, DotsStandOneMarkWidthPlusTheSpacingApart) {
    GXTrackBar* bar = makeBar();
    EXPECT_FALSE(bar->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(bar->getChildrenCount(), 0) << "no count yet";

    bar->setCount(3);
    EXPECT_EQ(bar->getContentSize(), Size(80, 10));
    ASSERT_EQ(bar->getChildrenCount(), 4);
    const float xs[] = {0, 30, 60};
    for (int i = 0; i < 3; ++i) {
        Node* dot = bar->getChildByTag(i);
        EXPECT_EQ(dot->getPosition(), Vec2(xs[i], 0)) << i;
        EXPECT_EQ(dot->getAnchorPoint(), Vec2::ZERO);
        EXPECT_FLOAT_EQ(dot->getScale(), 0.5f);
        EXPECT_EQ(dot->getLocalZOrder(), 0);
    }
    EXPECT_EQ(mark(bar)->getLocalZOrder(), 1);
    EXPECT_EQ(bar->getSelectedIndex(), 1) << "a new count selects the second dot";
    EXPECT_EQ(dotsShown(bar), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(mark(bar)->isVisible());
    EXPECT_EQ(mark(bar)->getPosition(), Vec2(30, 0));

    GXTrackBar* single = makeBar();
    single->setCount(1);
    EXPECT_EQ(single->getChildrenCount(), 2);
    EXPECT_EQ(single->getSelectedIndex(), -1);
    EXPECT_FALSE(mark(single)->isVisible());
    single->setCount(0);
    EXPECT_EQ(single->getCount(), 1) << "a count below 1 is ignored";
}

TEST_F(GXTrackBarTest, SelectionMovesTheMarkAndARebuildShowsEveryDot) {
    GXTrackBar* bar = makeBar();
    bar->setCount(3);
    bar->setSelectIndex(2);
    bar->setSelectIndex(2);
    EXPECT_EQ(dotsShown(bar), (std::vector<bool>{true, true, false})) << "selecting twice keeps the dot hidden";
    EXPECT_EQ(mark(bar)->getPosition(), Vec2(60, 0));
    for (int outOfRange : {-1, 3}) bar->setSelectIndex(outOfRange);
    EXPECT_EQ(bar->getSelectedIndex(), 2);
    EXPECT_EQ(mark(bar)->getPosition(), Vec2(60, 0));

    bar->recreateSprites();
    EXPECT_EQ(bar->getSelectedIndex(), 2);
    EXPECT_EQ(dotsShown(bar), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(mark(bar)->isVisible());
    bar->setSelectIndex(0);
    EXPECT_EQ(dotsShown(bar), (std::vector<bool>{false, true, true}));
}

TEST_F(GXTrackBarTest, PicturesThatCannotBeLoadedLeaveNoNullChild) {
    const struct {
        const char* name;
        const char* dot;
        const char* mark;
        int children;
        bool markShown;
    } cases[] = {
        {"no dot file", nullptr, "bar/mark.png", 0, false},
        {"missing mark", "bar/dot.png", "bar/none.png", 0, false},
        {"missing dots", "bar/none.png", "bar/mark.png", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXTrackBar* bar = GXTrackBar::create();
        bar->setSpriteFile(c.dot, c.mark, 1.0f, 0.0f);
        bar->setCount(3);
        ASSERT_EQ(bar->getChildrenCount(), c.children);
        for (Node* child : bar->getChildren()) EXPECT_NE(child, nullptr);
        EXPECT_EQ(mark(bar) && mark(bar)->isVisible(), c.markShown);
        EXPECT_EQ(bar->getSelectedIndex(), c.markShown ? 1 : -1);
    }
}

TEST_F(GXTrackBarTest, TheFileNamesAreCopied) {
    GXTrackBar* bar = GXTrackBar::create();
    {
        const std::string dot = std::string("bar/") + "dot.png";
        const std::string markFile = std::string("bar/") + "mark.png";
        bar->setSpriteFile(dot.c_str(), markFile.c_str(), 1.0f, 0.0f);
    }
    bar->setCount(2);
    EXPECT_EQ(bar->getChildrenCount(), 3);
    EXPECT_EQ(bar->getContentSize(), Size(80, 20));
}

TEST_F(GXTrackBarTest, ACloneSelectsTheSourcesDot) {
    GXTrackBar* bar = makeBar();
    bar->setCount(3);
    bar->setSelectIndex(2);
    bar->setPosition(300, 40);
    bar->setUserString("pages");

    GXBase* copy = bar->clone(false, false);
    auto* cloned = dynamic_cast<GXTrackBar*>(copy);
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->getCount(), 3);
    EXPECT_EQ(cloned->getSelectedIndex(), 2);
    EXPECT_EQ(dotsShown(cloned), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(mark(cloned)->getPosition(), Vec2(60, 0));
    EXPECT_EQ(cloned->getContentSize(), Size(80, 10));
    EXPECT_EQ(cloned->getPosition(), Vec2(300, 40));
    EXPECT_EQ(cloned->getUserString(), "pages");
    EXPECT_FALSE(cloned->isIgnoreAnchorPointForPosition());
}
