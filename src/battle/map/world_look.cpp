/*
 * Reads a world's colours and light settings from named fields and copies the light's share of
 * them onto a given light.
 */
#include "battle/map/world_look.hpp"

#include "engine/render/light.hpp"
#include "engine/resources/fields.hpp"

ENGINE_COMPONENT(WorldLook);

void WorldLook::describe(engine::Fields<WorldLook>& fields) {
    fields.required("bgColor", &WorldLook::bgColor);
    fields.required("lightAngle", &WorldLook::lightAngle);
    fields.required("lightAmount", &WorldLook::lightAmount);
    fields.required("sunColor", &WorldLook::sunColor);
    fields.required("skyColor", &WorldLook::skyColor);
    fields.required("bounceColor", &WorldLook::bounceColor);
}

// Overwrites the light's angle, intensity and three colours; bgColor is not applied here and stays
// readable from outside.
void WorldLook::applyTo(engine::Light& light) const {
    light.object().setEulerAngles(lightAngle);
    light.intensity = lightAmount;
    light.color = sunColor;
    light.skyColor = skyColor;
    light.bounceColor = bounceColor;
}
