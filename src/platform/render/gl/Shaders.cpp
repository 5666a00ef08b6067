/*
 * Builds the GL programs that the renderer draws with. Each one joins the same vertex shader to a
 * fragment shader, which is a common head followed by the body that the `Shader` value picks.
 * `Program::build` compiles and links the two, looks up the uniforms that are set while drawing,
 * and leaves the new program in use. It needs a current context, and the names it returns mean
 * something only there.
 */
#include "platform/render/gl/Shaders.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace pellamor::gl {

namespace {

constexpr const char* VERTEX = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec4 projection;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

// Twenty floats are what RECOLOR reads, four rows of five; the other bodies use the first few or
// none. Colours hold their alpha multiplied in, which is why RECOLOR divides by it before the
// matrix and multiplies again after.
constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform highp sampler2D sheet;
uniform highp sampler2D map;
uniform float effect[20];
in vec2 uv;
in vec4 color;
out vec4 result;
vec2 pair(int at) { return vec2(effect[at], effect[at + 1]); }
)";

constexpr const char* PLAIN = "void main() { result = color; }";

constexpr const char* TEXTURED = "void main() { result = texture(sheet, uv) * color; }";

// The effect is a colour matrix, row by row.
constexpr const char* RECOLOR = R"(
float row(int at, vec4 straight) { return dot(vec4(pair(at), pair(at + 2)), straight) + effect[at + 4]; }
void main() {
    vec4 old = texture(sheet, uv) * color;
    old.rgb /= max(old.a, 0.001);
    vec4 new = clamp(vec4(row(0, old), row(5, old), row(10, old), row(15, old)), 0.0, 1.0);
    result = vec4(new.rgb * new.a, new.a);
})";

// Smears the alpha along a line. The effect is the step between taps, the taps on each side, and a gain.
constexpr const char* BLUR = R"(
void main() {
    float side = effect[2] + 1.0;
    float sum = 0.0;
    for (float tap = -effect[2]; tap <= effect[2]; ++tap) {
        sum += textureLod(sheet, uv + pair(0) * tap, 0.0).a * (side - abs(tap));
    }
    result = color * min(sum / (side * side) * effect[3], 1.0);
})";

// The effect is the span of the shifts, the scale and offset from the sheet to the map, and the map's two corners.
constexpr const char* DISPLACE = R"(
void main() {
    float level = texture(map, clamp(uv * pair(2) + pair(4), pair(6), pair(8))).r;
    result = texture(sheet, uv + pair(0) * (level - 128.0 / 255.0)) * color;
})";

// `Program::build` uses the `Shader` value as an index, so this order has to match that enum; a
// value past the end makes `at` throw. In BLUR the weights form a tent: with 2 taps on each side
// they are 1, 2, 3, 2, 1, whose sum 9 is `side * side`.
constexpr std::array FRAGMENT_BODIES{PLAIN, TEXTURED, RECOLOR, BLUR, DISPLACE};

void attach(GLuint program, GLenum stage, const char* head, const char* body) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the strings in order, so the head's `#version` stays at the very start, where GLSL
    // wants it.
    const std::array sources{head, body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while it is attached, and goes with the program.
    glDeleteShader(shader);
}

}  // namespace

Program Program::build(Shader shader) {
    const GLuint name = glCreateProgram();
    attach(name, GL_VERTEX_SHADER, VERTEX, "");
    attach(name, GL_FRAGMENT_SHADER, FRAGMENT_HEAD, FRAGMENT_BODIES.at(static_cast<std::size_t>(shader)));
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A shader that failed to compile cannot link, so this one check covers both stages.
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
        glDeleteProgram(name);
        throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + reason.data());
    }
    // `glUniform1i` writes to the program in use, so this comes first. In a body that never reads
    // `map` the location is -1, which GL ignores. `sheet` keeps its initial unit, 0.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "map"), 1);
    return {name, glGetUniformLocation(name, "projection"), glGetUniformLocation(name, "effect")};
}

}  // namespace pellamor::gl
