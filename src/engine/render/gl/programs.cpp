/*
 * Builds one OpenGL program for each pair of shader and textured-or-not when a material first
 * needs it, then sets OpenGL up to draw with that material. `use` gets the program from
 * `programFor`, which links it and fixes its bindings once; then come textures, blend and depth
 * state, and last the uniforms. Textures and state belong to the context and last until something
 * sets them again, while uniform values stay with their program. The context must be current from
 * construction to destruction.
 */
#include "engine/render/gl/programs.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/render/gl/gpu_texture.hpp"
#include "engine/render/gl/vertex_stream.hpp"
#include "engine/resources/resources.hpp"

namespace engine {
namespace {

// The #line restarts the count for each source, so that a compile message names a line of that
// source rather than of the joined text. A missing source is logged and adds nothing but that
// line.
std::string sourceText(const std::string& name) {
    const std::optional<std::string> text = resources::text("shaders/" + name);
    if (!text) log::error("no shader source named {}", name);
    return "#line 1\n" + text.value_or("");
}

void attachStage(GLuint program, GLenum kind, const std::string& source, const Shader& shader) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = "";
        glGetShaderInfoLog(stage, sizeof message, nullptr, message);
        log::error("shader {}: {}", shader.name, message);
    }
    // A stage that did not compile is attached too, so linking fails and `link` logs it as well.
    // Deleting only marks the stage: OpenGL keeps it for as long as it is attached to the program.
    glAttachShader(program, stage);
    glDeleteShader(stage);
}

void setSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void applyState(const Shader& shader) {
    using enum Shader::Blend;
    setSwitch(GL_BLEND, shader.blend != none);
    if (shader.blend == alpha) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (shader.blend == additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // Source times destination: 0.5 drawn over 0.8 leaves 0.4, and white leaves what was there.
    if (shader.blend == multiply) glBlendFunc(GL_DST_COLOR, GL_ZERO);
    setSwitch(GL_CULL_FACE, shader.cullsBackFaces);
    // GL_ALWAYS instead of switching the test off, since OpenGL writes no depth while
    // GL_DEPTH_TEST is disabled and a shader may write without testing.
    glDepthFunc(shader.testsDepth ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(shader.writesDepth);
    // A panel that writes depth must not hide what lies exactly on it.
    setSwitch(GL_POLYGON_OFFSET_FILL, shader.writesDepth && shader.blend != none);
    glColorMask(shader.writesColor, shader.writesColor, shader.writesColor, shader.writesColor);
}

void bind(TextureUnit unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, GpuTexture::of(texture).texture);
}

}  // namespace

Programs::Programs(std::string prelude)
    : _prelude(std::move(prelude)),
      _white(Texture::fromImage({1, 1, {255, 255, 255, 255}})),
      _noise(resources::texture("textures/noise")) {
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    // Sets only the amount, a constant push away from the viewer with no slope term; `applyState`
    // switches it on or off for each shader.
    glPolygonOffset(0.f, 16.f);
}

Programs::~Programs() {
    for (const auto& [variant, program] : _programs) glDeleteProgram(program.name);
}

// Spaces are dropped for the lookup but kept in the cache key: "rim power" is asked for as
// "rimpower". A name the program lacks gives -1, which is cached too and which glUniform calls
// ignore.
GLint Programs::Program::uniform(std::string_view property) {
    if (const auto known = uniforms.find(property); known != uniforms.end()) return known->second;
    return uniforms[std::string(property)] = glGetUniformLocation(name, replaceAll(property, " ", "").c_str());
}

GLuint Programs::link(const Shader& shader, bool textured) const {
    // #version has to be the first line of a GLSL ES 3.00 source, so the prelude and all defines
    // follow it.
    std::string common = "#version 300 es\n" + _prelude + (textured ? "#define TEXTURED\n" : "") +
                         (shader.blend == Shader::Blend::none ? "#define OPAQUE\n" : "") + "#define MOST_PLACEMENTS " +
                         std::to_string(placementsPerBlock()) + "\n";
    for (const std::string& define : shader.defines) common += "#define " + define + "\n";
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER,
                common + "#define VARYING out\n" + sourceText("common") + sourceText("vertex"), shader);
    attachStage(
        program, GL_FRAGMENT_SHADER,
        common + "#define VARYING in\n" + sourceText("common") + sourceText("surface") + sourceText(shader.source),
        shader);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) log::error("shader {} does not link", shader.name);
    return program;
}

Programs::Program& Programs::programFor(const Shader& shader, bool textured) {
    Program& program = _programs[{&shader, textured}];
    // The key is the shader's address, so a shader must stay in place while its programs are in
    // use. A program that failed to link has a name too, so it is not built again at every use.
    if (program.name) return program;
    program.name = link(shader, textured);
    // glUniform1i writes to the program in use, so this comes before the texture units are set.
    // They stay with the program, so setting them once is enough.
    glUseProgram(program.name);
    glUniformBlockBinding(program.name, glGetUniformBlockIndex(program.name, "View"), 0);
    glUniformBlockBinding(program.name, glGetUniformBlockIndex(program.name, "Placements"), placementBinding);
    glUniform1i(program.uniform("mainTexture"), mainTextureUnit);
    glUniform1i(program.uniform("detailTexture"), detailTextureUnit);
    glUniform1i(program.uniform("shadowMap"), shadowMapUnit);
    program.tint = program.uniform("tint");
    program.textureMapping = program.uniform("textureMapping");
    program.receivesShadows = program.uniform("receivesShadows");
    return program;
}

void Programs::use(const Material& material, bool receivesShadows) {
    Program& program = programFor(*material.shader, material.mainTexture != nullptr);
    glUseProgram(program.name);
    if (material.mainTexture) bind(mainTextureUnit, *material.mainTexture);
    bind(detailTextureUnit, material.detailTexture ? *material.detailTexture : _noise ? *_noise : *_white);
    applyState(*material.shader);

    // What an earlier material set must not linger.
    for (const std::string& property : program.materialFloats) glUniform1f(program.uniform(property), 0.f);
    program.materialFloats.clear();
    // Later writes win: first zeroes, then the globals, then the material's own. If a global
    // "haze" is 0.3 and a material sets 0.8, it draws with 0.8; the next material without one gets
    // 0, then 0.3 again.
    for (const auto& [property, value] : globalShaderValues()) glUniform1f(program.uniform(property), value);
    for (const auto& [property, value] : material.floats) {
        glUniform1f(program.uniform(property), value);
        program.materialFloats.push_back(property);
    }
    glUniform4fv(program.tint, 1, &material.color.r);
    glUniform4f(program.textureMapping, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    glUniform1i(program.receivesShadows, receivesShadows);
}

}  // namespace engine
