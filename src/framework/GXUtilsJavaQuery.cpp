/*
 * Passes an action and its payload to Java and returns the text answer.
 */
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"

std::string GXUtils::callaction_retstr(int action, const char* payload) {
    return engine::cpp_action_retstring(action, payload);
}
