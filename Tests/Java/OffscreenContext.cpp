// What a Java activity would bring along: a GL context, here without a display. The native methods of JavaHostTest.

#include <GLES2/gl2.h>
#include <jni.h>

#include <optional>
#include <set>
#include <vector>

#include "Hosts/Desktop/GlWindow.h"

namespace {

std::optional<ombrelast::GlWindow> window;

}  // namespace

/// The previous context is lost with everything in it.
extern "C" JNIEXPORT void JNICALL Java_JavaHostTest_makeContext(JNIEnv*, jclass, jint width, jint height) {
    window.emplace(engine::Size(width, height), ombrelast::GlWindow::Mode::Offscreen);
}

extern "C" JNIEXPORT void JNICALL Java_JavaHostTest_dropContext(JNIEnv*, jclass) {
    window.reset();
}

extern "C" JNIEXPORT jint JNICALL Java_JavaHostTest_countColors(JNIEnv*, jclass, jint width, jint height) {
    std::vector<GLuint> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return static_cast<jint>(std::set(pixels.begin(), pixels.end()).size());
}
