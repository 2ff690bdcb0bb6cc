#pragma once
#include <cstdint>
#include <string>

#include "java/JavaHost.h"

namespace engine {

/// Start-up settings of the desktop's Java side.
struct DesktopJavaHostDef {
    /// The player's writable folder; the album and temporary folders live below it.
    std::string writableFolder;
    /// Answer of the store name query.
    std::string storeName = "GOOGLE_PLAY";
    /// Answer of the distribution channel query.
    std::string channelName = "GOOGLE_PLAY";
};

/// The Java side of a desktop player: online, no adverts (every advert reads as not available),
/// photos saved as files in an album folder, and a log line (tag "JavaHost") for what a phone would
/// show. Later answers arrive through `postJavaAnswer`, so `runJavaFrame` must run every frame.
class DesktopJavaHost : public JavaHost {
public:
    explicit DesktopJavaHost(const DesktopJavaHostDef& def);

    bool hasMethod(JavaMethod method) const override;
    void actionVoid(int action, const std::string& payload) override;
    void actionVoidCallback(int action, int argument, const std::string& payload) override;
    std::string actionRetString(int action, const std::string& payload) override;

    /// The album folder, absolute with a trailing "/"; created when the album is asked for.
    const std::string& albumFolder() const { return albumFolder_; }
    /// The temporary folder, absolute with a trailing "/"; created when it is asked for.
    const std::string& temporaryFolder() const { return temporaryFolder_; }

private:
    void addToAlbum(const std::string& imagePath) const;

    std::string albumFolder_;
    std::string temporaryFolder_;
    std::string storeName_;
    std::string channelName_;
    int64_t startMicroseconds_ = 0;
};

}  // namespace engine
