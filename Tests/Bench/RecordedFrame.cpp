#include "Tests/Bench/RecordedFrame.h"

#include <GLES2/gl2.h>

#include <algorithm>

using engine::Vertex;

namespace {

enum Attribute { kPosition, kUv, kColor };

std::vector<ombrelast::RecordedFrame::Call>* recording = nullptr;
/// What the engine last put into its vertex and index buffers.
std::vector<char> vertexData;
std::vector<char> indexData;

/// Where a pointer of a draw call leads: into the bound buffer's data when one is bound, or else into memory.
const char* resolve(const void* pointer, bool bound, const std::vector<char>& data) {
    return bound ? data.data() + reinterpret_cast<std::uintptr_t>(pointer) : static_cast<const char*>(pointer);
}

}  // namespace

// The linker sends the engine's glDrawElements here, and gives the real one this other name.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
extern "C" void __real_glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);

extern "C" void __wrap_glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    __real_glBufferData(target, size, data, usage);
    if (!recording) return;
    std::vector<char>& copy = target == GL_ELEMENT_ARRAY_BUFFER ? indexData : vertexData;
    const char* bytes = static_cast<const char*>(data);
    copy.assign(bytes, bytes + size);
}

extern "C" void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    __real_glDrawElements(mode, count, type, indices);
    if (!recording) return;

    auto& call = recording->emplace_back();
    glGetIntegerv(GL_CURRENT_PROGRAM, &call.program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &call.texture);
    glGetIntegerv(GL_BLEND_SRC_RGB, &call.sourceFactor);
    glGetIntegerv(GL_BLEND_DST_RGB, &call.destinationFactor);
    call.blends = glIsEnabled(GL_BLEND);
    GLint indexBuffer = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &indexBuffer);
    const auto* firstIndex = reinterpret_cast<const std::uint16_t*>(resolve(indices, indexBuffer != 0, indexData));
    call.indices.assign(firstIndex, firstIndex + count);

    void* first = nullptr;
    GLint vertexBuffer = 0;
    glGetVertexAttribPointerv(kPosition, GL_VERTEX_ATTRIB_ARRAY_POINTER, &first);
    glGetVertexAttribiv(kPosition, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &vertexBuffer);
    const auto* firstVertex = reinterpret_cast<const Vertex*>(resolve(first, vertexBuffer != 0, vertexData));
    call.vertices.assign(firstVertex, firstVertex + std::ranges::max(call.indices) + 1);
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
    // The calls are played from memory of their own.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (const Call& call : calls_) {
        glUseProgram(call.program);
        glBindTexture(GL_TEXTURE_2D, call.texture);
        (call.blends ? glEnable : glDisable)(GL_BLEND);
        glBlendFuncSeparate(call.sourceFactor, call.destinationFactor, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const Vertex& first = call.vertices.front();
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_SHORT, call.indices.data());
    }
}

}  // namespace ombrelast
