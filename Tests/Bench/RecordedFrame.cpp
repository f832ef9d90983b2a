/*
 * Captures the draw calls that a frame makes and replays them without the engine's own work. While
 * a RecordedFrame is being constructed, the wrapped glDrawElements copies state, indices and
 * vertices into its calls; play() then issues them again. Programs and textures are kept by their
 * GL names only, so they must still exist at playback.
 */
#include "Tests/Bench/RecordedFrame.h"

#include <GLES2/gl2.h>

#include <algorithm>

using engine::Vertex;

namespace {

// These must equal the attribute locations of the engine's shaders, as recording and playback both
// use them.
enum Attribute { kPosition, kUv, kColor };

// Set only while the constructor runs drawFrame; when null, the wrapper just passes calls on.
std::vector<ombrelast::RecordedFrame::Call>* recording = nullptr;

}  // namespace

// The linker sends the engine's glDrawElements here, and gives the real one this other name.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);

extern "C" void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    __real_glDrawElements(mode, count, type, indices);
    if (!recording) return;

    auto& call = recording->emplace_back();
    glGetIntegerv(GL_CURRENT_PROGRAM, &call.program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &call.texture);
    glGetIntegerv(GL_BLEND_SRC_RGB, &call.sourceFactor);
    glGetIntegerv(GL_BLEND_DST_RGB, &call.destinationFactor);
    call.blends = glIsEnabled(GL_BLEND);
    // The indices are read through the pointer itself, so they must be 16-bit and lie in client
    // memory, not in a bound buffer.
    call.indices.assign(static_cast<const std::uint16_t*>(indices), static_cast<const std::uint16_t*>(indices) + count);
    void* first = nullptr;
    glGetVertexAttribPointerv(kPosition, GL_VERTEX_ATTRIB_ARRAY_POINTER, &first);
    // The position pointer is taken as the start of a Vertex. The highest index tells how many to
    // copy: 0, 1, 2, 2, 1, 3 needs 4.
    call.vertices.assign(static_cast<Vertex*>(first), static_cast<Vertex*>(first) + std::ranges::max(call.indices) + 1);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace ombrelast {

RecordedFrame::RecordedFrame(const std::function<void()>& drawFrame) {
    recording = &calls_;
    drawFrame();
    recording = nullptr;
}

void RecordedFrame::play() const {
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Call& call : calls_) {
        glUseProgram(call.program);
        glBindTexture(GL_TEXTURE_2D, call.texture);
        (call.blends ? glEnable : glDisable)(GL_BLEND);
        glBlendFuncSeparate(call.sourceFactor, call.destinationFactor, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const Vertex& first = call.vertices.front();
        // Points into the call's own copy. Enabled attribute arrays and uniforms are not recorded,
        // so they stay as the engine left them.
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_SHORT, call.indices.data());
    }
}

}  // namespace ombrelast
