#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/WeakNode.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class WeakNodeTest : public ::testing::Test {
protected:
    /// The new node held only by the test, so releasing it destroys it.
    template <typename T = Node>
    static T* held(T* node) {
        node->retain();
        AutoreleasePool::getInstance()->clear();
        return node;
    }
    static Node* heldNode() { return held(Node::create()); }

    testsupport::TestApp app;
};

}  // namespace

TEST_F(WeakNodeTest, ReadsNullOnceTheNodeIsDestroyedWhateverDestroysIt) {
    EXPECT_EQ(WeakNode<>().get(), nullptr);
    EXPECT_EQ(WeakNode<>(nullptr).get(), nullptr);

    Node* released = heldNode();
    const WeakNode<> toReleased(released);
    EXPECT_EQ(toReleased.get(), released);
    released->release();
    EXPECT_EQ(toReleased.get(), nullptr);

    // Removed from a running scene with cleanup: it goes with its parent's reference.
    Scene* scene = Scene::create();
    app.runScene(scene);
    Node* child = Node::create();
    scene->addChild(child);
    AutoreleasePool::getInstance()->clear();
    const WeakNode<> toChild(child);
    child->removeFromParent();
    EXPECT_EQ(toChild.get(), nullptr);

    // Made and dropped within one frame: it goes when the pool drains.
    const WeakNode<> toAutoreleased(Node::create());
    EXPECT_NE(toAutoreleased.get(), nullptr);
    app.stepFrames(1);
    EXPECT_EQ(toAutoreleased.get(), nullptr);
}

// Nothing that happens to a living node's listeners, timers or actions empties a handle to it.
TEST_F(WeakNodeTest, OutlivesListenerRemovalAListenerPurgeAndAnEngineReset) {
    Scene* scene = Scene::create();
    app.runScene(scene);
    Node* node = heldNode();
    scene->addChild(node);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(), node);
    const WeakNode<> handle(node);

    dispatcher->removeEventListenersForTarget(node);
    EXPECT_EQ(handle.get(), node) << "after removeEventListenersForTarget";
    dispatcher->removeAllEventListeners();
    EXPECT_EQ(handle.get(), node) << "after removeAllEventListeners";
    Director::getInstance()->reset();
    EXPECT_EQ(handle.get(), node) << "after a director reset";

    node->release();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(WeakNodeTest, CopiesAndMovesReferToTheSameNode) {
    Layer* layer = held(Layer::create());
    WeakNode<Layer> original(layer);
    WeakNode<Layer> copy(original);
    WeakNode<Layer> assigned;
    assigned = original;
    WeakNode<Layer> moved(std::move(copy));
    WeakNode<Layer> moveAssigned;
    moveAssigned = std::move(assigned);
    EXPECT_EQ(copy.get(), nullptr) << "a moved-from handle reads null";
    EXPECT_EQ(assigned.get(), nullptr) << "a moved-from handle reads null";
    for (const WeakNode<Layer>* handle : {&original, &moved, &moveAssigned}) EXPECT_EQ(handle->get(), layer);

    // Pointing one elsewhere leaves the others where they were.
    Node* other = heldNode();
    WeakNode<> elsewhere(layer);
    elsewhere.reset(other);
    EXPECT_EQ(elsewhere.get(), other);
    EXPECT_EQ(original.get(), layer);
    const WeakNode<>& same = elsewhere;
    elsewhere = same;
    EXPECT_EQ(elsewhere.get(), other) << "self-assignment";

    layer->release();
    for (const WeakNode<Layer>* handle : {&original, &moved, &moveAssigned}) EXPECT_EQ(handle->get(), nullptr);
    EXPECT_EQ(elsewhere.get(), other);
    other->release();
    EXPECT_EQ(elsewhere.get(), nullptr);
}

// Two handles per node in one container; nodes are destroyed one by one in the order given, then the handles
// go while some nodes still live.
TEST_F(WeakNodeTest, AContainerOfHandlesFollowsNodesDestroyedInAnyOrder) {
    constexpr int kNodes = 4;
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}, {1, 3}, {}};
    for (const std::vector<int>& order : orders) {
        std::array<Node*, kNodes> nodes{};
        std::vector<WeakNode<>> handles;
        for (Node*& node : nodes) node = heldNode();
        for (int round = 0; round < 2; ++round)
            for (Node* node : nodes) handles.emplace_back(node);

        std::array<bool, kNodes> alive{};
        alive.fill(true);
        std::string destroyed;
        for (const int index : order) {
            nodes[index]->release();
            alive[index] = false;
            destroyed += std::to_string(index);
            for (size_t h = 0; h < handles.size(); ++h) {
                const size_t nodeIndex = h % kNodes;
                EXPECT_EQ(handles[h].get(), alive[nodeIndex] ? nodes[nodeIndex] : nullptr)
                    << "handle " << h << " after destroying " << destroyed;
            }
        }
        handles.clear();
        for (int i = 0; i < kNodes; ++i)
            if (alive[i]) nodes[i]->release();
    }

    // A parent's destruction takes its children with it in one go.
    Node* parent = heldNode();
    std::vector<WeakNode<>> toChildren;
    for (int i = 0; i < 3; ++i) {
        Node* child = Node::create();
        parent->addChild(child);
        toChildren.emplace_back(child);
    }
    toChildren.emplace_back(parent);
    AutoreleasePool::getInstance()->clear();
    parent->release();
    for (const WeakNode<>& handle : toChildren) EXPECT_EQ(handle.get(), nullptr);
}
