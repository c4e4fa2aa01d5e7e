/*
 * Registers the light as a component, names the fields it is described by, and hands lit lights to
 * the render list.
 */
#include "engine/render/light.hpp"

#include "engine/render/render_list.hpp"
#include "engine/resources/fields.hpp"

namespace engine {
ENGINE_COMPONENT(Light);

void Light::describe(Fields<Light>& fields) {
    fields.inherit<Component>();
    fields.optional("type", &Light::type);
    fields.optional("color", &Light::color);
    fields.optional("intensity", &Light::intensity);
    fields.optional("range", &Light::range);
    fields.optional("castsShadows", &Light::castsShadows);
    fields.optional("shadowBias", &Light::shadowBias);
    fields.optional("skyColor", &Light::skyColor);
    fields.optional("bounceColor", &Light::bounceColor);
}

void Light::submit(RenderList& list) {
    // A light of zero or negative intensity stays out of the list. The list holds a bare pointer,
    // so the light must outlive its use there.
    if (intensity > 0.f) list.lights.push_back(this);
}

}  // namespace engine
