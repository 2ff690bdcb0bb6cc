/*
 * Keeps a bounded stack of canvas snapshots, newest at the back. Pushing reads the render target
 * into an image, and undoing writes the newest image back into the target's texture. The stack
 * owns one reference to each image, given up when the entry is dropped, restored or cleared.
 * Changes reach the listener after the stack has been updated.
 */
#include "android/log.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXCanvas.h"

namespace {

constexpr const char* kLogTag = "GXUtils";

void logCount(const char* operation, const char* text, int count) {
    __android_log_print(ANDROID_LOG_DEBUG, kLogTag, "%s: %s %d", operation, text, count);
}

}  // namespace

void GXCanvas::releaseSnapshots() {
    for (engine::Image* image : undoStack_) image->release();
    undoStack_.clear();
}

// An incoming stack is taken over without a retain, so its references now belong to the canvas and
// the caller's vector ends up empty. Disabling drops the snapshots without an event.
void GXCanvas::setEnableUndo(bool enable, int64_t limit, std::vector<engine::Image*>* stack) {
    if (!enable) {
        releaseUndoTextures();
        return;
    }
    releaseSnapshots();
    if (stack) {
        undoStack_.swap(*stack);
        stack->clear();
    }
    undoEnabled_ = true;
    // A limit of at least 1 guarantees that pushUndo finds a front entry whenever the size has
    // reached the limit.
    undoLimit_ = limit < 1 ? 1 : limit;
}

void GXCanvas::pushUndo() {
    if (!undoEnabled_) return;
    // Read before anything is dropped, so a failed read loses no snapshot.
    engine::Image* image = nullptr;
    if (canvasRender_) {
        flushRenderer();
        image = canvasRender_->newImage(false);
    }
    if (!image) {
        __android_log_print(ANDROID_LOG_DEBUG, kLogTag, "%s: %s", "pushUndo", "get render image failed.");
        return;
    }
    bool droppedOldest = false;
    // With limit 3 and A, B, C stored, pushing D releases A, leaves B, C, D and raises one event,
    // UndoPushedPopFirst.
    if (static_cast<int64_t>(undoStack_.size()) >= undoLimit_) {
        undoStack_.front()->release();
        undoStack_.erase(undoStack_.begin());
        droppedOldest = true;
        logCount("pushUndo", "pop first:", getUndoSize());
    }
    undoStack_.push_back(image);
    doEventUndoChanged(droppedOldest ? CanvasUndoType::UndoPushedPopFirst : CanvasUndoType::UndoPushed);
    logCount("pushUndo", "push undo:", getUndoSize());
}

bool GXCanvas::undo() {
    if (undoStack_.empty() || !canvasRender_) return false;
    logCount("undo", "undo:", getUndoSize());
    // Queued drawing into the picture must land before its texture is replaced.
    flushRenderer();
    engine::Image* image = undoStack_.back();
    engine::Texture2D* texture = canvasRender_->getSprite()->getTexture();
    texture->gx_replaceTextureFromImage(image);
    texture->setAntiAliasTexParameters();
    canvasRender_->gx_renderTextureChanged();
    undoStack_.pop_back();
    // Released only after the texture has been refilled from it.
    image->release();
    doEventUndoChanged(CanvasUndoType::UndoRestored);
    return true;
}

// Undo stays enabled, unlike after releaseUndoTextures.
void GXCanvas::clearUndo(bool notify) {
    if (!undoEnabled_) return;
    releaseSnapshots();
    if (notify) doEventUndoChanged(CanvasUndoType::UndoCleared);
}

void GXCanvas::releaseUndoTextures() {
    releaseSnapshots();
    undoEnabled_ = false;
}

void GXCanvas::doEventUndoChanged(CanvasUndoType type) {
    if (onUndoChanged_) onUndoChanged_(this, type);
}
