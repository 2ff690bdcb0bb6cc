/*
 * Keeps a key-value store in memory, loaded from one property-list file and written back to it.
 * The constructor loads the file; typed getters and setters then work on `values_` under `mutex_`,
 * and a change sets `dirty_` until `write` succeeds. Setting a value does not touch the disk:
 * `flush` or `flushIfDue` has to be called. The static functions guard the single instance with a
 * second mutex, which is taken before `mutex_` where both are held.
 */
#include "engine/files/UserDefault.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/RawFile.h"

namespace engine {
namespace {

// Never destroyed, so the at-exit flush finds it whole.
std::mutex& instanceMutex() {
    static std::mutex* const mutex = new std::mutex();
    return *mutex;
}

// Returned by reference so that callers can fill or clear the pointer. They must hold
// `instanceMutex` while they use it.
UserDefault*& instanceSlot() {
    static UserDefault* instance = nullptr;
    return instance;
}

// `lstat` does not follow links, so a dangling symbolic link also counts as existing and its name
// is not reused.
bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Tries the time-stamped name, then the same with -1, -2 and so on. The stamp counts whole
// seconds, so two calls within one second could otherwise pick the same name, and the rename would
// replace the earlier file.
std::string asideName(const std::string& path) {
    const std::string base = path + ".unreadable-" + Clock::formatLocalTime("%Y%m%d-%H%M%S");
    std::string name = base;
    for (int n = 1; exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

// ---- instance ----

UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    UserDefault*& instance = instanceSlot();
    // The constructor loads the file while the lock is held, so two threads cannot both build a
    // store. Code reached from here must not call `getInstance` of this class, because the mutex
    // is not recursive.
    if (!instance) instance = new UserDefault(FileUtils::getInstance()->getWritablePath() + kFileName);
    return instance;
}

// Does nothing when no instance exists, so calling it does not load one. The lock is held through
// the flush, which keeps `destroyInstance` from deleting the object meanwhile.
void UserDefault::flushIfLoaded() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (instanceSlot()) instanceSlot()->flush();
}

void UserDefault::flushIfLoadedAndDue() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (instanceSlot()) instanceSlot()->flushIfDue();
}

// Pointers handed out by `getInstance` are invalid after this; the next `getInstance` call builds
// a new object from the file.
void UserDefault::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    UserDefault*& instance = instanceSlot();
    if (!instance) return;
    instance->flush();
    delete instance;
    instance = nullptr;
}

// Makes no flush before the delete, so the new instance starts from what the file holds. The inner
// block releases the lock first, since `getInstance` takes the same mutex.
UserDefault* UserDefault::reloadForTesting() {
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        delete instanceSlot();
        instanceSlot() = nullptr;
    }
    return getInstance();
}

UserDefault::UserDefault(std::string path) : path_(std::move(path)) { load(); }

// ---- loading ----

void UserDefault::load() {
    std::string text;
    const ReadResult result = readWholeFile(path_, text);
    // No file yet is the normal first start: `values_` stays empty and nothing is set aside.
    if (result == ReadResult::MISSING) return;
    if (result == ReadResult::UNREADABLE) {
        setAside(std::string("cannot be read: ") + std::strerror(errno));
        return;
    }
    Value root;
    std::string error;
    // An empty file gets here too and fails with "no data".
    if (!plist::parse(text.data(), text.size(), root, error)) {
        setAside(error);
        return;
    }
    if (root.getType() != Value::Type::MAP) {
        setAside("root is not a dictionary");
        return;
    }
    values_ = std::move(root.asValueMap());
}

// Gets the unusable file out of the way of the next write, which replaces whatever is at `path_`.
void UserDefault::setAside(const std::string& reason) {
    const std::string aside = asideName(path_);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        log("UserDefault: store file %s is unreadable (%s); moved it to %s, starting empty", path_.c_str(),
            reason.c_str(), aside.c_str());
        return;
    }
    // Saved now, because the copy attempt below may change errno before it is logged.
    const int renameError = errno;
    // Could not rename: keep a copy aside if its bytes can be read, so the next flush loses nothing.
    std::string bytes;
    const bool copied = readWholeFile(path_, bytes) == ReadResult::OK &&
                        writeFileAtomically(aside, bytes.data(), bytes.size());
    log("UserDefault: store file %s is unreadable (%s); could not move it aside (%s), %s, starting empty",
        path_.c_str(), reason.c_str(), std::strerror(renameError),
        copied ? ("copied it to " + aside).c_str() : "no copy kept");
}

// ---- reads ----

const Value* UserDefault::find(const std::string& key) const {
    // The caller must hold `mutex_` and may use the returned pointer only while holding it, since
    // another thread could change or erase the entry.
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

// The stored type has to match: an integer 1 under the key gives the default, not true.
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    return value && value->getType() == Value::Type::BOOLEAN ? value->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    return value && value->getType() == Value::Type::INTEGER ? value->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    if (!value) return defaultValue;
    if (value->getType() == Value::Type::FLOAT) return value->asFloat();
    // Needed after a reload: floats are written as real elements and read back as doubles. 0.1f is
    // saved as "0.1", loaded as the double 0.1 and narrowed to 0.1f again here.
    if (value->getType() == Value::Type::DOUBLE) return static_cast<float>(value->asDouble());
    return defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    if (!value) return defaultValue;
    if (value->getType() == Value::Type::FLOAT || value->getType() == Value::Type::DOUBLE)
        return value->asDouble();
    return defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* value = find(key);
    return value && value->getType() == Value::Type::STRING ? value->asString() : defaultValue;
}

// ---- writes ----

void UserDefault::store(const std::string& key, Value value) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto entry = values_.find(key);
    // An equal value leaves `dirty_` alone, so setting the same thing repeatedly causes no writes.
    if (entry != values_.end() && entry->second == value) return;
    values_.set(key, std::move(value));
    dirty_ = true;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, Value(value)); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, Value(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { store(key, Value(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { store(key, Value(value)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, Value(value)); }

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (values_.erase(key) > 0) dirty_ = true;
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    // True also when there was nothing to write. After a failed write `dirty_` stays set, so the
    // next flush tries again.
    return !dirty_ || write();
}

void UserDefault::flushIfDue() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!dirty_) return;
    const int64_t now = Clock::monotonicMicroseconds();
    // Seconds to microseconds: 1.5 would become 1500000. Before the first write there is no
    // earlier time to compare with, so the first change is written without waiting.
    const auto interval = static_cast<int64_t>(kWriteIntervalSeconds * 1e6);
    // A clock that went back (a fresh virtual clock) does not hold writes off.
    if (lastWriteMicros_ && now >= *lastWriteMicros_ && now - *lastWriteMicros_ < interval) return;
    write();
}

// The caller must hold `mutex_`; it stays held during the file work, so getters and setters on
// other threads wait.
bool UserDefault::write() {
    // Stamped before the attempt, so after a failure `flushIfDue` waits a full interval instead of
    // trying on every call.
    lastWriteMicros_ = Clock::monotonicMicroseconds();
    const size_t slash = path_.find_last_of('/');
    // The slash is kept: "/a/b/store" gives "/a/b/".
    if (slash != std::string::npos) FileUtils::getInstance()->createDirectory(path_.substr(0, slash + 1));
    const std::string text = plist::serialize(Value(values_));
    if (!writeFileAtomically(path_, text.data(), text.size())) return false;
    dirty_ = false;
    return true;
}

bool UserDefault::hasPendingWrites() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dirty_;
}

// ---- const char* keys (a null key reads the default and is never stored) ----

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const {
    // The explicit string selects the other overload; passing `key` itself would call this one
    // again without end.
    return key ? getBoolForKey(std::string(key), defaultValue) : defaultValue;
}
int UserDefault::getIntegerForKey(const char* key, int defaultValue) const {
    return key ? getIntegerForKey(std::string(key), defaultValue) : defaultValue;
}
float UserDefault::getFloatForKey(const char* key, float defaultValue) const {
    return key ? getFloatForKey(std::string(key), defaultValue) : defaultValue;
}
double UserDefault::getDoubleForKey(const char* key, double defaultValue) const {
    return key ? getDoubleForKey(std::string(key), defaultValue) : defaultValue;
}
std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const {
    return key ? getStringForKey(std::string(key), defaultValue) : defaultValue;
}
void UserDefault::setBoolForKey(const char* key, bool value) {
    // A null key returns without taking the lock or touching `dirty_`.
    if (key) setBoolForKey(std::string(key), value);
}
void UserDefault::setIntegerForKey(const char* key, int value) {
    if (key) setIntegerForKey(std::string(key), value);
}
void UserDefault::setFloatForKey(const char* key, float value) {
    if (key) setFloatForKey(std::string(key), value);
}
void UserDefault::setDoubleForKey(const char* key, double value) {
    if (key) setDoubleForKey(std::string(key), value);
}
void UserDefault::setStringForKey(const char* key, const std::string& value) {
    if (key) setStringForKey(std::string(key), value);
}
void UserDefault::deleteValueForKey(const char* key) {
    if (key) deleteValueForKey(std::string(key));
}

}  // namespace engine
