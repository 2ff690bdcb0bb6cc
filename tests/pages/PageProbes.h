#pragma once
// What the page tests read of a page: its stars dialog and the sounds of a key.

#include <string>
#include <vector>

#include "app/PBase.h"
#include "audio/SoundTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "framework/GXLayerJson.h"
#include "framework/GXUtilsNumberText.h"
#include "support/SoundFixtures.h"

namespace pagetest {

/// Whether the page shows its stars dialog.
inline bool showsStarsDialog(const engine::Node* page) {
    for (engine::Node* child : page->getChildren())
        if (auto* layout = dynamic_cast<GXLayerJson*>(child))
            if (layout->getJsonFileName() == PBase::kStarsLayoutFile) return true;
    return false;
}

/// Every file of the sound key's row.
inline std::vector<std::string> soundFilesOf(const std::string& key) {
    std::vector<std::string> files;
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::find(key))
        gxtext::splitAt(row->files, ':', files);
    return files;
}

/// How often a file of the key started.
inline int startedOf(const std::string& key) { return static_cast<int>(testsupport::startedCount(soundFilesOf(key))); }

}  // namespace pagetest
