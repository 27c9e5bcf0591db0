#pragma once

#include <GLES3/gl3.h>

#include <map>

namespace engine::gl {

/// What a shader program does besides showing a tinted texture. Each costs time on every pixel, so each combination
/// is a program of its own.
struct Features {
    bool light = false;
    bool mask = false;
    bool effects = false;
    bool pixelate = false;
    bool outline = false;

    auto operator<=>(const Features&) const = default;
};

/// The texture unit of each sampler.
enum Unit : GLuint { kPageUnit, kLightUnit, kMaskUnit };
/// The location of each vertex attribute.
enum Attribute : GLuint { kPosition, kUv, kColor, kLit };

/// A linked program and the locations of its uniforms; -1 for those that it lacks.
struct Program {
    GLuint name = 0;
    GLint screenSize, ambient, maskOutside, effects, time, picture, pictureAspect, outlineWidth, outlineColor;
};

/// Compiles each program when it is first needed.
class Programs {
public:
    Programs() = default;
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    /// Makes the program current. Throws with the driver's message when it does not compile.
    const Program& Use(Features features);

private:
    std::map<Features, Program> _programs;
};

}  // namespace engine::gl
