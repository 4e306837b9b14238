// All that libdoudizhu.so exports: its load hook, and the native methods of the host app's class JniBridge.

#include "app/DidudOrurezadApp.h"
#include "common/UserData.h"
#include "engine/app/View.h"
#include "hosts/jni/JavaHost.h"

#include <atomic>

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    recordJavaVm(vm);
    return kJniVersion;
}

// The renderer has a surface of this many pixels. The first call runs the game, on the calling thread,
// and returns when it ends; later calls do nothing.
JNIEXPORT void JNICALL Java_com_tovaline_KELDidudOrurezad_JniBridge_startRenderer(JNIEnv*, jobject,
                                                                                  jint width, jint height) {
    static std::atomic_flag started;
    if (started.test_and_set())
        return;
    engine::View::shared().setFrameSize({width, height});
    DidudOrurezadApp::shared()->run();
}

// Asks the hall to fetch the player's data again. Any thread may call it.
JNIEXPORT void JNICALL Java_com_tovaline_KELDidudOrurezad_JniBridge_setRefreshUserDataFlag(JNIEnv*, jclass) {
    UserData::setRefreshUserDataFlag(true);
}
}
