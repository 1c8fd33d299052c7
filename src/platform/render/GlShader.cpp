/*
 * Turns two GLSL sources into one linked program and hands it to a single owner. Build compiles
 * the vertex stage, then the fragment stage, then links, stopping at the first failure with the
 * driver's log in the error text. Moving a shader leaves zero behind in the source, so the program
 * is deleted once.
 */
#include "platform/render/GlShader.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform {

namespace {

// GL queries shaders and programs through separate functions of the same shape, so the caller
// passes the pair that fits `object`.
template <class GetLength, class GetLog>
std::string ReadLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so the text below finds a terminator even when the driver reports a
    // length of 0.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    std::string text(log.data());
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text.empty() ? "(the driver gave no log)" : text;
}

// Zero, with `error` set, when the stage does not compile.
GLuint CompileStage(GLenum stage, std::string_view source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a zero byte.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage does not compile: " +
                ReadLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::optional<GlShader> GlShader::Build(std::string_view name, std::string_view vertexSource,
                                        std::string_view fragmentSource, std::string& error) {
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, error);
    // A failed vertex stage skips the fragment stage, whose own failure would overwrite the vertex
    // log in `error`.
    const GLuint fragment = vertex != 0 ? CompileStage(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (fragment == 0) {
        // `vertex` is zero here if its own stage failed; GL ignores deleting zero.
        glDeleteShader(vertex);
        error = "shader '" + std::string(name) + "': " + error;
        return std::nullopt;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The program keeps what it linked; the stages are not needed any more.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error = "shader '" + std::string(name) + "' does not link: " +
                ReadLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return std::nullopt;
    }
    return GlShader(program);
}

GlShader::GlShader(GlShader&& other) noexcept : m_Program(std::exchange(other.m_Program, 0)) {}

GlShader& GlShader::operator=(GlShader&& other) noexcept {
    if (this != &other) {
        // The program held so far goes first; without the self check, assigning a shader to itself
        // would delete the program it keeps.
        glDeleteProgram(m_Program);
        m_Program = std::exchange(other.m_Program, 0);
    }
    return *this;
}

GlShader::~GlShader() {
    glDeleteProgram(m_Program);  // zero, for a moved-from shader, is ignored
}

void GlShader::Use() const {
    glUseProgram(m_Program);
}

int GlShader::GetUniformLocation(const char* uniform) const {
    return glGetUniformLocation(m_Program, uniform);
}

}  // namespace Platform
