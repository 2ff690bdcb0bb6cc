#pragma once
#include <string>

#include "framework/GXLayerJson2x.h"
#include "framework/GXSpriteFixture.h"
#include "support/LayoutWriter.h"

namespace gxlayouttest {

using testsupport::LayoutObject;

/// Layouts written among the assets of a running scene, with the pictures "pics/red.png" (20 x 10, red),
/// "pics/green.png" (40 x 40, green) and "pics/blue.png" (30 x 30, blue).
class GXLayoutTest : public gxspritetest::GXSpriteTest {
protected:
    void SetUp() override {
        GXSpriteTest::SetUp();
        writePicture("pics/red.png", 20, 10, 255, 0, 0);
        writePicture("pics/green.png", 40, 40, 0, 255, 0);
        writePicture("pics/blue.png", 30, 30, 0, 0, 255);
    }

    /// Writes the layout of the root object under the name.
    void writeLayout(const std::string& file, const LayoutObject& root) const {
        app.writeAsset(file, testsupport::layoutFile(root));
    }

    /// Writes the layout and builds it; null when the build fails.
    GXLayerJson* build(const LayoutObject& root, const std::string& file = "layouts/test.json") const {
        writeLayout(file, root);
        return GXLayerJson::create(file);
    }

    /// A root panel of 800 x 600 with the objects as children, built.
    GXLayerJson* buildChildren(std::initializer_list<LayoutObject> children) const {
        LayoutObject root = testsupport::panel("root").size(800, 600);
        for (const LayoutObject& child : children) root.child(child);
        return build(root);
    }
};

}  // namespace gxlayouttest
