/*
 * Reads in binary mode, so line endings arrive unchanged; when the file cannot be opened, the
 * output keeps its old content.
 */
#include "skeleton/TextFile.h"

#include <fstream>
#include <iterator>

namespace engine {

bool readTextFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace engine
