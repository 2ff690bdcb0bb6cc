/*
 * Keeps a set of release functions, one per built table, so that one call can empty them all.
 */
#include "config/ConfigTables.h"

#include <set>

#include "config/ConfigLanguageSetting.h"

namespace {

std::set<void (*)()>& builtTables() {
    static std::set<void (*)()> tables;
    return tables;
}

}  // namespace

void ConfigTables::noteBuilt(void (*release)()) { builtTables().insert(release); }

void ConfigTables::resetForTesting() {
    for (void (*release)() : builtTables()) release();
    builtTables().clear();
    ConfigLanguageSetting::release();
}
