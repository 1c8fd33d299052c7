#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A linked GLSL ES 3.00 program, deleted with the object. Needs the GL context current whenever
// it is made, used or destroyed.
class GlShader {
public:
    // None, with `error` naming the shader and holding the compiler's or linker's log, when
    // either stage does not compile or the program does not link.
    static std::optional<GlShader> Build(std::string_view name, std::string_view vertexSource,
                                         std::string_view fragmentSource, std::string& error);

    GlShader(GlShader&& other) noexcept;
    GlShader& operator=(GlShader&& other) noexcept;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    void Use() const;
    // The uniform's location; -1 when the program has none of that name (or the compiler
    // dropped it as unused), which GL's uniform setters ignore.
    int GetUniformLocation(const char* uniform) const;

private:
    explicit GlShader(unsigned program) : m_Program(program) {}

    unsigned m_Program = 0;
};

}  // namespace Platform
