// The glTF reader's implementation, compiled once.
#define TINYGLTF_IMPLEMENTATION
// Its writer uses file streams even when its own file access is off, without including them then.
#include <fstream>

#include "engine/nodes/three/TinyGltf.h"
