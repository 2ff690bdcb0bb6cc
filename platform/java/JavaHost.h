#pragma once
#include <string>

namespace engine {

/// The static methods of the Java class that the bridge calls.
enum class JavaMethod {
    ActionVoid,          ///< cpp_actionvoid (action, payload)
    ActionVoidCallback,  ///< cpp_actionvoid_callback (action, argument, payload); answered later
    ActionRetString,     ///< cpp_action_retstring (action, payload) returning text
};

/// The Java side of the application. Every call arrives on the main thread; a host answers callback
/// requests and sends notifications through `answerJava` or `postJavaAnswer` (JavaBridge.h).
class JavaHost {
public:
    virtual ~JavaHost() = default;

    /// Whether the Java class has the method; false plays "method not found" and the call never arrives.
    virtual bool hasMethod(JavaMethod method) const = 0;
    /// A void action; the payload is never null ("" stands for a null one).
    virtual void actionVoid(int action, const std::string& payload) = 0;
    /// A request whose answer comes back through the native callback, now or on a later frame.
    virtual void actionVoidCallback(int action, int argument, const std::string& payload) = 0;
    /// A text query; the returned text is the answer ("" for none).
    virtual std::string actionRetString(int action, const std::string& payload) = 0;
};

}  // namespace engine
