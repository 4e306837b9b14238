#pragma once

#include <jni.h>

#include <functional>
#include <string>

// A real Java VM inside the test's process, under -Xcheck:jni, with the host app of host/ on its class path.
// A process can have only one, ever.
class JavaMachine {
public:
    static JavaMachine& shared();

    JavaVM* vm() const { return _vm; }
    // Of the calling thread, which must be attached.
    JNIEnv* env() const;

    // What -Xcheck:jni has complained of since the last take.
    std::string takeWarnings();
    // Runs the function as a native method for which only the classes of this jar exist.
    void runSeeingOnly(const char* jar, std::function<void()> function);
    int countThreads();

    // The Java class JniBridge. The renderer may be started on a thread that is not attached.
    void loadLibrary(const char* path);
    void startRenderer(int width, int height);
    void setRefreshUserDataFlag();

    // The test's side of the Java class sysInfor. Texts come as UTF-16, past the conversions under test.
    std::u16string takeCalls();
    void setThrowing(bool throwing);
    int countLeaks();

private:
    JavaMachine();
    int callForNumber(const char* className, const char* method);

    JavaVM* _vm = nullptr;
};
