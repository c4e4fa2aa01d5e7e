#pragma once
#include <GLES3/gl3.h>

#include <utility>

namespace engine {

/// Counts OpenGL contexts; 0 while there is none.
inline int currentGlContext = 0;

/// Owns one OpenGL name. A name that outlives its context is simply forgotten.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    ~GlObject() {
        if (isCurrent()) Delete(1, &_name);
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _name; }
    bool isCurrent() const { return _context == currentGlContext; }

private:
    GLuint _name = 0;
    int _context = currentGlContext;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine
