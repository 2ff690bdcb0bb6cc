/*
 * Loads a model into nodes, skins and meshes, and draws the meshes posed by the current node
 * transforms. Loading poses the nodes at rest to give each mesh its box, and the boxes give the
 * content size. Setters change the local parts of a node; draw then turns all nodes into
 * model-space matrices, keeps them in framePose_ and queues one command per shown mesh with
 * geometry. Each command later runs drawMesh, which builds the joint matrices from that stored
 * pose and sets the program, colour, blending and depth state.
 */
#include "engine/nodes/three/Sprite3D.h"

#include <GLES2/gl2.h>

#include <map>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/nodes/three/GltfReader.h"
#include "engine/nodes/three/Mesh.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderNames.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

// drawMesh passes a pointer to the first matrix with a matrix count, which works only if matrices
// lie back to back without padding.
static_assert(sizeof(Mat4) == 16 * sizeof(float), "joint palettes are uploaded as arrays of matrices");

Mat4 localTransform(const ModelNode& node) {
    return node.hasMatrix ? node.matrix : composeTransform(node.translation, node.rotation, node.scale);
}

/// The vertices of the geometry through the palette, as the model program poses them.
std::vector<Vec3> posedPositions(const ModelMesh& geometry, const std::vector<Mat4>& palette) {
    std::vector<Vec3> positions;
    positions.reserve(geometry.vertices.size());
    for (const ModelVertex& v : geometry.vertices) {
        const Vec3 p(v.position[0], v.position[1], v.position[2]);
        Vec3 posed;
        // Blends the point as moved by up to four joints: if two joints bring x to 2 and 6 with
        // weights 0.75 and 0.25, the result is 3. A slot of weight 0 is skipped, so its joint
        // number is never used as an index.
        for (int k = 0; k < 4; ++k)
            if (v.weights[k] != 0.0f)
                posed = posed + palette[static_cast<size_t>(v.joints[k])].transformPoint(p) * v.weights[k];
        positions.push_back(posed);
    }
    return positions;
}

}  // namespace

Sprite3D* Sprite3D::create(const std::string& modelPath) {
    auto* sprite = new Sprite3D();
    return autoreleaseIfInitialised(sprite, sprite->initWithFile(modelPath));
}

Sprite3D* Sprite3D::create(const std::string& modelPath, const std::string& texturePath) {
    Sprite3D* sprite = create(modelPath);
    if (sprite) sprite->setTexture(texturePath);
    return sprite;
}

Sprite3D::~Sprite3D() {
    for (Mesh* mesh : meshes_) mesh->release();
}

bool Sprite3D::initWithFile(const std::string& modelPath) {
    ModelData model;
    if (!Node::init() || !readGltfModel(modelPath, ModelParts::ALL, &model)) return false;
    // The nodes, their order and the skins move into the sprite first, because poseNodes and
    // jointPalette read them from there. The meshes and images stay in the local model for the
    // loop below.
    nodes_ = std::move(model.nodes);
    nodeOrder_ = std::move(model.nodeOrder);
    skins_ = std::move(model.skins);
    const std::vector<Mat4> rest = poseNodes();
    std::map<const Image*, Texture2D*> textures;  // made once however many meshes and images show a picture
    for (const ModelMesh& geometry : model.meshes) {
        Mesh* mesh = Mesh::create(geometry, posedPositions(geometry, jointPalette(geometry.node, geometry.skin, rest)));
        if (!mesh) {
            log("3D model: %s not loaded: a mesh cannot be drawn", modelPath.c_str());
            return false;
        }
        const auto image = static_cast<size_t>(geometry.image);
        // A picture that was left out is null here; its mesh gets no texture and is drawn in its
        // colour alone.
        if (geometry.image >= 0 && image < model.images.size() && model.images[image]) {
            // The entry is new only when a picture is first met. A failed upload leaves null in
            // the map, so later meshes with that picture do not try again.
            const auto made = textures.try_emplace(model.images[image].get(), nullptr);
            Texture2D*& texture = made.first->second;
            if (made.second) {
                texture = new Texture2D();
                texture->autorelease();
                if (!texture->initWithImage(model.images[image].get())) texture = nullptr;
            }
            mesh->setTexture(texture);
        }
        // Mesh::create returns an autoreleased mesh, so the sprite takes its own reference. If a
        // later mesh fails the load, the destructor releases those already held.
        holdMesh(mesh);
    }
    // Once for all meshes: a box merged at each mesh would make a model of many nodes cost their square.
    fitContentSize();
    return true;
}

Mesh* Sprite3D::getMeshByIndex(int index) const {
    return index >= 0 && static_cast<size_t>(index) < meshes_.size() ? meshes_[static_cast<size_t>(index)] : nullptr;
}

// Hidden meshes do not count, and the box is empty when none is shown. The mesh boxes come from
// the rest pose, so moving nodes does not change the result.
AABB Sprite3D::getAABB() const {
    AABB box;
    box.reset();
    for (const Mesh* mesh : meshes_)
        if (mesh->isVisible()) box.merge(mesh->getAABB());
    return box;
}

void Sprite3D::setTexture(const std::string& texturePath) {
    // When the picture gives no texture, the meshes keep the ones they have.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(texturePath)) setTexture(texture);
}

void Sprite3D::setTexture(Texture2D* texture) {
    // Replaces the texture of every mesh, including those the model file gave; null removes them
    // all.
    for (Mesh* mesh : meshes_) mesh->setTexture(texture);
}

void Sprite3D::addMesh(Mesh* mesh) {
    if (!mesh) return;
    holdMesh(mesh);
    fitContentSize();
}

void Sprite3D::holdMesh(Mesh* mesh) {
    mesh->retain();
    meshes_.push_back(mesh);
}

void Sprite3D::fitContentSize() {
    const AABB box = getAABB();
    // Depth is dropped: a box from (-1, 0, -2) to (3, 5, 2) gives a size of 4 by 5.
    setContentSize(box.isEmpty() ? Size::ZERO : Size(box.max.x - box.min.x, box.max.y - box.min.y));
}

int Sprite3D::getNodeIndex(const std::string& name) const {
    // Where several nodes share a name, the first one is found.
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Gives the setters a node they can change by parts, or null for an index out of range. A node
// held as a matrix is switched over for good, keeping its name and parent; otherwise
// localTransform would go on using the matrix and ignore the new part.
ModelNode* Sprite3D::node(int index) {
    if (index < 0 || static_cast<size_t>(index) >= nodes_.size()) return nullptr;
    ModelNode* found = &nodes_[static_cast<size_t>(index)];
    if (found->hasMatrix) {
        // glTF animates only nodes given by parts; one given as a matrix starts from the identity parts.
        ModelNode parts;
        parts.name = found->name;
        parts.parent = found->parent;
        *found = std::move(parts);
    }
    return found;
}

void Sprite3D::setNodeTranslation(int index, const Vec3& translation) {
    if (ModelNode* found = node(index)) found->translation = translation;
}

void Sprite3D::setNodeRotation(int index, const Quaternion& rotation) {
    // Normalized on the way in, because toMat4 gives a pure rotation only for unit length.
    if (ModelNode* found = node(index)) found->rotation = rotation.normalized();
}

void Sprite3D::setNodeScale(int index, const Vec3& scale) {
    if (ModelNode* found = node(index)) found->scale = scale;
}

// Walks from the node up to its root, putting each parent's transform on the left. It reads the
// nodes as they are now, not the pose kept by the last draw. The walk ends because the reader
// refuses a cycle in the tree.
Mat4 Sprite3D::getNodeToModelTransform(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= nodes_.size()) return Mat4::IDENTITY;
    Mat4 transform = localTransform(nodes_[static_cast<size_t>(index)]);
    for (int parent = nodes_[static_cast<size_t>(index)].parent; parent >= 0;
         parent = nodes_[static_cast<size_t>(parent)].parent)
        transform = localTransform(nodes_[static_cast<size_t>(parent)]) * transform;
    return transform;
}

std::vector<Mat4> Sprite3D::poseNodes() const {
    std::vector<Mat4> pose(nodes_.size());
    // Parents come first in this order, so a parent's matrix is complete when its child multiplies
    // by it. A child at x 5 under an unrotated, unscaled parent at x 10 ends at x 15.
    for (int index : nodeOrder_) {
        const ModelNode& n = nodes_[static_cast<size_t>(index)];
        pose[static_cast<size_t>(index)] =
            n.parent >= 0 ? pose[static_cast<size_t>(n.parent)] * localTransform(n) : localTransform(n);
    }
    return pose;
}

std::vector<Mat4> Sprite3D::jointPalette(int nodeIndex, int skinIndex, const std::vector<Mat4>& pose) const {
    // Without a skin the palette is the node's matrix alone, matching vertices that carry joint 0
    // at weight 1. With a skin the mesh's own node plays no part; the joints alone place it.
    if (skinIndex < 0) return {pose[static_cast<size_t>(nodeIndex)]};
    const ModelSkin& skin = skins_[static_cast<size_t>(skinIndex)];
    std::vector<Mat4> palette;
    for (size_t j = 0; j < skin.joints.size(); ++j)
        palette.push_back(pose[static_cast<size_t>(skin.joints[j])] * skin.inverseBindMatrices[j]);
    return palette;
}

void Sprite3D::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // Posed once per draw and shared by all the meshes, so a node changed before the commands run
    // does not show until the next draw.
    framePose_ = poseNodes();
    // Sized before the loop, as growing the vector later could move commands whose addresses were
    // already handed to the renderer.
    commands_.resize(meshes_.size());
    for (size_t i = 0; i < meshes_.size(); ++i) {
        // Meshes made from positions alone stop here, so their node index of -1 never reaches
        // jointPalette.
        if (!meshes_[i]->isVisible() || !meshes_[i]->hasGeometry()) continue;
        commands_[i].init(getGlobalZOrder(), transform, flags);
        // The command keeps the mesh's index and the sprite's pointer, so the sprite and its mesh
        // list must last until it runs.
        commands_[i].func = [this, i] { drawMesh(i); };
        renderer->addCommand(&commands_[i]);
    }
}

void Sprite3D::drawMesh(size_t index) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_3D_MODEL);
    if (!program || !program->isLinked()) return;
    const Mesh& mesh = *meshes_[index];
    program->use();
    program->setUniformsForBuiltins(commands_[index].getTransform());
    const std::vector<Mat4> palette = jointPalette(mesh.getNodeIndex(), mesh.getSkinIndex(), framePose_);
    program->setUniformLocationWithMatrix4fv(program->getUniformLocation(shader::UNIFORM_JOINT_MATRICES),
                                             palette[0].m, static_cast<unsigned int>(palette.size()));

    // Premultiplied pictures blend as such, and the colour is premultiplied to match them.
    const Texture2D* texture = mesh.getTexture();
    // Without a texture the colour is the only source, so it is premultiplied here and blended the
    // same way.
    const bool premultiplied = !texture || texture->hasPremultipliedAlpha();
    const Color4F tint(getDisplayedColor(), getDisplayedOpacity() / 255.0f);
    const Color4F& base = mesh.getColor();
    const float alpha = base.a * tint.a;
    // For red 1 at alpha 0.5, the premultiplied path sends 0.5 and blends with GL_ONE; the other
    // sends 1 and GL_SRC_ALPHA halves it while blending.
    const float rgbScale = premultiplied ? alpha : 1.0f;
    program->setUniformLocationWith4f(program->getUniformLocation(shader::UNIFORM_COLOR), base.r * tint.r * rgbScale,
                                      base.g * tint.g * rgbScale, base.b * tint.b * rgbScale, alpha);
    program->setUniformLocationWith1f(program->getUniformLocation(shader::UNIFORM_TEXTURED), texture ? 1.0f : 0.0f);
    if (texture) gl::bindTexture2D(texture->getName());
    gl::blendFunc(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // Depth testing lets nearer surfaces hide farther ones whatever the order of triangles and
    // meshes. It is switched off after the draw so that it does not affect what is drawn next.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    const size_t vertices = mesh.drawGeometry(*program);
    glDisable(GL_DEPTH_TEST);
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(vertices);
}

}  // namespace engine
