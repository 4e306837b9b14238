#pragma once

#include <jni.h>

#include <string>

// The steps of a call into the host app's Java class. A step that fails logs why and leaves no Java
// exception pending.

inline constexpr jint kJniVersion = JNI_VERSION_1_4;

struct HostMethodInfo {
    JNIEnv* env = nullptr;
    jclass hostClass = nullptr; // A local reference.
    jmethodID method = nullptr;
};

// Frees the local references made during its life. The game's thread never returns to Java, which would
// otherwise do so.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* _env;
    bool _pushed;
};

void recordJavaVm(JavaVM* vm);
// The calling thread's environment, or null. A thread that is new to the VM is attached until it ends.
JNIEnv* getHostEnv();

inline constexpr const char* kHostClassPath = "com/tovaline/KELDidudOrurezad/sysInfor";
jclass findHostClass(JNIEnv* env);
bool findStaticMethod(HostMethodInfo& info, const char* name, const char* signature);
bool findInstanceMethod(HostMethodInfo& info, const char* name, const char* signature);

// Whether an exception was pending.
bool clearException(JNIEnv* env);

// Both go through Java's own UTF-8 charset, because JNI's "modified" UTF-8 spells emoji differently.
std::string jstringTostring(JNIEnv* env, jstring text);
jstring stringTojstring(JNIEnv* env, const std::string& text);

inline constexpr const char* kJniLogTag = "libJNI";
void logJni(const std::string& line);
