/*
 * Sends actions to the Java side in three ways: returning a text, expecting nothing back, or
 * leaving a callback for a later answer.
 */
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"

GXUtils::ActionCallback GXUtils::s_actionCallback;
int GXUtils::s_lastActionCallbackType = -1;

std::string GXUtils::callaction_retstr(int action, const char* payload) {
    return engine::cpp_action_retstring(action, payload);
}

void GXUtils::callaction_void(int action, const char* payload) { engine::cpp_actionvoid(action, payload); }

void GXUtils::callaction_void_callback(int action, int argument, const char* payload, const ActionCallback& callback) {
    // There is one slot, so a new request replaces the earlier callback. It is filled before the
    // call because an answer that handleActionCallback does not take is kept only while a callback
    // is set.
    s_lastActionCallbackType = action;
    s_actionCallback = callback;
    engine::cpp_actionvoid_callback(action, argument, payload);
}

void GXUtils::clearActionCallback() { s_actionCallback = nullptr; }

int GXUtils::getLastActionCallbackType() { return s_lastActionCallbackType; }
