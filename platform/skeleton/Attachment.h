#pragma once
// Base of everything a skin can put into a slot.

#include <string>

namespace engine {

/// The kinds of attachment; linked meshes are meshes whose geometry comes from a parent mesh.
enum class AttachmentType { Region, Mesh, BoundingBox };

class Attachment {
public:
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    /// The name the skin knows it by.
    const std::string& getName() const { return name_; }
    AttachmentType getType() const { return type_; }

protected:
    Attachment(const std::string& name, AttachmentType type) : name_(name), type_(type) {}

private:
    std::string name_;
    AttachmentType type_;
};

}  // namespace engine
