#pragma once
// The glTF reader as the engine builds it, included through here only so that every file sees one
// configuration: RapidJSON (already the engine's JSON parser) with its stateless allocator, no file access of
// its own (buffer files come through the reader's hooks, only those the model may read), no reading of picture
// files (the reader reads each one once itself) and no bundled image decoder or writer (pictures go through
// the engine's decoders).
#define TINYGLTF_USE_RAPIDJSON
#define TINYGLTF_USE_RAPIDJSON_CRTALLOCATOR
#define TINYGLTF_NO_INCLUDE_RAPIDJSON
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_FS
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/rapidjson.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <tiny_gltf.h>
