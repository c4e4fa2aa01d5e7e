#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace engine {

class Texture;

namespace renderQueue {
inline constexpr int opaque = 2000;
/// From here on, things are drawn far to near.
inline constexpr int firstSorted = 2500;
inline constexpr int blended = 3000;
/// After all sprites, so that text is batched; only what writes depth can hide it.
inline constexpr int text = 4000;
}  // namespace renderQueue

/// A GLSL source and the state it is drawn with, as listed in content/shaders/shaders.xml.
struct Shader {
    enum class Blend { none, alpha, additive, multiply };

    std::string name;
    std::string source;
    std::vector<std::string> defines;
    Blend blend = Blend::none;
    int queue = renderQueue::opaque;
    bool writesColor = true;
    bool writesDepth = true;
    bool testsDepth = true;
    bool cullsBackFaces = true;
    bool castsShadows = false;
};

/// A shader with its values. Copy one with `std::make_shared<Material>(other)`.
struct Material {
    std::string name;
    const Shader* shader = nullptr;
    /// Without one the surface is white.
    std::shared_ptr<Texture> mainTexture;
    /// The dissolve pattern, or the ground's grain.
    std::shared_ptr<Texture> detailTexture;
    Vec2 textureOffset{0.f};
    Vec2 textureScale{1.f};
    /// Multiplies texture and vertex colours.
    Color color = colors::white;
    /// Negative: the shader's own.
    int renderQueue = -1;
    /// Each feeds the uniform of the same name, less its blanks.
    OrderedMap<std::string, float> floats;

    static std::shared_ptr<Material> create(std::string name, const Shader* shader);
    float getFloat(std::string_view property) const;
    void setFloat(const std::string& property, float value) { floats[property] = value; }
    int queue() const;
};

using MaterialPtr = std::shared_ptr<Material>;

/// A value for the uniform of that name in every shader.
void setGlobalShaderValue(const std::string& name, float value);
const OrderedMap<std::string, float>& globalShaderValues();

}  // namespace engine
