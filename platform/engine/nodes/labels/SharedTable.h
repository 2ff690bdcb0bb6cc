#pragma once

namespace engine {

/// Releases and erases the entries of a table of held objects (map values with one reference of the table)
/// that nothing but the table holds any more.
template <typename Table>
void releaseUnreferenced(Table& table) {
    for (auto it = table.begin(); it != table.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = table.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
