#include "hosts/jni/JavaHost.h"

#include "engine/platform/Log.h"

#include <atomic>

namespace {

constexpr jint kLocalFrameCapacity = 16;
constexpr const char* kStringClassPath = "java/lang/String";
constexpr const char* kCharset = "utf-8";

std::atomic<JavaVM*> javaVm = nullptr;

// A VM waits for an attached thread, or aborts, if that thread ends without detaching.
struct ThreadAttachment {
    JavaVM* vm;
    ~ThreadAttachment() { vm->DetachCurrentThread(); }
};

JNIEnv* attachCurrentThread(JavaVM* vm) {
    void* env = nullptr;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        logJni("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    thread_local const ThreadAttachment attachment{vm};
    return static_cast<JNIEnv*>(env);
}

using MethodLookup = jmethodID (JNIEnv::*)(jclass, const char*, const char*);

bool findMethod(HostMethodInfo& info, MethodLookup lookUp, const char* name, const char* signature,
                const char* complaint) {
    JNIEnv* env = getHostEnv();
    jclass hostClass = env ? findHostClass(env) : nullptr;
    if (!hostClass)
        return false;

    jmethodID method = (env->*lookUp)(hostClass, name, signature);
    if (clearException(env)) {
        logJni(std::string(complaint) + name);
        env->DeleteLocalRef(hostClass);
        return false;
    }
    info = {env, hostClass, method};
    return true;
}

} // namespace

LocalFrame::LocalFrame(JNIEnv* env)
    : _env(env), _pushed(env && env->PushLocalFrame(kLocalFrameCapacity) == JNI_OK) {
    if (env && !_pushed)
        clearException(env);
}

LocalFrame::~LocalFrame() {
    if (_pushed)
        _env->PopLocalFrame(nullptr);
}

void recordJavaVm(JavaVM* vm) {
    javaVm = vm;
}

JNIEnv* getHostEnv() {
    JavaVM* vm = javaVm;
    if (!vm) {
        logJni("No Java VM is available");
        return nullptr;
    }

    void* env = nullptr;
    switch (vm->GetEnv(&env, kJniVersion)) {
    case JNI_OK: return static_cast<JNIEnv*>(env);
    case JNI_EDETACHED: return attachCurrentThread(vm);
    case JNI_EVERSION: logJni("JNI interface version 1.4 not supported"); [[fallthrough]];
    default: logJni("Failed to get the environment using GetEnv()"); return nullptr;
    }
}

jclass findHostClass(JNIEnv* env) {
    jclass hostClass = env->FindClass(kHostClassPath);
    if (clearException(env))
        logJni(std::string("Failed to find class of ") + kHostClassPath);
    return hostClass;
}

bool findStaticMethod(HostMethodInfo& info, const char* name, const char* signature) {
    return findMethod(info, &JNIEnv::GetStaticMethodID, name, signature,
                      "Failed to find static method id of ");
}

bool findInstanceMethod(HostMethodInfo& info, const char* name, const char* signature) {
    return findMethod(info, &JNIEnv::GetMethodID, name, signature, "Failed to find method id of ");
}

bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

std::string jstringTostring(JNIEnv* env, jstring text) {
    if (!text)
        return {};

    const LocalFrame frame(env);
    jmethodID getBytes =
        env->GetMethodID(env->FindClass(kStringClassPath), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(kCharset)));
    if (clearException(env))
        return {};

    const jsize length = env->GetArrayLength(bytes);
    std::string utf8(static_cast<size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8.substr(0, utf8.find('\0'));
}

jstring stringTojstring(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (clearException(env))
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    jclass stringClass = env->FindClass(kStringClassPath);
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(stringClass, constructor, bytes, env->NewStringUTF(kCharset));
    return clearException(env) ? nullptr : static_cast<jstring>(string);
}

void logJni(const std::string& line) {
    engine::log(engine::LogPriority::Debug, kJniLogTag, line);
}
