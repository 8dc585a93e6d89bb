#pragma once
// A linked GLSL ES 3.00 program made from a vertex and a fragment shader. Uniform
// locations are looked up once, at set-up (Location), never per frame.
/// Needs a current GL context from construction to destruction.

#include <string>

#include <GLES3/gl3.h>

namespace Render {

class ShaderProgram {
public:
    /// On a compile or link error the program is invalid and the log says why.
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    bool IsValid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }
    GLint Location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

private:
    static GLuint Compile(GLenum stage, const char* source);

    GLuint program_ = 0;
};

}  // namespace Render
