/*
 * Makes materials, looks up their values, and keeps the one table of global shader values that
 * `Programs::use` sends before a material's own.
 */
#include "engine/render/material.hpp"

namespace engine {
namespace {

OrderedMap<std::string, float> globalValues;

}  // namespace

MaterialPtr Material::create(std::string name, const Shader* shader) {
    return std::make_shared<Material>(std::move(name), shader);
}

float Material::getFloat(std::string_view property) const {
    const float* value = floats.find(property);
    return value ? *value : 0.f;
}

int Material::queue() const {
    // A negative `renderQueue` means unset: -1 falls back to the shader's queue, or to opaque
    // without a shader, while 0 counts as set.
    return renderQueue >= 0 ? renderQueue : shader ? shader->queue : renderQueue::opaque;
}

void setGlobalShaderValue(const std::string& name, float value) {
    globalValues[name] = value;
}
const OrderedMap<std::string, float>& globalShaderValues() {
    return globalValues;
}

}  // namespace engine
