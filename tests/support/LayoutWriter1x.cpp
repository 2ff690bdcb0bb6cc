/*
 * Builds 1.x layout JSON and sprite-frame property lists by joining strings, using the quoting,
 * number and array helpers shared with the 2.x writer. Data flows from the inside out: frames
 * become node entries, those go into animations, and layoutFile1x sets the animations beside the
 * serialised widget tree. Each stage inserts the previous stage's text unchanged.
 */
#include "support/LayoutWriter1x.h"

namespace testsupport {

namespace {

// jsonArray inserts its items as they are, so plain file names have to be quoted here first.
std::string quotedArray(const std::vector<std::string>& texts) {
    std::vector<std::string> items;
    for (const std::string& text : texts) items.push_back(jsonQuoted(text));
    return jsonArray(items);
}

}  // namespace

// The class name is kept in a field besides the option, since json() writes it both outside and
// inside "options". Setting the "classname" option later changes just the inner one.
Widget1x::Widget1x(const std::string& classname, const std::string& name) : classname_(classname) {
    text("classname", classname);
    text("name", name);
}

Widget1x& Widget1x::path(const std::string& key, const std::string& path) {
    return raw(key, "{\"path\": " + jsonQuoted(path) + "}");
}

// Stores a copy, so a widget's own options and children have to be set before it is added.
Widget1x& Widget1x::child(const Widget1x& widget) {
    children_.push_back(widget);
    return *this;
}

// Recurses through the children. Unlike the 2.x object, a leaf still writes its "children", as [].
std::string Widget1x::json() const {
    std::vector<std::string> children;
    for (const Widget1x& child : children_) children.push_back(child.json());
    return "{\"classname\": " + jsonQuoted(classname_) + ", \"options\": {" + membersJson() +
           "}, \"children\": " + jsonArray(children) + "}";
}

// Every frame writes all its fields, defaults included: Frame1x{0, 10, 20} comes out with scale 1,
// rotation 0 and opacity 255.
std::string nodeAnimation1x(const std::string& nodeName, int actionTag, const std::vector<Frame1x>& frames) {
    std::vector<std::string> items;
    for (const Frame1x& f : frames)
        items.push_back("{\"frameid\": " + std::to_string(f.frameId) + ", \"positionx\": " + jsonNumber(f.x) +
                        ", \"positiony\": " + jsonNumber(f.y) + ", \"rotation\": " + jsonNumber(f.rotation) +
                        ", \"scalex\": " + jsonNumber(f.scaleX) + ", \"scaley\": " + jsonNumber(f.scaleY) +
                        ", \"opacity\": " + std::to_string(f.opacity) + ", \"tweenType\": " +
                        std::to_string(f.tweenType) + "}");
    return "{\"name\": " + jsonQuoted(nodeName) + ", \"ActionTag\": " + std::to_string(actionTag) +
           ", \"actionframelist\": " + jsonArray(items) + "}";
}

// The nodes are finished entries, as nodeAnimation1x returns them, and are not quoted again.
std::string animation1x(const std::string& name, bool loop, double unitTime, const std::vector<std::string>& nodes) {
    return "{\"name\": " + jsonQuoted(name) + ", \"loop\": " + (loop ? "true" : "false") +
           ", \"unittime\": " + jsonNumber(unitTime) + ", \"actionnodelist\": " + jsonArray(nodes) + "}";
}

// "widgetTree" comes first unconditionally, so each later part can bring its own leading comma.
// The texture lists are left out when empty, while "animation" is written even with an empty
// "actionlist".
std::string layoutFile1x(const Widget1x& root, const std::vector<std::string>& animations,
                         const std::vector<std::string>& textures, const std::vector<std::string>& texturesPng) {
    std::string out = "{\"widgetTree\": " + root.json();
    if (!textures.empty()) out += ", \"textures\": " + quotedArray(textures);
    if (!texturesPng.empty()) out += ", \"texturesPng\": " + quotedArray(texturesPng);
    return out + ", \"animation\": {\"actionlist\": " + jsonArray(animations) + "}}";
}

// Names and rectangles go into the XML without escaping, so they must be free of markup characters
// such as & and <. A frame {"a.png", "{{0,0},{16,16}}"} becomes the key a.png with a dict whose
// "frame" string is that rectangle.
std::string spriteFrameSheet(const std::vector<std::pair<std::string, std::string>>& frames,
                             const std::string& textureFile) {
    std::string entries;
    for (const auto& [name, rect] : frames)
        entries += "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string></dict>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           entries + "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + textureFile +
           "</string></dict></dict></plist>";
}

}  // namespace testsupport
