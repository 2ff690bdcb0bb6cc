#pragma once
// A named set of attachments, each keyed by slot and attachment name.

#include "skeleton/Attachment.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Skeleton;

class Skin {
public:
    explicit Skin(const std::string& name) : name_(name) {}
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    const std::string& getName() const { return name_; }
    /// Stores the attachment (owned by the skin), replacing an earlier one under the same key.
    void addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment);
    /// The attachment under that key, or null.
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    /// For every slot of the skeleton showing an attachment of `oldSkin`, shows this skin's
    /// attachment of the same name instead, when this skin has one.
    void attachAll(Skeleton& skeleton, const Skin& oldSkin) const;

private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>> attachments_;
};

}  // namespace engine
