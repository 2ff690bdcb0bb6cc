#pragma once
// Writes skeleton files of the runtime's JSON format with their atlas and pages, for tests and the stand-in art.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/ImageFixtures.h"

namespace testsupport {

class TestApp;

/// A skeleton and its atlas written as "<base>.json", "<base>.atlas" and one picture per page. Regions are
/// blocks of one colour laid out along their page; attachments show them at any size.
class SkeletonWriter {
public:
    SkeletonWriter& bone(const std::string& name, float x, float y);
    /// Starts a page of the atlas; the regions that follow lie on it.
    SkeletonWriter& page(const std::string& file);
    /// A region of the current page, `width` x `height` pixels of one colour.
    SkeletonWriter& region(const std::string& name, uint32_t rgba, int width = 8, int height = 8);
    /// A region of the current page showing the picture (one pixel of it per point of an attachment of its size).
    SkeletonWriter& region(const std::string& name, Pixels picture);
    /// A region attachment of the slot (made when new) in the skin, shown at (x, y) in `width` x `height`; the
    /// slot's setup attachment is the first one named for it.
    SkeletonWriter& attachment(const std::string& slot, const std::string& name, const std::string& region, float x,
                               float y, float width, float height, const std::string& skin = "default");
    /// An animation of that length; it turns the bone "animated" by 10 degrees.
    SkeletonWriter& animation(const std::string& name, float seconds);
    SkeletonWriter& animations(const std::string& hashJoined, float seconds);
    /// Slots made from now on hang on "animated", so what they show sways with every animation.
    SkeletonWriter& swaying();
    /// Writes the files below the folder (ending with '/' or empty).
    void write(const std::string& folder, const std::string& base) const;
    void write(const TestApp& app, const std::string& base) const;

private:
    struct Bone {
        std::string name;
        float x, y;
    };
    struct Region {
        std::string name;
        uint32_t rgba;
        int width, height;
        /// What the region shows instead of its one colour, when not empty.
        Pixels picture;
    };
    struct Page {
        std::string file;
        std::vector<Region> regions;
    };
    struct Attachment {
        std::string slot, name, region, skin;
        float x, y, width, height;
        bool swaying;
    };
    std::vector<Bone> bones_;
    std::vector<Page> pages_;
    std::vector<Attachment> attachments_;
    std::vector<std::pair<std::string, float>> animations_;
    bool swaying_ = false;
};

}  // namespace testsupport
