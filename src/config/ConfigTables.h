#pragma once

/// The compiled-in tables built so far in this process, so that they can all be dropped at once.
class ConfigTables {
public:
    ConfigTables() = delete;

    /// Notes the release function of a table that was just built; noting one again changes nothing.
    static void noteBuilt(void (*release)());
    /// Releases every table built so far and drops the language setting, so both are made afresh at their
    /// next use. The tests' reset calls it. Main thread.
    static void resetForTesting();
};
