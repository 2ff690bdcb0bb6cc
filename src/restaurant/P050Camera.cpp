// Camera moves of the restaurant strip and the first-game pan.
#include <cmath>

#include "engine/actions/Actions.h"
#include "framework/GXLayerJson.h"
#include "restaurant/P050.h"

namespace {

// Slides the scene node with actions that share one tag, so starting a move first stops the one in
// progress. A move with a callback closes input and keeps the callback in cameraCompletion until
// the travel ends or another move replaces it. Either way finishCameraMove runs it and then opens
// input again.
constexpr float kFirstGamePanSeconds = 7.0f;

}  // namespace

// Positive when the node lies right of the centre: in a window 1000 wide, a node at 700 gives 200,
// and moveScence then shifts the scene by -200.
float P050::offsetFromCentre(const engine::Node* node) const {
    return convertToNodeSpace(worldPositionOf(node)).x - _winSize.width / 2;
}

void P050::finishCameraMove(const std::function<void()>& completion) {
    lastSceneX = sceneX();
    if (!completion) return;
    completion();
    if (inputBlocker) inputBlocker->setEnabled(false, true);
    canClick = true;
    sceneInertiaOn = true;
}

void P050::replaceCameraMove() {
    _sceneJson->stopActionByTag(kCameraActionTag);
    // A replaced move still completes (pictures shown, purchases paid, input opened), without its travel.
    std::function<void()> completion;
    // The swap empties the field before the callback runs, so a callback that starts another move
    // is not run a second time from here.
    completion.swap(cameraCompletion);
    if (completion) finishCameraMove(completion);
}

void P050::moveScence(float dx, float duration, const std::function<void()>& callback, bool animate) {
    if (!_sceneJson) return;
    if (!animate) {
        // This path has no travel: it leaves a running move alone and never closes input.
        lastSceneX = sceneX();
        if (callback) callback();
        return;
    }
    replaceCameraMove();
    if (callback) {
        if (inputBlocker) inputBlocker->setEnabled(true, true);
        canClick = false;
        sceneInertiaOn = false;
    }
    cameraMoving = true;
    cameraCompletion = callback;
    // A node left of the centre gives a negative dx and so a negative duration; fabs keeps the
    // time positive while -dx keeps the direction.
    auto* move = engine::Sequence::create(engine::MoveBy::create(std::fabs(duration), engine::Vec2(-dx, 0.0f)),
                                          engine::CallFunc::create([this] {
                                              std::function<void()> completion;
                                              completion.swap(cameraCompletion);
                                              finishCameraMove(completion);
                                          }));
    move->setTag(kCameraActionTag);
    _sceneJson->runAction(move);
}

void P050::moveScence(engine::Node* node) {
    if (node) moveScenceTo(node, {});
}

void P050::moveScenceTo(const engine::Node* node, const std::function<void()>& callback) {
    const float dx = offsetFromCentre(node);
    moveScence(dx, dx / kCameraSpeed, callback, true);
}

void P050::moveMainScence(bool showDailybonus) {
    if (!_sceneJson) return;
    replaceCameraMove();
    cameraMoving = true;
    auto* pan = engine::Sequence::create(engine::MoveTo::create(kFirstGamePanSeconds, _sceneJson->getSavedPosition()),
                                         engine::CallFunc::create([this, showDailybonus] {
                                             lastSceneX = sceneX();
                                             if (!showDailybonus) return;
                                             dailyBonusClosed = false;
                                             showDailybonusDialog();
                                         }));
    pan->setTag(kCameraActionTag);
    _sceneJson->runAction(pan);
}
