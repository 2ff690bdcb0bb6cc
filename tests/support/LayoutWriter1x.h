#pragma once
// Writes small layout files of the scene editor's older 1.x format for tests and fuzz seeds.

#include <string>
#include <utility>
#include <vector>

#include "support/LayoutWriter.h"

namespace testsupport {

/// One widget of a 1.x layout: its "classname", its "options" (with the class name and "name" first, then
/// the keys in the order set) and its "children".
class Widget1x : public JsonMembers<Widget1x> {
public:
    Widget1x(const std::string& classname, const std::string& name);

    /// A path option {"path": path}.
    Widget1x& path(const std::string& key, const std::string& path);
    /// "x", "y".
    Widget1x& position(double x, double y) { return number("x", x).number("y", y); }
    /// "width", "height".
    Widget1x& size(double width, double height) { return number("width", width).number("height", height); }
    /// "anchorPointX", "anchorPointY".
    Widget1x& anchor(double x, double y) { return number("anchorPointX", x).number("anchorPointY", y); }
    /// Appends a child widget.
    Widget1x& child(const Widget1x& widget);

    /// The widget as JSON text.
    std::string json() const;

private:
    std::string classname_;
    std::vector<Widget1x> children_;
};

/// One key frame of a node's 1.x animation.
struct Frame1x {
    int frameId;
    double x;
    double y;
    int tweenType = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    int opacity = 255;
};

/// An "actionnodelist" entry: the frames of the node of that name under the action tag.
std::string nodeAnimation1x(const std::string& nodeName, int actionTag, const std::vector<Frame1x>& frames);
/// An "actionlist" element of the node entries.
std::string animation1x(const std::string& name, bool loop, double unitTime, const std::vector<std::string>& nodes);
/// The layout file of the root widget with the animations and, when not empty, "textures" and "texturesPng".
std::string layoutFile1x(const Widget1x& root, const std::vector<std::string>& animations = {},
                         const std::vector<std::string>& textures = {},
                         const std::vector<std::string>& texturesPng = {});
/// A sprite-frame sheet (property list) of the frames, each {name, "{{x,y},{w,h}}"}, on the texture file.
std::string spriteFrameSheet(const std::vector<std::pair<std::string, std::string>>& frames,
                             const std::string& textureFile);

}  // namespace testsupport
