#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "base/Value.h"

namespace engine {

/// The key-value store for settings and progress: bool, int (32-bit), float, double and string values by key,
/// kept in one property-list file, "UserDefault.xml", in the writable folder.
///
/// Durability: a set is readable at once and held in memory. Changes are written at the end of the frame
/// that made them, but at most once per `kWriteIntervalSeconds` of the clock seam's monotonic time: changes
/// made sooner after a write wait for the first frame end once the interval has passed (no further set
/// needed). They are also written on entering the background, at normal process exit (an `atexit` handler),
/// by `destroyInstance` and by an explicit `flush`. A write replaces the file atomically (temporary file,
/// fsync, rename), so a kill at any moment loses at most the changes of the last interval and leaves either
/// the previous or the new values whole. The engine start-up installs these writes (`flushIfLoadedAndDue` at
/// frame ends, `flushIfLoaded` on background and at exit).
///
/// Loading: a missing file gives an empty store. A file that cannot be read or parsed is renamed aside
/// ("UserDefault.xml.unreadable-<date>-<time>[-n]", the clock seam's local time), a log line says so, and
/// the store starts empty; nothing is ever deleted. A leftover "UserDefault.xml.tmp" of an interrupted write
/// is ignored.
///
/// Kinds: a missing key, or a key holding another kind, reads as the default given (float and double read
/// each other). Main thread only by contract; calls are nevertheless serialised by a mutex.
class UserDefault {
public:
    /// The store's file name inside the writable folder.
    static constexpr const char* kFileName = "UserDefault.xml";
    /// The least time between two writes made by `flushIfDue`.
    static constexpr double kWriteIntervalSeconds = 1.0;

    /// The one store, loaded from the writable folder on first use.
    static UserDefault* getInstance();
    /// Flushes pending values, then drops the store; the next `getInstance` loads it again from disk.
    static void destroyInstance();
    /// Flushes the store when it is loaded; nothing otherwise (background and exit handlers).
    static void flushIfLoaded();
    /// `flushIfDue` on the store if it is loaded (the engine's frame-end write).
    static void flushIfLoadedAndDue();
    /// Drops the store without flushing (as a crash would) and loads it again from the file in the current
    /// writable folder; returns the new store. For tests.
    static UserDefault* reloadForTesting();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    /// The bool under `key`; `defaultValue` (false) when missing or of another kind.
    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    /// The int under `key`; `defaultValue` (0) when missing or of another kind.
    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    /// The float under `key` (a stored double is narrowed); `defaultValue` (0) when missing or of another kind.
    float getFloatForKey(const char* key, float defaultValue = 0.0f) const;
    /// The double under `key` (a stored float is widened); `defaultValue` (0) when missing or of another kind.
    double getDoubleForKey(const char* key, double defaultValue = 0.0) const;
    /// The string under `key`; `defaultValue` ("") when missing or of another kind.
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string()) const;

    /// Stores the value under `key` (a null key is ignored); readable at once, on disk by the next write.
    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    /// Removes the key (on disk by the next write).
    void deleteValueForKey(const char* key);

    // The same with string keys.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string()) const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    /// Writes the store to disk atomically when anything changed since the last flush (else does nothing).
    /// Returns false, keeping the values pending, when the file could not be written (logged).
    /// The application calls it on entering the background and at exit.
    bool flush();
    /// Writes pending changes when the last write is at least `kWriteIntervalSeconds` old (or there was
    /// none); the director calls it at the end of every frame. A failed write is retried an interval later.
    void flushIfDue();
    /// Whether values set or deleted since the last successful flush are waiting to be written.
    bool hasPendingWrites() const;
    /// The absolute path of the store's file.
    const std::string& getFilePath() const { return path_; }

private:
    explicit UserDefault(std::string path);
    ~UserDefault() = default;

    void load();
    void setAside(const std::string& reason);
    const Value* find(const std::string& key) const;  // needs mutex_
    void store(const std::string& key, Value value);
    bool write();  // needs mutex_

    const std::string path_;
    mutable std::mutex mutex_;  // values_, dirty_, lastWriteMicros_
    ValueMap values_;
    bool dirty_ = false;
    std::optional<int64_t> lastWriteMicros_;  // monotonic time of the last write attempt
};

}  // namespace engine
