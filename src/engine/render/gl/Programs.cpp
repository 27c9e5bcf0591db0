/*
 * Builds the shader programs that Device draws with, one for each combination of features, from a
 * single pair of shader texts. Programs::Use looks a combination up and, the first time, has Build
 * put a preamble of switches before both texts, compile and link them, and note where the uniforms
 * are. Attribute locations and texture units are the same in every program, so Device can change
 * programs without describing its vertices again.
 */
#include "engine/render/gl/Programs.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/render/DrawList.h"

namespace engine::gl {
namespace {

// Positions are in pixels from the lower left: 960 on a screen 1920 wide gives 0.5 in vScreen and
// 0 in clip space. Without a light map the ambient light is applied here, in the measure of `lit`;
// with one it is left out, because the map already starts from it and it would count twice.
constexpr const char* kVertexShader = R"(
uniform vec2 screenSize;
uniform vec3 ambient;
in vec2 position;
in vec2 uv;
in vec4 color;
in float lit;
out vec2 vUv;
out vec4 vColor;
out vec2 vScreen;
out float vLit;

void main() {
    vUv = uv;
    vColor = color;
    vScreen = position / screenSize;
    vLit = lit;
#if !LIGHT
    vColor.rgb *= mix(vec3(1.0), ambient, lit);
#endif
    gl_Position = vec4(vScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Paint has one of three bodies, and OUTLINE wins over EFFECTS. Colours are premultiplied, so
// brightening is capped at alpha: 0.4 with alpha 0.5 under a light of 2 gives 0.5, not 0.8. A
// silhouette blends towards alpha itself, which is white at the same coverage. The outline takes
// the greatest alpha at twelve points, 30 degrees apart. Pixelate runs from 160 blocks down the
// picture at 0 to 6 at 1, with about 31 at 0.5. With maskOutside at 1, a mask alpha of 1 hides the
// pixel; at 0, it shows it.
constexpr const char* kFragmentShader = R"(
uniform sampler2D page;
uniform sampler2D lightMap;
uniform sampler2D mask;
uniform float maskOutside;
uniform vec4 effects;  // Brightness, silhouette, shine, pixelate.
uniform float time;
uniform vec4 picture;  // Scale and offset from the picture to the page.
uniform float pictureAspect;
uniform vec2 outlineWidth;
uniform vec4 outlineColor;
in vec2 vUv;
in vec4 vColor;
in vec2 vScreen;
in float vLit;
out vec4 result;

#if OUTLINE
float Around(vec2 direction) {
    vec2 along = direction * outlineWidth;
    vec2 across = vec2(-direction.y, direction.x) * outlineWidth;
    return max(max(texture(page, vScreen + along).a, texture(page, vScreen - along).a),
               max(texture(page, vScreen + across).a, texture(page, vScreen - across).a));
}

vec4 Paint() {
    const float faint = 0.25;  // Contact shadows are fainter than this, and get no outline.
    float near = max(Around(vec2(1.0, 0.0)), max(Around(vec2(0.866, 0.5)), Around(vec2(0.5, 0.866))));
    float own = texture(page, vScreen).a;
    // Left out wherever the figure is as solid as its surroundings, so that glass is not filled in.
    return outlineColor * smoothstep(faint, 0.9, near) * (1.0 - step(faint, own) * step(near - 0.02, own));
}
#elif EFFECTS
vec4 Pixelated(vec2 at) {
    const float fewestBlocks = 6.0;
    const float mostBlocks = 160.0;
    vec2 blocks = vec2(pictureAspect, 1.0) * fewestBlocks * pow(mostBlocks / fewestBlocks, 1.0 - effects.w);
    vec2 centre = (floor((at - 0.5) * blocks) + 0.5) / blocks + 0.5;
    // Averaging keeps the blocks from flickering while they shrink.
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 4; ++i) {
        vec2 offset = (vec2(i & 1, i >> 1) - 0.5) * 0.5 / blocks;
        sum += texture(page, clamp(centre + offset, 0.0, 1.0) * picture.xy + picture.zw);
    }
    return sum / 4.0;
}

float Gleam(vec2 at) {
    const float period = 2.5;
    float sweep = fract(time / period) * 3.0 - 0.5;
    return 0.6 * (1.0 - smoothstep(0.07, 0.09, abs(at.x * 0.7 + (1.0 - at.y) * 0.3 - sweep)));
}

vec4 Paint() {
    vec2 at = (vUv - picture.zw) / picture.xy;
#if PIXELATE
    vec4 texel = Pixelated(at);
#else
    vec4 texel = texture(page, vUv);
#endif
    texel.rgb = min(texel.rgb * effects.x, texel.aaa);
    texel.rgb = mix(texel.rgb, texel.aaa, max(effects.y, effects.z * Gleam(at)));
    return texel * vColor;
}
#else
vec4 Paint() {
    return texture(page, vUv) * vColor;
}
#endif

void main() {
    result = Paint();
#if LIGHT
    vec3 light = mix(vec3(1.0), texture(lightMap, vScreen).rgb / LIGHT_SCALE, vLit);
    result.rgb = min(result.rgb * light, max(result.rgb, result.aaa));
#endif
#if MASK
    result *= abs(maskOutside - texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a);
#endif
}
)";

// The version line must come first in a shader. Switches that are off are still defined, as 0,
// since GLSL ES does not let #if test an undefined name.
std::string Preamble(Features features) {
    return fmt::format(
        "#version 300 es\nprecision highp float;\n#define LIGHT {:d}\n#define MASK {:d}\n#define EFFECTS {:d}\n"
        "#define PIXELATE {:d}\n#define OUTLINE {:d}\n#define LIGHT_SCALE {}\n",
        features.light, features.mask, features.effects, features.pixelate, features.outline, DrawList::kLightScale);
}

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This just marks the shader: it lives on while attached, so its status can still be read, and
    // goes with the program.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("a shader does not compile: {}", message.data()));
}

// Locations bound by name take effect at the next link, so they must be set before it.
void Link(GLuint program) {
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kLit, "lit");
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("a shader does not link: {}", message.data()));
}

Program Build(Features features) {
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, Preamble(features) + kVertexShader);
    Attach(name, GL_FRAGMENT_SHADER, Preamble(features) + kFragmentShader);
    Link(name);

    const auto find = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    // glUniform1i acts on the current program, so it must be made current first. The units are
    // kept by the program and need no setting again.
    glUseProgram(name);
    glUniform1i(find("page"), kPageUnit);
    glUniform1i(find("lightMap"), kLightUnit);
    glUniform1i(find("mask"), kMaskUnit);
    return {.name = name,
            .screenSize = find("screenSize"),
            .ambient = find("ambient"),
            .maskOutside = find("maskOutside"),
            .effects = find("effects"),
            .time = find("time"),
            .picture = find("picture"),
            .pictureAspect = find("pictureAspect"),
            .outlineWidth = find("outlineWidth"),
            .outlineColor = find("outlineColor")};
}

}  // namespace

Programs::~Programs() {
    for (const auto& [features, program] : _programs) glDeleteProgram(program.name);
}

const Program& Programs::Use(Features features) {
    auto found = _programs.find(features);
    // Build runs before anything is stored, so after a failure the map is unchanged and the next
    // call tries again. Adding to a std::map moves no entry, so references returned earlier stay
    // valid.
    if (found == _programs.end()) found = _programs.emplace(features, Build(features)).first;
    glUseProgram(found->second.name);
    return found->second;
}

}  // namespace engine::gl
