#pragma once
#include <mutex>
#include <string>

#include "base/Value.h"

namespace engine {

/// The key-value store for settings and progress: bool, int (32-bit), float, double and string values by key,
/// kept in one property-list file, "UserDefault.xml", in the writable folder.
///
/// Durability: a set is readable at once and held in memory; `flush` writes the whole store to a temporary
/// file, fsyncs it and renames it over the store file, so a crash or power loss at any point leaves either
/// the previous or the new values whole. The engine start-up makes `flushIfLoaded` run on every trip to the
/// background and at normal process exit (an `atexit` handler); `destroyInstance` writes pending values too.
///
/// Loading: a missing file gives an empty store. A file that cannot be read or parsed is renamed aside
/// ("UserDefault.xml.unreadable-<date>-<time>[-n]"), a log line says so, and the store starts empty;
/// nothing is ever deleted. A leftover "UserDefault.xml.tmp" of an interrupted flush is ignored.
///
/// Kinds: a missing key, or a key holding another kind, reads as the default given (float and double read
/// each other). Main thread only by contract; calls are nevertheless serialised by a mutex.
class UserDefault {
public:
    /// The store's file name inside the writable folder.
    static constexpr const char* kFileName = "UserDefault.xml";

    /// The one store, loaded from the writable folder on first use.
    static UserDefault* getInstance();
    /// Flushes pending values, then drops the store; the next `getInstance` loads it again from disk.
    static void destroyInstance();
    /// Flushes the store when it is loaded; nothing otherwise (background and exit handlers).
    static void flushIfLoaded();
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

    /// Stores the value under `key` (a null key is ignored); readable at once, on disk after `flush`.
    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    /// Removes the key (on disk after `flush`).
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

    const std::string path_;
    mutable std::mutex mutex_;  // values_, dirty_
    ValueMap values_;
    bool dirty_ = false;
};

}  // namespace engine
