#pragma once
#include <map>

#include "engine/render/gl/gl_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace engine {

enum TextureUnit { mainTextureUnit, detailTextureUnit, shadowMapUnit };

/// Compiles shaders on first use, and sets OpenGL up to draw with a material.
class Programs {
public:
    /// `prelude` goes before every source.
    explicit Programs(std::string prelude);
    ~Programs();

    void use(const Material& material, bool receivesShadows);

private:
    struct Program {
        GLuint name = 0;
        std::map<std::string, GLint, std::less<>> uniforms;
        std::vector<std::string> materialFloats;
        /// Those that every use sets, found once.
        GLint tint = -1, textureMapping = -1, receivesShadows = -1;

        GLint uniform(std::string_view property);
    };

    Program& programFor(const Shader& shader, bool textured);
    GLuint link(const Shader& shader, bool textured) const;

    std::string _prelude;
    /// By shader, and by whether the material has a main texture.
    std::map<std::pair<const Shader*, bool>, Program> _programs;
    TexturePtr _white;
    TexturePtr _noise;
};

}  // namespace engine
