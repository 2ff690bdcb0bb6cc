/*
 * Builds 2.x layout JSON by joining strings. A LayoutObject collects members already turned into
 * JSON text along with copies of its children, and json() nests them recursively. The layoutFile
 * overloads wrap the root in the outer objects, the longer one adding the timeline and its named
 * ranges. Track builders return finished JSON that is spliced in unchanged, so quoting happens
 * where a text first enters.
 */
#include "support/LayoutWriter.h"

#include <cstdio>

namespace testsupport {

std::string jsonNumber(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the < 0x20 test
        // below without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // The escape takes six characters and a terminator, seven of the eight bytes.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Set first, so these two lead the output; setting either key again later replaces its value in
// place.
LayoutObject::LayoutObject(const std::string& ctype, const std::string& name) {
    text("ctype", ctype);
    text("Name", name);
}

LayoutObject& LayoutObject::file(const std::string& key, const std::string& path) {
    return raw(key, "{\"Path\": " + jsonQuoted(path) + "}");
}

LayoutObject& LayoutObject::xy(const std::string& key, double x, double y) {
    return raw(key, "{\"X\": " + jsonNumber(x) + ", \"Y\": " + jsonNumber(y) + "}");
}

LayoutObject& LayoutObject::scaleXY(const std::string& key, double x, double y) {
    return raw(key, "{\"ScaleX\": " + jsonNumber(x) + ", \"ScaleY\": " + jsonNumber(y) + "}");
}

LayoutObject& LayoutObject::color(const std::string& key, int r, int g, int b) {
    return raw(key, "{\"R\": " + std::to_string(r) + ", \"G\": " + std::to_string(g) + ", \"B\": " +
                        std::to_string(b) + "}");
}

// The child is copied, so it must be complete before it is added; later changes to the original do
// not show.
LayoutObject& LayoutObject::child(const LayoutObject& object) {
    children_.push_back(object);
    return *this;
}

// The comma before "Children" is valid because the constructor's two members are there to precede
// it. An object without children omits the key.
std::string LayoutObject::json() const {
    std::string out = "{" + membersJson();
    if (!children_.empty()) {
        out += ", \"Children\": [";
        for (size_t i = 0; i < children_.size(); ++i) out += (i ? ", " : "") + children_[i].json();
        out += "]";
    }
    return out + "}";
}

LayoutObject panel(const std::string& name) { return LayoutObject("PanelObjectData", name); }

// Without a picture the "FileData" key is left out altogether, whereas button() writes its file
// reference even for an empty path.
LayoutObject sprite(const std::string& name, const std::string& picture) {
    LayoutObject object("SpriteObjectData", name);
    if (!picture.empty()) object.file("FileData", picture);
    return object;
}

LayoutObject button(const std::string& name, const std::string& normalPicture) {
    return LayoutObject("ButtonObjectData", name).file("NormalFileData", normalPicture);
}

LayoutObject text(const std::string& name, const std::string& label) {
    return LayoutObject("TextObjectData", name).text("LabelText", label);
}

std::string layoutFile(const LayoutObject& root) {
    return "{\"Content\": {\"Content\": {\"ObjectData\": " + root.json() + "}}}";
}

// Items are inserted verbatim and must already be JSON; plain texts go through jsonQuoted first.
// An empty list gives [].
std::string jsonArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out + "]";
}

// Coordinates use std::to_string, which prints six decimals: a frame {10, 1.5, 2} gets "X":
// 1.500000 and "Y": 2.000000.
std::string positionTrack(int actionTag, const std::vector<std::tuple<int, double, double>>& frames) {
    std::vector<std::string> items;
    for (const auto& [index, x, y] : frames)
        items.push_back("{\"FrameIndex\": " + std::to_string(index) + ", \"X\": " + std::to_string(x) +
                        ", \"Y\": " + std::to_string(y) + "}");
    return "{\"ActionTag\": " + std::to_string(actionTag) + ", \"Property\": \"Position\", \"Frames\": " +
           jsonArray(items) + "}";
}

std::string innerActionTrack(int actionTag, int frameIndex, const std::string& type, const std::string& name,
                             int singleFrame) {
    return "{\"ActionTag\": " + std::to_string(actionTag) + ", \"Property\": \"ActionValue\", \"Frames\": [" +
           "{\"FrameIndex\": " + std::to_string(frameIndex) + ", \"InnerActionType\": " + jsonQuoted(type) +
           ", \"CurrentAniamtionName\": " + jsonQuoted(name) + ", \"SingleFrameIndex\": " +
           std::to_string(singleFrame) + "}]}";
}

// "Animation" and "AnimationList" are siblings of "ObjectData". A range {"walk", 0, 20} becomes a
// list entry with StartIndex 0 and EndIndex 20; with no ranges or tracks the arrays are still
// written, as [].
std::string layoutFile(const LayoutObject& root, int duration, double speed,
                       const std::vector<std::tuple<std::string, int, int>>& ranges,
                       const std::vector<std::string>& tracks) {
    std::vector<std::string> list;
    for (const auto& [name, start, end] : ranges)
        list.push_back("{\"Name\": " + jsonQuoted(name) + ", \"StartIndex\": " + std::to_string(start) +
                       ", \"EndIndex\": " + std::to_string(end) + "}");
    return "{\"Content\": {\"Content\": {\"ObjectData\": " + root.json() + ", \"Animation\": {\"Duration\": " +
           std::to_string(duration) + ", \"Speed\": " + std::to_string(speed) + ", \"Timelines\": " +
           jsonArray(tracks) + "}, \"AnimationList\": " + jsonArray(list) + "}}}";
}

}  // namespace testsupport
