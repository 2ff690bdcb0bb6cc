#pragma once
#include <cstdint>

// There is no Java VM here: the native entry keeps its device shape so the framework defines it once
// for both, but the handles are always null and a Java string arrives as its UTF-8 text.

/// Stand-in for the VM's environment handle; never dereferenced, always null.
struct JNIEnv;
/// Stand-in for a Java class handle; always null.
using jclass = void*;
/// A Java int.
using jint = int32_t;
/// A Java string as its zero-terminated UTF-8 text, valid only during the call it is passed to.
using jstring = const char*;

/// The native method the Java side calls to answer; defined by the framework, bound with
/// `engine::bindJavaNativeCallback`.
extern "C" void Java_gx_utils_GXUtils_cppcallback(JNIEnv* env, jclass cls, jint result, jstring data, jint type);

namespace engine {

/// Shape of the native answer entry.
using JavaNativeCallback = void (*)(JNIEnv* env, jclass cls, jint result, jstring data, jint type);

}  // namespace engine
