#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "framework/GXWeakNode.h"

class GXBase;

namespace engine {
class Node;
}

/// One item of a scroll layer: a framework node and its extent along both axes, in design points (not
/// scaled by the layer). The node is not retained: it belongs to the scroll layer as its child. The record
/// reads null for its node once the node is destroyed, so a record kept past its node never dangles.
class GXScrollItem : public engine::Ref {
public:
    /// An autoreleased record of the node (may be null) and its extent.
    static GXScrollItem* create(GXBase* content, float width, float height);
    /// One record per file whose picture loads: a premultiplied GXSprite of the file with tag = the file's
    /// index, at (x, y), uniformly scaled, measured by its scaled content size. Each record is retained once
    /// more for the list: the caller releases them when done. Files that cannot be loaded give no record.
    static std::vector<GXScrollItem*> create(const std::vector<std::string>& files, float x, float y, float scale);

    /// A record of the node (may be null) and its extent; for subclasses and create.
    GXScrollItem(GXBase* content, float width, float height);

    /// The framework node, or null when none was given or it was destroyed.
    GXBase* getContentBase() const;
    /// The framework node's engine node, or null when none was given or it was destroyed.
    engine::Node* getContentNode() const { return contentNode_.get(); }
    /// Extent along x, design points.
    float getWidth() const { return width_; }
    /// Extent along y, design points.
    float getHeight() const { return height_; }

private:
    GXBase* content_;
    GXWeakNode contentNode_;
    float width_;
    float height_;
};
