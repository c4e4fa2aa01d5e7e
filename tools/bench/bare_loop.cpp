// The one place outside the engine that talks to OpenGL, since its point is to do without the engine.
#include "bench/bare_loop.hpp"

#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "bench/stopwatch.hpp"
#include "engine/core/random.hpp"

namespace bench {
namespace {

using engine::Vec3;

constexpr int warmUpFrames = 5, frames = 40;
constexpr int trianglesPerModel = 500;
constexpr float modelRadius = 0.07f, triangleRadius = 0.012f;

// Positions are already in clip space. Halved and shifted to 0..1 they serve as colour, as shadow
// map coordinates and as the depth to compare, since both passes share this one view.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
out vec3 place;
void main() { place = position * 0.5 + 0.5; gl_Position = vec4(position, 1.0); })";

// Depth is written without any help from the shader, so it can stay empty.
constexpr const char* depthSource = "#version 300 es\nvoid main() {}";

constexpr const char* colorSource = R"(#version 300 es
precision highp float;
uniform highp sampler2DShadow shadowMap;
in vec3 place;
out vec4 pixel;
void main() { pixel = vec4(place * (0.5 + 0.5 * texture(shadowMap, place)), 1.0); })";

GLuint makeProgram(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &source, nullptr);
        glCompileShader(stage);
        glAttachShader(program, stage);
    }
    glLinkProgram(program);
    return program;
}

// Leaves the new texture bound, which timeBareLoop relies on.
GLuint makeTexture(GLenum format, engine::Resolution size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.width, size.height);
    return texture;
}

// A colour of 0 attaches none, which gives the shadow pass a target with depth only.
GLuint makeFramebuffer(GLuint color, GLuint depth) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    return framebuffer;
}

/// Clumps of small triangles, half of them facing away, and last of all one that covers the screen.
void uploadScene(int triangles) {
    engine::Random dice;
    std::vector<Vec3> vertices;
    Vec3 model;
    for (int i = 0; i < triangles; ++i) {
        // True for i = 0 as well, so the first triangle already has a model to belong to.
        if (i % trianglesPerModel == 0) model = {dice.range(-1.f, 1.f), dice.range(-1.f, 1.f), 0.f};
        const Vec3 center = model + dice.onUnitSphere() * modelRadius;
        for (int corner = 0; corner < 3; ++corner) vertices.push_back(center + dice.onUnitSphere() * triangleRadius);
    }
    // Corners at 3 make the triangle reach past the whole screen. Its depth of 0.5 lies behind the
    // clumps, which stay within 0.082 of 0.
    vertices.insert(vertices.end(), {{-1.f, -1.f, 0.5f}, {-1.f, 3.f, 0.5f}, {3.f, -1.f, 0.5f}});
    GLuint layout = 0, buffer = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vec3), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // A stride of 0 means tightly packed, so Vec3 must be exactly three floats.
    glVertexAttribPointer(0, 3, GL_FLOAT, false, 0, nullptr);
}

void drawPass(GLuint framebuffer, engine::Resolution size, GLuint program, int triangles) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.width, size.height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, triangles * 3);
}

}  // namespace

double timeBareLoop(engine::Resolution screen, int triangles, int shadowMapSize) {
    // The triangles are drawn in two passes, so half of them in each adds up to the number asked
    // for: 1000 become 500 and 500.
    const int perPass = triangles / 2;
    const engine::Resolution shadowSize{shadowMapSize, shadowMapSize};
    const GLuint color = makeTexture(GL_RGBA8, screen);
    const GLuint picture = makeFramebuffer(color, makeTexture(GL_DEPTH_COMPONENT24, screen));
    const GLuint shadows = makeFramebuffer(0, makeTexture(GL_DEPTH_COMPONENT16, shadowSize));
    // Still acts on the shadow map, the last texture made. It stays bound for the colour pass,
    // whose shadow sampler needs the compare mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    const GLuint depthProgram = makeProgram(depthSource), colorProgram = makeProgram(colorSource);
    uploadScene(perPass);
    // The ground's corners run clockwise, so with the default winding it would be culled.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    Stopwatch watch;
    for (int frame = -warmUpFrames; frame < frames; ++frame) {
        // Frames -5 to -1 warm up, and the clock starts afresh at 0.
        if (frame == 0) watch = {};
        drawPass(shadows, shadowSize, depthProgram, perPass);
        // The extra triangle is the ground, last in the buffer; the shadow pass stops short of it.
        drawPass(picture, screen, colorProgram, perPass + 1);
        // Waits until the drawing is done, so that its time is counted and not just that of
        // issuing the calls.
        glFinish();
    }
    return watch.milliseconds() / frames;
}

}  // namespace bench
