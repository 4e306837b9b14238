#include "common/HostBridge.h"

#include "engine/core/String.h"
#include "engine/platform/Log.h"
#include "hosts/jni/JavaHost.h"

#include <array>
#include <optional>

namespace {

jvalue toJava(JNIEnv*, int number) {
    return {.i = number};
}

jvalue toJava(JNIEnv*, float number) {
    return {.f = number};
}

jvalue toJava(JNIEnv* env, const std::string& text) {
    return {.l = stringTojstring(env, text)};
}

template <typename... Arguments>
std::array<jvalue, sizeof...(Arguments)> javaArguments([[maybe_unused]] JNIEnv* env,
                                                       const Arguments&... arguments) {
    return {toJava(env, arguments)...};
}

// Whether the Java method that was just called threw.
bool threw(JNIEnv* env, const char* name) {
    const bool thrown = clearException(env);
    if (thrown)
        logJni(std::string("Exception thrown by ") + name);
    return thrown;
}

// One call of a static method of the host class. It holds the call's local references.
class StaticCall {
public:
    StaticCall(const char* name, const char* signature) : _name(name) {
        if (findStaticMethod(_info, name, signature))
            _frame.emplace(_info.env);
        else
            logJni("Failed to find static method");
    }

    ~StaticCall() {
        _frame.reset();
        if (_info.hostClass)
            _info.env->DeleteLocalRef(_info.hostClass);
    }

    template <typename... Arguments>
    void run(const Arguments&... arguments) {
        if (!_info.method)
            return;
        _info.env->CallStaticVoidMethodA(_info.hostClass, _info.method,
                                         javaArguments(_info.env, arguments...).data());
        threw(_info.env, _name);
    }

    // Gives no result when the method is missing or throws.
    template <typename Result, typename... Arguments>
    std::optional<Result> ask(Result (JNIEnv::*call)(jclass, jmethodID, const jvalue*),
                              const Arguments&... arguments) {
        if (!_info.method)
            return std::nullopt;
        const Result result =
            (_info.env->*call)(_info.hostClass, _info.method, javaArguments(_info.env, arguments...).data());
        return threw(_info.env, _name) ? std::nullopt : std::optional(result);
    }

    JNIEnv* env() const { return _info.env; }

private:
    const char* _name;
    HostMethodInfo _info;
    std::optional<LocalFrame> _frame;
};

std::string askText(const char* name, const char* fallback = "") {
    StaticCall call(name, "()Ljava/lang/String;");
    const auto text = call.ask(&JNIEnv::CallStaticObjectMethodA);
    return text ? jstringTostring(call.env(), static_cast<jstring>(*text)) : fallback;
}

int askNumber(const char* name) {
    return StaticCall(name, "()I").ask(&JNIEnv::CallStaticIntMethodA).value_or(0);
}

// Calls an instance method on a new object of the host class.
template <typename... Arguments>
void callOnNewObject(const char* name, const char* signature, const Arguments&... arguments) {
    JNIEnv* env = getHostEnv();
    if (!env)
        return;
    const LocalFrame frame(env);

    jclass hostClass = env->FindClass(kHostClassPath);
    if (clearException(env))
        return engine::log(engine::LogPriority::Debug, "eeeeeeeee", "not find class!");
    jmethodID constructor = env->GetMethodID(hostClass, "<init>", "()V");
    if (clearException(env))
        return logJni("init error");
    jobject host = env->NewObject(hostClass, constructor);
    if (clearException(env))
        return logJni("not find java OBJ!");
    jmethodID method = env->GetMethodID(hostClass, name, signature);
    if (clearException(env))
        return logJni("not find java method!");

    env->CallVoidMethodA(host, method, javaArguments(env, arguments...).data());
    threw(env, name);
}

} // namespace

std::string getDeviceId() {
    return askText("getDeviceId");
}

std::string getMacID() {
    return askText("getMacID");
}

std::string getPhoneModel() {
    return askText("getPhoneModel");
}

std::string getPhoneNum() {
    return askText("getPhoneNum");
}

std::string getUserName() {
    return askText("getPhoneUserName");
}

std::string getSysVison() {
    return askText("getVison", "not find method");
}

int getInt() {
    return askNumber("getNum");
}

void PlatformLogin(int platform) {
    callOnNewObject("LoginOtherPlatform", "(I)V", platform);
}

int getLoginGrade() {
    return askNumber("GetGrade");
}

std::string getNickname() {
    return askText("GetUserName");
}

std::string getUserICO() {
    return askText("GetUserIco");
}

std::string getUserID() {
    return askText("GetOpenId");
}

void startEarn() {
    StaticCall("startEarn", "()V").run();
}

void startExchange() {
    StaticCall("startExchange", "()V").run();
}

void Rename(const std::string& nickname) {
    StaticCall("changeUserName", "(Ljava/lang/String;)Z").ask(&JNIEnv::CallStaticBooleanMethodA, nickname);
}

void buy(float yuan) {
    StaticCall("Pay", "(F)V").run(yuan);
}

void payIn91(int first, int second, int third, const std::string& firstText, const std::string& secondText) {
    logJni(engine::format("%d,%d,%d,%s,%s", first, second, third, firstText.c_str(), secondText.c_str()));
    callOnNewObject("payIn91", "(IIILjava/lang/String;Ljava/lang/String;)V", first, second, third, firstText,
                    secondText);
}

void sendMSG(const std::string& serialNumber, const std::string& phoneNumber) {
    StaticCall("SentSms", "(Ljava/lang/String;Ljava/lang/String;)V").run(serialNumber, phoneNumber);
}

void ClearViewBackground() {
    StaticCall("clearBackground", "()V").run();
}

void Vibrate(int duration) {
    StaticCall("Vibrate", "(I)V").run(duration);
}

void EscGame() {
    StaticCall("OnGameExit", "()V").run();
}
