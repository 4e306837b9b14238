/*
 * Starts a Java VM inside the test process and wraps the static Java methods that the tests need.
 * Each wrapper looks up its class, calls through callStatic(), which reports and clears any
 * exception, and opens a frame for its local references. Complaints of the VM's JNI checks go
 * through a hook into one shared text, which takeWarnings() hands over and empties. Classes can
 * also be hidden from a function by running it as a native method of a class loaded from another
 * jar.
 */
#include "jni/JavaMachine.h"

#include "hosts/jni/JavaHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <utility>

// The VM cannot be unloaded and frees nothing at exit. Java references are counted by countLeaks() instead.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

constexpr const char* kBridgeClassPath = "com/tovaline/KELDidudOrurezad/JniBridge";

// The VM may report from any of its threads, so the lock guards both the adding and the taking of
// the text.
std::mutex warningsMutex;
std::string warnings;

jint JNICALL noteWarning(FILE* stream, const char* format, va_list arguments) {
    char text[1024];
    // The length is that of the full text, as vfprintf would return it, even when the copy is cut
    // to 1023 characters.
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stream); // A fatal complaint ends the process before the test can show it.
    const std::scoped_lock lock(warningsMutex);
    warnings += text;
    return length;
}

// The number is the address of the function object in runSeeingOnly(), which waits for this call
// and so keeps the object alive.
void JNICALL enterSandbox(JNIEnv*, jclass, jlong function) {
    (*reinterpret_cast<std::function<void()>*>(function))();
}

// Calls a static Java method by name and signature. The arguments go through a C variadic call, so
// their types must match the signature exactly; the compiler cannot check that.
template <class Result, class... Arguments>
Result callStatic(JNIEnv* env, Result (JNIEnv::*call)(jclass, jmethodID, ...), jclass owner, const char* name,
                  const char* signature, Arguments... arguments) {
    struct Check {
        JNIEnv* env;
        // A destructor, so that the check runs after the Java call but needs no stored result.
        // That lets the same code serve methods that return void.
        ~Check() { EXPECT_FALSE(clearException(env)); }
    } const afterwards{env};
    return (env->*call)(owner, env->GetStaticMethodID(owner, name, signature), arguments...);
}

} // namespace

JavaMachine& JavaMachine::shared() {
    // Created on first use. The thread that gets here first is the one attached to the VM by its
    // start.
    static JavaMachine machine;
    return machine;
}

JavaMachine::JavaMachine() {
    JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni")},
                              {const_cast<char*>("-Xrs")},
                              {const_cast<char*>("-XX:+UseSerialGC")},
                              {const_cast<char*>("-XX:-UsePerfData")},
                              {const_cast<char*>("-Djava.class.path=" JAR_WITH_HOST)},
                              {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(noteWarning)}};
    // JNI_FALSE makes the start fail on an option that the VM does not know, instead of ignoring
    // it.
    JavaVMInitArgs arguments{kJniVersion, std::size(options), options, JNI_FALSE};
    void* mainEnv = nullptr;
    if (JNI_CreateJavaVM(&_vm, &mainEnv, &arguments) != JNI_OK)
        throw std::runtime_error("cannot start a Java VM");
}

JNIEnv* JavaMachine::env() const {
    void* current = nullptr;
    // On a thread that is not attached, GetEnv sets the pointer to null, and so the result is
    // null.
    _vm->GetEnv(&current, kJniVersion);
    return static_cast<JNIEnv*>(current);
}

std::string JavaMachine::takeWarnings() {
    const std::scoped_lock lock(warningsMutex);
    return std::exchange(warnings, {});
}

void JavaMachine::runSeeingOnly(const char* jar, std::function<void()> function) {
    // Local references made in native code that does not return to Java stay until they are
    // deleted or their frame ends, and would add up from test to test.
    const LocalFrame frame(env());
    // FindClass in a native method searches with the loader of the class that declares the method.
    // This loader knows the given jar, so the function sees that jar's classes and not those of
    // the host.
    auto sandbox = static_cast<jclass>(
        callStatic(env(), &JNIEnv::CallStaticObjectMethod, env()->FindClass("Sandbox"), "loadFrom",
                   "(Ljava/lang/String;)Ljava/lang/Class;", env()->NewStringUTF(jar)));
    const JNINativeMethod enter{const_cast<char*>("enter"), const_cast<char*>("(J)V"),
                                reinterpret_cast<void*>(enterSandbox)};
    // A failed registration returns from here, and the function is not run.
    ASSERT_EQ(env()->RegisterNatives(sandbox, &enter, 1), JNI_OK);
    callStatic(env(), &JNIEnv::CallStaticVoidMethod, sandbox, enter.name, enter.signature,
               reinterpret_cast<jlong>(&function));
}

int JavaMachine::countThreads() {
    return callForNumber("java/lang/Thread", "activeCount");
}

void JavaMachine::loadLibrary(const char* path) {
    const LocalFrame frame(env());
    callStatic(env(), &JNIEnv::CallStaticVoidMethod, env()->FindClass(kBridgeClassPath), "load",
               "(Ljava/lang/String;)V", env()->NewStringUTF(path));
}

void JavaMachine::startRenderer(int width, int height) {
    // Must come before getHostEnv(), which finds the VM through it. env() would not do here,
    // because it does not attach the calling thread.
    recordJavaVm(_vm);
    JNIEnv* attached = getHostEnv();
    const LocalFrame frame(attached);
    callStatic(attached, &JNIEnv::CallStaticVoidMethod, attached->FindClass(kBridgeClassPath),
               "startRenderer", "(II)V", width, height);
}

void JavaMachine::setRefreshUserDataFlag() {
    const LocalFrame frame(env());
    callStatic(env(), &JNIEnv::CallStaticVoidMethod, env()->FindClass(kBridgeClassPath),
               "setRefreshUserDataFlag", "()V");
}

std::u16string JavaMachine::takeCalls() {
    const LocalFrame frame(env());
    auto calls = static_cast<jstring>(callStatic(env(), &JNIEnv::CallStaticObjectMethod,
                                                 env()->FindClass(kHostClassPath), "takeCalls",
                                                 "()Ljava/lang/String;"));
    // The length counts UTF-16 units, so an emoji counts as two. The region is copied without a
    // terminator, and the vector needs no room for one.
    std::vector<jchar> units(static_cast<size_t>(env()->GetStringLength(calls)));
    env()->GetStringRegion(calls, 0, static_cast<jsize>(units.size()), units.data());
    return {units.begin(), units.end()};
}

void JavaMachine::setThrowing(bool throwing) {
    const LocalFrame frame(env());
    // The bool is widened to int by the variadic call, which is how JNI expects a boolean there.
    callStatic(env(), &JNIEnv::CallStaticVoidMethod, env()->FindClass(kHostClassPath), "setThrowing", "(Z)V",
               throwing);
}

int JavaMachine::countLeaks() {
    return callForNumber(kHostClassPath, "countLeaks");
}

// Fits only static methods that take nothing and return an int, as the fixed signature says.
int JavaMachine::callForNumber(const char* className, const char* method) {
    const LocalFrame frame(env());
    return callStatic(env(), &JNIEnv::CallStaticIntMethod, env()->FindClass(className), method, "()I");
}
