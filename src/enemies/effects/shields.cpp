/*
 * Draws two kinds of slowly turning shield. The basic one eases the opacity of its whole material
 * toward a resting value. The other works on vertex colours: hits and a steady flicker light
 * random vertices, and update() lets them all sink back to black.
 */
#include "enemies/effects/shields.hpp"

#include <algorithm>

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_FX_BasicShield);
ENGINE_COMPONENT(GE_FX_FluxReverser);

namespace {

constexpr int sparksPerHit = 50;

void spin(SceneObject& shell) {
    shell.rotate({0.f, 120.f * QVTime::deltaTime, 0.f});
}

}  // namespace

void GE_FX_BasicShield::describe(engine::Fields<GE_FX_BasicShield>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("mf", &GE_FX_BasicShield::mf);
}

void GE_FX_BasicShield::init() {
    QVBaseObject::init();
    _color = mf->sharedMaterial()->color;
    showOpacity();
}

void GE_FX_BasicShield::update() {
    QVBaseObject::update();
    ease(_opacity, restingOpacity, QVTime::delta20);
    showOpacity();
    spin(object());
}

void GE_FX_BasicShield::showOpacity() {
    // Multiplies the alpha saved at init(), not the one last written, so the opacity does not
    // compound.
    mf->ownMaterial().color = _color.withAlpha(_color.a * _opacity);
}

void GE_FX_FluxReverser::describe(engine::Fields<GE_FX_FluxReverser>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("mf", &GE_FX_FluxReverser::mf);
    fields.optional("ShieldColor", &GE_FX_FluxReverser::ShieldColor);
}

void GE_FX_FluxReverser::init() {
    QVBaseObject::init();
    engine::Mesh& mesh = mf->ownMesh();
    // Gives the mesh exactly one colour per vertex. With an empty list lightRandomVertex() would
    // light nothing.
    mesh.editColors().assign(mesh.vertices().size(), engine::colors::black);
}

void GE_FX_FluxReverser::flashShield(float dmg) {
    // A hit of 25 gives 0.5. Hits below 12.5 still show at 0.25, and those from 50 up are all
    // equally bright.
    const float intensity = std::clamp(dmg / 50.f, 0.25f, 1.f);
    for (int i = 0; i < sparksPerHit; ++i)
        lightRandomVertex((MathLib::maybe(engine::showRandom()) ? ShieldColor : engine::colors::white) * intensity);
}

void GE_FX_FluxReverser::update() {
    QVBaseObject::update();
    lightRandomVertex(ShieldColor * 0.4f);
    // Runs after the new spark is lit, so that one already dims a little in its first frame.
    for (Color& color : mf->ownMesh().editColors())
        color = engine::lerp(color, engine::colors::black, 2.5f * QVTime::deltaTime);
    spin(object());
}

void GE_FX_FluxReverser::lightRandomVertex(Color color) {
    std::vector<Color>& colors = mf->ownMesh().editColors();
    if (!colors.empty()) colors[static_cast<std::size_t>(MathLib::randomIntFromArray(colors, engine::showRandom()))] = color;
}
