// The native methods of GameRenderer.java, which documents them.

#include <jni.h>

#include <random>

#include "Classes/Application/GameApplication.h"
#include "Engine/Render/Renderer.h"
#include "Hosts/Common/FrameClock.h"
#include "Hosts/Common/GameRunner.h"
#include "Hosts/Common/Installation.h"
#include "Hosts/Common/LanguageCode.h"

// The exported name must follow JNI's pattern of package, class and method, or the virtual machine
// cannot link the Java method to it.
#define ENTRY(name) extern "C" JNIEXPORT void JNICALL Java_com_tessivane_ombrelast_GameRenderer_##name

using namespace ombrelast;

namespace {

constexpr const char* kDefaultDataFolder = "/mnt/sdcard/Android/obb/com.tessivane.ombrelast/";

// `machine` is set when the library loads and `renderer` by nativeInit, before the game is
// launched; the calls into Java need both.
struct JavaHost {
    JavaVM* machine = nullptr;
    jobject renderer = nullptr;  // a global reference to the one that initialised last
    GameRunner runner;
    FrameClock clock;
};

/// Never destroyed: the game lives as long as the process.
JavaHost& host() {
    static auto& host = *new JavaHost;
    return host;
}

// A JNIEnv belongs to one thread, so it is asked for at each use instead of being stored. The
// calling thread must be attached to the virtual machine, otherwise the pointer is null.
JNIEnv& environment() {
    void* env = nullptr;
    host().machine->GetEnv(&env, JNI_VERSION_1_4);
    return *static_cast<JNIEnv*>(env);
}

// Copies the bytes as they are, which avoids the modified UTF-8 of JNI's string functions. An
// empty array gives an empty string; `bytes` must not be null.
std::string toText(JNIEnv& env, jbyteArray bytes) {
    const jsize length = env.GetArrayLength(bytes);
    std::string text(static_cast<size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

/// What the method throws is printed and dropped, since it cannot unwind through the game.
template <class Argument>
void callRenderer(JNIEnv& env, const char* method, const char* signature, Argument argument) {
    const jclass type = env.GetObjectClass(host().renderer);
    if (const jmethodID id = env.GetMethodID(type, method, signature))
        env.CallVoidMethod(host().renderer, id, argument);
    // A missing method also ends here, as GetMethodID leaves an exception pending.
    // ExceptionDescribe clears it as well as printing it; most JNI calls are not allowed while one
    // is pending.
    if (env.ExceptionCheck()) env.ExceptionDescribe();
    // Local references otherwise last until the native method returns to Java, and the game may
    // send many messages within one such call.
    env.DeleteLocalRef(type);
}

void sendToJava(const std::string& json) {
    JNIEnv& env = environment();
    const auto length = static_cast<jsize>(json.size());
    const jbyteArray bytes = env.NewByteArray(length);
    // A null array means that an OutOfMemoryError is pending. It is printed and cleared, and the
    // message is dropped.
    if (!bytes) return env.ExceptionDescribe();
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(json.data()));
    callRenderer(env, "receive", "([B)V", bytes);
    env.DeleteLocalRef(bytes);
}

void showKeyboard(bool visible) {
    callRenderer(environment(), "onKeyboardWanted", "(Z)V", static_cast<jboolean>(visible));
}

// Only marks the exception as pending: C++ carries on, and Java sees it once the native method
// returns. Callers therefore return straight after it.
void fail(JNIEnv& env, const std::string& reason) {
    env.ThrowNew(env.FindClass("java/lang/IllegalStateException"), reason.c_str());
}

// The data folder is checked before anything is set up. The bridge and keyboard handlers are in
// place before the runner starts, so that what the game sends while launching reaches Java.
void launch(JNIEnv& env, Size frame) {
    const std::string& data = FileSystem::shared().getDataFolder();
    if (!isUsableDataFolder(data)) return fail(env, "There is no game data in " + data);
    View::shared().setFrameSize(frame);
    Bridge::shared().setHost(sendToJava);
    Keyboard::shared().setVisibilityHandler(showKeyboard);
    Audio::shared().openDevice();
    seedRandom(std::random_device()());
    if (!host().runner.launch(make<GameApplication>())) fail(env, "The game could not start");
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    host().machine = machine;
    // Holds until nativeConfigure gives a folder that is not empty.
    FileSystem::shared().setDataFolder(kDefaultDataFolder);
    return JNI_VERSION_1_4;
}

ENTRY(nativeConfigure)(JNIEnv* env, jobject, jbyteArray dataFolder, jbyteArray savesFolder, jbyteArray languageCode) {
    // Folders and language are fixed once the game runs; later calls change nothing. Before that,
    // an empty folder keeps the current one, and an unknown language code means English.
    if (host().runner.isLaunched()) return;
    if (const std::string data = toText(*env, dataFolder); !data.empty()) FileSystem::shared().setDataFolder(data);
    if (const std::string saves = toText(*env, savesFolder); !saves.empty()) FileSystem::shared().setSavesFolder(saves);
    Application::setCurrentLanguage(languageOfCode(toText(*env, languageCode)).value_or(Language::English));
}

// May be called again with a new surface while the game lives on. The context is attached and the
// renderer replaced each time, but the launch happens once; later calls pass on the size, announce
// the return to the foreground and preload the effects.
ENTRY(nativeInit)(JNIEnv* env, jobject renderer, jint width, jint height) {
    if (width <= 0 || height <= 0) return fail(*env, "The surface is empty");
    if (!Renderer::shared().attachContext()) return fail(*env, "No usable OpenGL ES 2 context is current");
    if (host().renderer) env->DeleteGlobalRef(host().renderer);
    // The argument is a local reference that ends with this call, so a global one is needed for
    // later calls into Java. The previous one is deleted first, or it would keep the old renderer
    // alive.
    host().renderer = env->NewGlobalRef(renderer);
    if (!host().runner.isLaunched()) return launch(*env, {width, height});

    View::shared().setSurfaceSize({width, height});
    NotificationCenter::shared().postNotification("event_come_to_foreground");
    Audio::shared().effects().preload("");
}

ENTRY(nativeRender)(JNIEnv*, jobject) {
    if (!host().runner.isLaunched()) return;
    const FrameClock::Steps steps = host().clock.tick();
    // The Java side swaps buffers after every call, so there must always be a picture.
    if (steps.count == 0) host().runner.redraw();
    // Only the last step is flagged: a tick of three steps passes false, false, true.
    for (int step = 1; step <= steps.count; ++step) host().runner.step(steps.seconds, step == steps.count);
}

ENTRY(nativeTouches)(JNIEnv* env, jobject, jint phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (phase < 0 || phase > static_cast<jint>(TouchDispatcher::Phase::Cancelled) || !ids || !xs || !ys) return;
    // The shortest array decides, so three ids with two xs give two touches and no read goes past
    // an end.
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<TouchDispatcher::Input> inputs;
    for (jsize index = 0; index < count; ++index) {
        jint id = 0;
        Point pixel;
        env->GetIntArrayRegion(ids, index, 1, &id);
        env->GetFloatArrayRegion(xs, index, 1, &pixel.x);
        env->GetFloatArrayRegion(ys, index, 1, &pixel.y);
        // The dispatcher works in design units, while Java reports pixels of the surface.
        inputs.push_back({id, View::shared().surfaceToDesign(pixel)});
    }
    TouchDispatcher::shared().handle(static_cast<TouchDispatcher::Phase>(phase), inputs);
}

ENTRY(nativeTilt)(JNIEnv*, jobject, jfloat x, jfloat y, jfloat z) {
    Accelerometer::shared().handle({x, y, z});
}

ENTRY(nativeInsertText)(JNIEnv* env, jobject, jbyteArray text) {
    Keyboard::shared().handleText(toText(*env, text));
}

ENTRY(nativeDeleteBackward)(JNIEnv*, jobject) {
    Keyboard::shared().handleBackspace();
}

ENTRY(nativeKeyboardDismissed)(JNIEnv*, jobject) {
    Keyboard::shared().handleDismissal();
}

ENTRY(nativePause)(JNIEnv*, jobject) {
    host().runner.setInBackground(true);
}

ENTRY(nativeResume)(JNIEnv*, jobject) {
    host().runner.setInBackground(false);
}

ENTRY(nativeLowMemory)(JNIEnv*, jobject) {
    host().runner.warnOfLowMemory();
}

// The way back for sendToJava: Java's replies enter the same Bridge, again as bytes of JSON.
ENTRY(nativeReply)(JNIEnv* env, jobject, jbyteArray json) {
    Bridge::shared().receiveJson(toText(*env, json));
}
