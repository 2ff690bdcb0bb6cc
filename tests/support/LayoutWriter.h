#pragma once
// Writes small layout files of the scene editor's 2.x format for tests, benchmarks and fuzz seeds (the 1.x
// format: LayoutWriter1x.h).

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace testsupport {

/// A JSON string literal of the text.
std::string jsonQuoted(const std::string& text);
/// A JSON number of the value.
std::string jsonNumber(double value);
/// The JSON items joined by commas in brackets.
std::string jsonArray(const std::vector<std::string>& items);

/// The members of a JSON object, in the order set; `Self` is the writer that chains them.
template <typename Self>
class JsonMembers {
public:
    /// The key with a JSON value as written (replacing a value set before under the same key).
    Self& raw(const std::string& key, const std::string& json) {
        for (auto& entry : keys_)
            if (entry.first == key) {
                entry.second = json;
                return self();
            }
        keys_.emplace_back(key, json);
        return self();
    }
    Self& number(const std::string& key, double value) { return raw(key, jsonNumber(value)); }
    Self& flag(const std::string& key, bool value) { return raw(key, value ? "true" : "false"); }
    Self& text(const std::string& key, const std::string& value) { return raw(key, jsonQuoted(value)); }

protected:
    /// The members as `"key": value, ...` without braces.
    std::string membersJson() const {
        std::string out;
        for (size_t i = 0; i < keys_.size(); ++i) out += (i ? ", " : "") + jsonQuoted(keys_[i].first) + ": " + keys_[i].second;
        return out;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    std::vector<std::pair<std::string, std::string>> keys_;
};

/// One object of a 2.x layout: its "ctype", "Name", further keys in the order set, and its children.
class LayoutObject : public JsonMembers<LayoutObject> {
public:
    LayoutObject(const std::string& ctype, const std::string& name);

    /// A file reference {"Path": path}.
    LayoutObject& file(const std::string& key, const std::string& path);
    /// {"X": x, "Y": y}.
    LayoutObject& xy(const std::string& key, double x, double y);
    /// {"ScaleX": x, "ScaleY": y}.
    LayoutObject& scaleXY(const std::string& key, double x, double y);
    /// {"R": r, "G": g, "B": b}.
    LayoutObject& color(const std::string& key, int r, int g, int b);
    LayoutObject& position(double x, double y) { return xy("Position", x, y); }
    LayoutObject& size(double width, double height) { return xy("Size", width, height); }
    LayoutObject& anchor(double x, double y) { return scaleXY("AnchorPoint", x, y); }
    /// Appends a child object ("Children").
    LayoutObject& child(const LayoutObject& object);

    /// The object as JSON text.
    std::string json() const;

private:
    std::vector<LayoutObject> children_;
};

/// Objects of the common kinds.
LayoutObject panel(const std::string& name);
/// A sprite, with the picture when `picture` is not empty.
LayoutObject sprite(const std::string& name, const std::string& picture = "");
LayoutObject button(const std::string& name, const std::string& normalPicture);
LayoutObject text(const std::string& name, const std::string& label);

/// The layout file with the root object under "Content" "Content" "ObjectData".
std::string layoutFile(const LayoutObject& root);
/// A timeline track of "Position" frames, each {frame index, x, y}, for the nodes of the action tag.
std::string positionTrack(int actionTag, const std::vector<std::tuple<int, double, double>>& frames);
/// A timeline track of one "ActionValue" frame at the index with the inner action's type and name.
std::string innerActionTrack(int actionTag, int frameIndex, const std::string& type, const std::string& name,
                             int singleFrame = 0);
/// The layout file with a timeline of `duration` frames at `speed`, the named ranges, each
/// {name, start, end}, and the tracks beside the root object.
std::string layoutFile(const LayoutObject& root, int duration, double speed,
                       const std::vector<std::tuple<std::string, int, int>>& ranges,
                       const std::vector<std::string>& tracks = {});

}  // namespace testsupport
