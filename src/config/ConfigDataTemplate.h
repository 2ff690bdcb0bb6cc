#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/MainThread.h"
#include "config/ConfigLanguageSetting.h"
#include "config/ConfigTables.h"

/// A table of rows of type T (compiled in, or read from a file), kept in static members and built
/// once per language name.
///
/// T is a plain row structure with `const std::string& key() const` (its first field) and a static
/// `InitData()` that builds the rows:
///
///     if (!ConfigDataTemplate<T>::needsBuild()) return;
///     ConfigDataTemplate<T>::add(T{...});   // once per row, in the table's order
///
/// Rows are owned by the table and stay valid until the language name changes and the next
/// `InitData` rebuilds the table. Main thread only.
template <typename T>
class ConfigDataTemplate {
public:
    /// Row key to row, in byte-wise key order; never holds an empty entry.
    using RowMap = std::map<std::string, std::unique_ptr<T>>;

    ConfigDataTemplate() = delete;

    /// Build-rule check for `T::InitData`: true when the rows must be built now, in which case
    /// the old rows are already freed and the table is marked built for the current language name.
    static bool needsBuild() {
        engine::assertMainThread("ConfigDataTemplate::needsBuild");
        if (ConfigLanguageSetting::instance()->getCurLanguageName() != lastLoadLanguage)
            isInstance = false;
        if (isInstance) return false;
        Release();
        lastLoadLanguage = ConfigLanguageSetting::instance()->getCurLanguageName();
        isInstance = true;
        ConfigTables::noteBuilt(&ConfigDataTemplate::resetForTesting);
        return true;
    }

    /// Stores a row under its key; a key already in the table keeps its earlier row.
    static void add(T row) {
        std::string key = row.key();
        mapdata.try_emplace(std::move(key), std::make_unique<T>(std::move(row)));
    }

    /// Adds `count` rows with every field empty or zero; only the first is kept, under "".
    static void addBlankRows(int count) {
        for (int i = 0; i < count; ++i) add(T{});
    }

    /// Frees every row and empties the row list; the table reads as not built.
    static void Release() {
        arr.clear();
        mapdata.clear();
        isInstance = false;
    }

    /// As `Release`, and forgets the language the rows were built for (a fresh process). `ConfigTables` calls it.
    static void resetForTesting() {
        Release();
        lastLoadLanguage.clear();
    }

    /// The row of `key` after building the table, or null when the key has no row. Never adds an
    /// entry. The pointer is valid until the next rebuild.
    static const T* find(const std::string& key) {
        T::InitData();
        const auto it = mapdata.find(key);
        return it == mapdata.end() ? nullptr : it->second.get();
    }

    /// The whole table after building it.
    static const RowMap& getMapData() {
        T::InitData();
        return mapdata;
    }

    /// The rows of a group, in key order: those whose key followed by ":" begins with the prefix
    /// (":" is appended to a prefix not ending in one). Valid until the next `Lis` or rebuild.
    static const std::vector<const T*>& Lis(std::string prefix) {
        T::InitData();
        arr.clear();
        if (prefix.empty() || prefix.back() != ':') prefix += ':';
        for (const auto& entry : mapdata) {
            const std::string candidate = entry.first + ':';
            if (candidate.compare(0, prefix.size(), prefix) == 0) arr.push_back(entry.second.get());
        }
        return arr;
    }

    /// Whether the rows are built and valid.
    static bool isBuilt() { return isInstance; }

    /// The language name the rows were last built for; empty before the first build.
    static const std::string& getLastLoadLanguage() { return lastLoadLanguage; }

    /// Whether the rows were last built for the Chinese language, which some tables fill apart.
    static bool isChineseBuild() { return lastLoadLanguage == ConfigLanguageSetting::kChineseName; }

private:
    static inline RowMap mapdata;
    static inline std::vector<const T*> arr;
    static inline bool isInstance = false;
    static inline std::string lastLoadLanguage;
};
