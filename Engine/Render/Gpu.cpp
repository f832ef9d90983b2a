/*
 * Wraps the OpenGL ES calls that draw indexed triangles, manage textures and read the picture
 * back. `create` needs a current context; it builds one program for textured and one for plain
 * triangles and sets state that later calls rely on. `setTarget` chooses the screen or a texture
 * and gives both programs their projection, so it has to come before `draw`. Texture name 0 means
 * the screen to `setTarget` and no texture to `draw`.
 */
#include "Engine/Render/Gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

// Both programs are bound to these locations, so `draw` sets its pointers the same way for either.
enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
uniform mat4 projection;
attribute vec4 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 texel;
varying vec4 tint;
void main() {
    gl_Position = projection * position;
    texel = uv;
    tint = color;
})";

// Medium precision cannot address every pixel of a large sheet, and is the slower one on software renderers.
constexpr const char* kFragmentPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
varying vec2 texel;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, texel) * tint; })";

constexpr const char* kPlainShader = R"(
varying vec4 tint;
void main() { gl_FragColor = tint; })";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; GL frees it once the program that it is attached to is gone.
    glDeleteShader(shader);
}

/// 0 when it fails.
GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    // The precision goes first, since GL joins the strings in order and fragment shaders have no
    // default precision for floats.
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrecision, fragmentShader});
    // Locations take effect only at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes the link fail, so this one check covers both stages.
    if (linked) return program;
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    logWarning("Cannot build the shaders: %s", reason);
    return 0;
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Calls `glViewport` or `glScissor`.
void passRect(void (*function)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
    // The casts cut fractions off: 10.9 becomes 10.
    function(static_cast<GLint>(rect.origin.x), static_cast<GLint>(rect.origin.y),
             static_cast<GLsizei>(rect.size.width), static_cast<GLsizei>(rect.size.height));
}

}  // namespace

std::unique_ptr<Gpu> Gpu::create() {
    if (!glGetString(GL_VERSION)) {
        logWarning("There is no OpenGL ES context to draw with");
        return nullptr;
    }
    auto gpu = std::make_unique<Gpu>();
    gpu->texturedProgram_ = buildProgram(kTexturedShader);
    gpu->plainProgram_ = buildProgram(kPlainShader);
    if (!gpu->texturedProgram_ || !gpu->plainProgram_) return nullptr;

    glGenFramebuffers(1, &gpu->framebuffer_);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &gpu->maxTextureSide_);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    // These arrays stay enabled from here on; `draw` sets only their pointers.
    for (const GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    return gpu;
}

bool Gpu::isCurrent() const {
    // A newly made context knows no programs yet, so the old name fails this test there.
    return glIsProgram(texturedProgram_);
}

unsigned Gpu::createTexture(int width, int height, const Color4B* pixels) {
    // A picture beyond the GPU's limit gets 0, which `draw` takes as no texture.
    if (std::max(width, height) > maxTextureSide_) return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 samples textures whose sides are not powers of two only with clamping and a filter
    // without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null pixels reserve the storage and leave its contents undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

void Gpu::deleteTexture(unsigned name) {
    glDeleteTextures(1, &name);
}

void Gpu::setTarget(unsigned texture, const Rect& viewport, Size design) {
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? framebuffer_ : 0);
    if (texture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    passRect(glViewport, viewport);

    // For a texture the vertical axis is flipped: y = `design.height` maps to -1, so the top of
    // the picture lands in the texture's first row. On the screen y = 0 maps to -1, the bottom
    // edge.
    const glm::mat4 projection = texture ? glm::ortho(0.0f, design.width, design.height, 0.0f)
                                         : glm::ortho(0.0f, design.width, 0.0f, design.height);
    // A uniform belongs to its program, so each one needs the matrix.
    for (const GLuint program : {texturedProgram_, plainProgram_}) {
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "projection"), 1, GL_FALSE, glm::value_ptr(projection));
    }
}

void Gpu::setScissor(const std::optional<Rect>& pixels) {
    setEnabled(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) passRect(glScissor, *pixels);
}

void Gpu::clearToBlack() {
    // A scissor that is switched on limits the clear too.
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::draw(unsigned texture, BlendFunc blend, std::span<const Vertex> vertices,
               std::span<const std::uint16_t> indices) {
    glUseProgram(texture ? texturedProgram_ : plainProgram_);
    glBindTexture(GL_TEXTURE_2D, texture);
    setEnabled(GL_BLEND, blend != kBlendReplace);
    // Alpha always composes normally, so that the picture stays opaque for a compositor whatever the blend.
    glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // There must be at least one vertex. The pointers lead straight into the caller's memory,
    // which GL reads during the draw call, and 16-bit indices reach no further than vertex 65535.
    const Vertex& first = vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    // The bytes are normalised: 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}

Image Gpu::readSurface(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first. With a height of 5, rows 0 and 1 change places with 4 and
    // 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    }
    for (Color4B& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace engine
