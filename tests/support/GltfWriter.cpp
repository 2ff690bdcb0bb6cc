/*
 * Assembles a glTF model in memory from a JSON tree, json_, and a byte string, binary_, that holds
 * the vertex, index, animation and embedded picture data. The add methods for parts push an object
 * onto a top-level list and return its index there, and later calls take these indices: accessors
 * and materials go into meshes, meshes and skins into nodes. append ties the two halves together
 * with one buffer view per block of bytes. At the end gltf or glb serialises both. Indices are
 * written as given, without a check that they exist.
 */
#include "support/GltfWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>

namespace testsupport {
namespace {

using rapidjson::Value;

// Turns three bytes at a time into four digits of 6 bits, padding the last group with '='.
std::string base64(const std::string& bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t chunk = 0;
        // Missing bytes count as 0. The cast to unsigned char keeps a byte above 127 from being
        // sign-extended over the rest of the chunk.
        for (size_t k = 0; k < 3; ++k)
            chunk = chunk << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 digits and the rest becomes '=': "M" gives "TQ==", "Ma" gives "TWE=".
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(chunk >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// Writes the lowest byte first, as the binary container requires, whatever the byte order of the
// machine: 12 becomes 0C 00 00 00.
void putUint32(std::string& out, uint32_t value) {
    for (int k = 0; k < 4; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

}  // namespace

GltfWriter::GltfWriter() {
    json_.SetObject();
    Value asset(rapidjson::kObjectType);
    asset.AddMember("version", "2.0", allocator());
    json_.AddMember("asset", asset, allocator());
}

// Adds a block of bytes to the buffer and returns the index of its view. The block is first
// aligned to 4 bytes, because glTF wants accessor data aligned to its component size: after 6
// bytes of shorts the next block starts at 8.
int GltfWriter::append(const void* bytes, size_t size) {
    while (binary_.size() % 4) binary_ += '\0';
    const size_t offset = binary_.size();
    binary_.append(static_cast<const char*>(bytes), size);
    // The one buffer is made by the first block, so a model without data has no "buffers" list;
    // text relies on that.
    if (!json_.HasMember("buffers")) push("buffers", Value(rapidjson::kObjectType));
    Value& buffer = json_["buffers"][0];
    // AddMember does not replace a member of the same name, so the old length has to go first or
    // the object would hold two.
    if (buffer.HasMember("byteLength")) buffer.RemoveMember("byteLength");
    buffer.AddMember("byteLength", static_cast<uint64_t>(binary_.size()), allocator());
    Value view(rapidjson::kObjectType);
    view.AddMember("buffer", 0, allocator());
    view.AddMember("byteOffset", static_cast<uint64_t>(offset), allocator());
    view.AddMember("byteLength", static_cast<uint64_t>(size), allocator());
    return push("bufferViews", std::move(view));
}

int GltfWriter::push(const char* list, Value value) {
    // The list name is copied into the document, which then does not depend on the caller's
    // string.
    if (!json_.HasMember(list)) json_.AddMember(Value(list, allocator()), Value(rapidjson::kArrayType), allocator());
    Value& array = json_[list];
    // PushBack moves the value into the array. The new entry is the last one, so its index is the
    // size less one, and the first entry gets 0.
    array.PushBack(value, allocator());
    return static_cast<int>(array.Size()) - 1;
}

int GltfWriter::addFloats(const std::vector<float>& values, const char* type) {
    static const std::map<std::string, size_t> kComponents = {
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    Value accessor(rapidjson::kObjectType);
    accessor.AddMember("bufferView", append(values.data(), values.size() * sizeof(float)), allocator());
    // 5126 is the glTF code for 32-bit floats.
    accessor.AddMember("componentType", 5126, allocator());
    // The count is in elements, not floats: 12 floats as VEC3 are 4 elements. A type that is not
    // in the table makes at() throw.
    accessor.AddMember("count", static_cast<uint64_t>(values.size() / kComponents.at(type)), allocator());
    accessor.AddMember("type", Value(type, allocator()), allocator());
    return push("accessors", std::move(accessor));
}

int GltfWriter::addShorts(const std::vector<uint16_t>& values, const char* type) {
    // Types other than "VEC4" are counted one value per element, which suits a SCALAR index list;
    // 8 shorts as VEC4 make 2 elements.
    const size_t components = std::strcmp(type, "VEC4") == 0 ? 4 : 1;
    Value accessor(rapidjson::kObjectType);
    accessor.AddMember("bufferView", append(values.data(), values.size() * sizeof(uint16_t)), allocator());
    // 5123 is the glTF code for unsigned 16-bit integers.
    accessor.AddMember("componentType", 5123, allocator());
    accessor.AddMember("count", static_cast<uint64_t>(values.size() / components), allocator());
    accessor.AddMember("type", Value(type, allocator()), allocator());
    return push("accessors", std::move(accessor));
}

int GltfWriter::addMaterial(const std::vector<float>& baseColor, const std::string& png, const std::string& uri) {
    Value pbr(rapidjson::kObjectType);
    Value factor(rapidjson::kArrayType);
    for (float c : baseColor) factor.PushBack(c, allocator());
    pbr.AddMember("baseColorFactor", factor, allocator());
    // The colour factor is written in any case; a texture is added only when there is a picture or
    // a uri. It goes through the three levels of glTF: the material names a texture, the texture
    // an image, the image its bytes.
    if (!png.empty() || !uri.empty()) {
        Value image(rapidjson::kObjectType);
        // A uri wins over picture bytes when both are given, and the bytes are then not stored.
        if (uri.empty()) {
            image.AddMember("bufferView", append(png.data(), png.size()), allocator());
            image.AddMember("mimeType", "image/png", allocator());
        } else {
            image.AddMember("uri", Value(uri.c_str(), allocator()), allocator());
        }
        Value texture(rapidjson::kObjectType);
        texture.AddMember("source", push("images", std::move(image)), allocator());
        Value info(rapidjson::kObjectType);
        info.AddMember("index", push("textures", std::move(texture)), allocator());
        pbr.AddMember("baseColorTexture", info, allocator());
    }
    Value material(rapidjson::kObjectType);
    material.AddMember("pbrMetallicRoughness", pbr, allocator());
    return push("materials", std::move(material));
}

int GltfWriter::addMesh(const std::string& name, const std::map<std::string, int>& attributes, int indices,
                        int material, int mode) {
    Value named(rapidjson::kObjectType);
    for (const auto& [attribute, accessor] : attributes)
        named.AddMember(Value(attribute.c_str(), allocator()), Value(accessor), allocator());
    Value primitive(rapidjson::kObjectType);
    primitive.AddMember("attributes", named, allocator());
    // A negative index means none and leaves the field out. 0 cannot serve for that, being the
    // first entry of a list.
    if (indices >= 0) primitive.AddMember("indices", indices, allocator());
    if (material >= 0) primitive.AddMember("material", material, allocator());
    primitive.AddMember("mode", mode, allocator());
    Value primitives(rapidjson::kArrayType);
    primitives.PushBack(primitive, allocator());
    Value mesh(rapidjson::kObjectType);
    mesh.AddMember("name", Value(name.c_str(), allocator()), allocator());
    mesh.AddMember("primitives", primitives, allocator());
    return push("meshes", std::move(mesh));
}

int GltfWriter::addNode(const std::string& name, int mesh, int skin, const std::vector<float>& translation,
                        const std::vector<int>& children) {
    // Fields without a value are left out: an empty name, translation or children list, and a
    // negative mesh or skin.
    Value node(rapidjson::kObjectType);
    if (!name.empty()) node.AddMember("name", Value(name.c_str(), allocator()), allocator());
    if (mesh >= 0) node.AddMember("mesh", mesh, allocator());
    if (skin >= 0) node.AddMember("skin", skin, allocator());
    if (!translation.empty()) {
        Value t(rapidjson::kArrayType);
        for (float v : translation) t.PushBack(v, allocator());
        node.AddMember("translation", t, allocator());
    }
    if (!children.empty()) {
        Value c(rapidjson::kArrayType);
        for (int child : children) c.PushBack(child, allocator());
        node.AddMember("children", c, allocator());
    }
    return push("nodes", std::move(node));
}

// The order of the joints matters: a vertex refers to a position in this list, not to a node. With
// joints {5, 7}, a vertex joint of 1 means node 7.
int GltfWriter::addSkin(const std::vector<int>& joints, int inverseBindMatrices) {
    Value list(rapidjson::kArrayType);
    for (int joint : joints) list.PushBack(joint, allocator());
    Value skin(rapidjson::kObjectType);
    skin.AddMember("joints", list, allocator());
    if (inverseBindMatrices >= 0) skin.AddMember("inverseBindMatrices", inverseBindMatrices, allocator());
    return push("skins", std::move(skin));
}

void GltfWriter::addAnimation(const std::string& name, const std::vector<Channel>& channels) {
    Value samplers(rapidjson::kArrayType);
    Value targets(rapidjson::kArrayType);
    for (const Channel& channel : channels) {
        // A rotation is a quaternion of four floats; other paths are taken as three, which fits
        // translation and scale.
        const char* type = std::strcmp(channel.path, "rotation") == 0 ? "VEC4" : "VEC3";
        Value sampler(rapidjson::kObjectType);
        sampler.AddMember("input", addFloats(channel.times, "SCALAR"), allocator());
        sampler.AddMember("output", addFloats(channel.values, type), allocator());
        sampler.AddMember("interpolation", Value(channel.interpolation, allocator()), allocator());
        Value target(rapidjson::kObjectType);
        target.AddMember("node", channel.node, allocator());
        target.AddMember("path", Value(channel.path, allocator()), allocator());
        Value entry(rapidjson::kObjectType);
        // The size is read before the sampler is pushed below, so it is the index the sampler is
        // about to get: 0 for the first channel.
        entry.AddMember("sampler", static_cast<int>(samplers.Size()), allocator());
        entry.AddMember("target", target, allocator());
        samplers.PushBack(sampler, allocator());
        targets.PushBack(entry, allocator());
    }
    Value animation(rapidjson::kObjectType);
    animation.AddMember("name", Value(name.c_str(), allocator()), allocator());
    animation.AddMember("channels", targets, allocator());
    animation.AddMember("samplers", samplers, allocator());
    push("animations", std::move(animation));
}

std::string GltfWriter::text(const std::string& uri) {
    if (json_.HasMember("buffers")) {
        Value& buffer = json_["buffers"][0];
        // The uri of an earlier call is removed first, so gltf and glb can be called on the same
        // writer in turn.
        if (buffer.HasMember("uri")) buffer.RemoveMember("uri");
        // An empty uri leaves the field out, which in a .glb means that the buffer's bytes are in
        // the BIN chunk.
        if (!uri.empty()) buffer.AddMember("uri", Value(uri.c_str(), allocator()), allocator());
    }
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    json_.Accept(writer);
    return out.GetString();
}

std::string GltfWriter::gltf(const std::string& binUri) {
    // Without a name the bytes are embedded as a base64 data URI. With one, the text merely refers
    // to it, and the bytes have to be stored there separately.
    return text(binUri.empty() ? "data:application/octet-stream;base64," + base64(binary_) : binUri);
}

std::string GltfWriter::glb() {
    // Chunk lengths must be multiples of 4. The JSON is filled up with spaces, which a parser
    // skips, and the bytes with zeros.
    std::string json = text("");
    while (json.size() % 4) json += ' ';
    // The padding goes on a copy, so binary_ and the byteLength in the JSON keep the true size.
    std::string bin = binary_;
    while (bin.size() % 4) bin += '\0';
    std::string out = "glTF";
    putUint32(out, 2);
    // The total counts the 12-byte header and 8 bytes before each chunk: 100 bytes of JSON and 40
    // of data give 12 + 8 + 100 + 8 + 40 = 168.
    putUint32(out, static_cast<uint32_t>(12 + 8 + json.size() + (bin.empty() ? 0 : 8 + bin.size())));
    putUint32(out, static_cast<uint32_t>(json.size()));
    out += "JSON";
    out += json;
    if (!bin.empty()) {
        putUint32(out, static_cast<uint32_t>(bin.size()));
        // The explicit length keeps the closing zero byte, at which a plain literal would end
        // after three characters.
        out += std::string("BIN\0", 4);
        out += bin;
    }
    return out;
}

}  // namespace testsupport
