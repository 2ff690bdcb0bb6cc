#pragma once
// Textures handed to the skeleton runtime by name, found before the texture cache when atlas pages are
// loaded. A caller registers a texture it made itself, builds an atlas whose page line is the name, then
// removes the name again.

#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

/// Holds no reference of its own: a registered texture must stay alive while it is registered. The main
/// thread changes the registry; atlas pages read on worker threads look it up, so every call is guarded.
class TextureRegistry {
public:
    /// The process-wide registry, made on first use.
    static TextureRegistry* getInstance();

    /// Registers the texture under the name; false (nothing changed) when the name is taken or either is empty.
    bool add(const std::string& name, Texture2D* texture);
    /// The texture registered under the name, or null.
    Texture2D* find(const std::string& name) const;
    /// The pixel size of the texture registered under the name, read under the registry's lock; false (sizes
    /// untouched) when the name is not registered. Any thread.
    bool findSize(const std::string& name, int& pixelsWide, int& pixelsHigh) const;
    /// Forgets the name; nothing when it is not registered.
    void remove(const std::string& name);
    /// Forgets every name.
    void clear();

private:
    TextureRegistry() = default;

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Texture2D*> textures_;
};

}  // namespace engine
