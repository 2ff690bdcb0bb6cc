// Slot pictures: a texture shown in a slot through a generated one-region atlas, and pixels written over an
// attachment's region of the skeleton's own atlas page.

#include "framework/GXSkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXSkeletonSlotAtlas.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/MeshAttachment.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/SkeletonTextureLoader.h"
#include "skeleton/Slot.h"
#include "skeleton/SlotData.h"
#include "skeleton/TextureRegistry.h"

namespace {

// Placement comes from a region attachment only: other kinds have no rectangle to take the place of.
const engine::RegionAttachment* asRegion(const engine::Attachment* attachment) {
    return attachment && attachment->getType() == engine::AttachmentType::Region
               ? static_cast<const engine::RegionAttachment*>(attachment)
               : nullptr;
}

const engine::AtlasRegion* atlasRegionOf(const engine::Attachment& attachment) {
    switch (attachment.getType()) {
        case engine::AttachmentType::Region:
            return static_cast<const engine::RegionAttachment&>(attachment).getRegion();
        case engine::AttachmentType::Mesh:  // plain, weighted and linked meshes alike
            return static_cast<const engine::MeshAttachment&>(attachment).getRegion();
        case engine::AttachmentType::BoundingBox:
            break;
    }
    return nullptr;
}

void copyPlacement(const engine::RegionAttachment& from, engine::RegionAttachment& to) {
    to.x = from.x;
    to.y = from.y;
    to.scaleX = from.scaleX;
    to.scaleY = from.scaleY;
    to.rotation = from.rotation;
    to.width = from.width;
    to.height = from.height;
}

}  // namespace

engine::Attachment* GXSkeletonAnimation::findSlotAttachment(const engine::Slot& slot,
                                                            const std::string& attachmentName) const {
    const std::string& slotName = slot.getData().name;
    if (!attachmentName.empty())
        if (engine::Attachment* named = getAttachment(slotName, attachmentName)) return named;
    if (engine::Attachment* current = slot.getAttachment()) return current;
    const std::string& setupName = slot.getData().attachmentName;
    return setupName.empty() ? nullptr : getAttachment(slotName, setupName);
}

void GXSkeletonAnimation::disposeSlotReplacement(engine::Slot& slot) {
    const auto found = std::find_if(replacedSlots_.begin(), replacedSlots_.end(),
                                    [&](const SlotReplacement& replacement) { return replacement.slot == &slot; });
    if (found == replacedSlots_.end()) return;
    // The slot must never keep pointing at a disposed picture.
    if (slot.getAttachment() == found->attachment.get()) slot.setAttachment(nullptr);
    replacedSlots_.erase(found);
}

void GXSkeletonAnimation::setSlotTexture(const std::string& slotName, const std::string& textureFile,
                                         const std::string& pixelFormat, bool flipY) {
    engine::Slot* slot = findSlot(slotName);
    if (!slot) return;
    disposeSlotReplacement(*slot);

    const std::string& setupName = slot->getData().attachmentName;
    const engine::Attachment* setup = setupName.empty() ? nullptr : getAttachment(slotName, setupName);
    const engine::RegionAttachment* placement = asRegion(setup ? setup : slot->getAttachment());
    if (!placement) return;

    engine::Texture2D* texture = engine::TextureRegistry::getInstance()->find(textureFile);
    if (!texture) texture = engine::TextureCache::getInstance()->addImage(textureFile);
    if (!texture) return;
    const engine::Size size = texture->getContentSize();

    // The atlas resolves its page through the same registry and cache and holds its own reference on it.
    std::unique_ptr<engine::Atlas> atlas =
        engine::Atlas::createFromText(gxSlotTextureAtlasText(textureFile, pixelFormat, size.width, size.height, flipY),
                                      "", engine::SkeletonTextureLoader::getInstance());
    if (!atlas) return;
    auto loader = std::make_unique<engine::AtlasAttachmentLoader>(*atlas);
    std::unique_ptr<engine::RegionAttachment> attachment =
        loader->newRegionAttachment(kGXSlotAttachmentName, kGXSlotAttachmentName);
    if (!attachment) return;
    copyPlacement(*placement, *attachment);
    attachment->updateOffset();
    loader->configureAttachment(*attachment);

    slot->setAttachment(attachment.get());
    replacedSlots_.push_back({slot, std::move(atlas), std::move(loader), std::move(attachment)});
}

void GXSkeletonAnimation::setSlotTexture(const std::string& slotName, engine::Texture2D* texture, bool flipY) {
    engine::TextureRegistry* registry = engine::TextureRegistry::getInstance();
    // A name already taken would keep another texture: show nothing rather than the wrong picture.
    if (!registry->add(kSlotTextureKey, texture)) return;
    setSlotTexture(slotName, kSlotTextureKey, "RGBA8888", flipY);
    registry->remove(kSlotTextureKey);
}

void GXSkeletonAnimation::clearSlotTexture(const std::string& slotName) {
    engine::Slot* slot = findSlot(slotName);
    if (!slot) return;
    disposeSlotReplacement(*slot);
    slot->setAttachment(nullptr);
}

bool GXSkeletonAnimation::setSlotAttachmentTexture(const std::string& slotName, const std::string& attachmentName,
                                                   const std::string& imageFile) {
    if (!findSlot(slotName)) return false;
    engine::Image image;
    return image.initWithImageFile(imageFile) && setSlotAttachmentTexture(slotName, attachmentName, &image);
}

bool GXSkeletonAnimation::setSlotAttachmentTexture(const std::string& slotName, const std::string& attachmentName,
                                                   engine::Image* image) {
    const engine::Slot* slot = findSlot(slotName);
    const engine::Attachment* attachment = slot ? findSlotAttachment(*slot, attachmentName) : nullptr;
    const engine::AtlasRegion* region = attachment ? atlasRegionOf(*attachment) : nullptr;
    // A region stored turned on its page would take the pixels sideways.
    if (!region || !region->page || region->rotate) return false;
    engine::Texture2D* texture = region->page->getTexture();
    if (!texture || texture->getPixelFormat() != engine::PixelFormat::RGBA8888) return false;

    const int width = region->width;
    const int height = region->height;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // Anything but RGBA8 pixels of exactly the region's size would be read past its end or land skewed.
    if (image && (image->getRenderFormat() != engine::PixelFormat::RGBA8888 || image->getWidth() != width ||
                  image->getHeight() != height || image->getDataLen() < bytes))
        return false;
    // Rounded, not truncated: u times the width may fall a hair short of the whole pixel it stands for.
    const int x = static_cast<int>(std::lround(region->u * static_cast<float>(texture->getPixelsWide())));
    const int y = static_cast<int>(std::lround(region->v * static_cast<float>(texture->getPixelsHigh())));
    const std::vector<unsigned char> transparent(image ? 0 : bytes, 0);
    return texture->updateWithData(image ? image->getData() : transparent.data(), x, y, width, height);
}
