/*
 * Registers a test page through a static object; its factory keeps the data it is given and
 * returns no node.
 */
#include "TestPageRegistration.h"

#include "app/PLoader.h"

namespace apptest {
namespace {

void* lastData = nullptr;

engine::Node* createSceneNode(void* data) {
    lastData = data;
    return nullptr;
}
void asyncLoadSceneResource() {}

const PLoader registration(kRegisteredTestPage, &createSceneNode, &asyncLoadSceneResource);

}  // namespace

void* registeredTestPageData() { return lastData; }

}  // namespace apptest
