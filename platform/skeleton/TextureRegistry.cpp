/*
 * Maps names to raw texture pointers behind one mutex, which both changes and lookups take. No
 * call here retains or releases a texture, so forgetting a name leaves the texture's lifetime to
 * its owner.
 */
#include "skeleton/TextureRegistry.h"

#include "engine/textures/Texture2D.h"

namespace engine {

TextureRegistry* TextureRegistry::getInstance() {
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static TextureRegistry registry;
    return &registry;
}

bool TextureRegistry::add(const std::string& name, Texture2D* texture) {
    if (name.empty() || !texture) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // An existing entry is left alone by emplace, whose second result is then false.
    return textures_.emplace(name, texture).second;
}

Texture2D* TextureRegistry::find(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

bool TextureRegistry::findSize(const std::string& name, int& pixelsWide, int& pixelsHigh) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = textures_.find(name);
    if (found == textures_.end()) return false;
    // The lock is still held here, so the name cannot be removed until both sizes are read.
    pixelsWide = found->second->getPixelsWide();
    pixelsHigh = found->second->getPixelsHigh();
    return true;
}

void TextureRegistry::remove(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    textures_.erase(name);
}

void TextureRegistry::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    textures_.clear();
}

}  // namespace engine
