/*
 * Animates the parts of an explosion, each timing its own end. The dome is reused and so restores
 * its starting state in restart(), while the particle effect destroys its object after a fixed
 * wait. The fire blob derives colour, size and material from one falling heat value and rebuilds
 * its mesh from the original in each update.
 */
#include "enemies/effects/explosions.hpp"

#include <algorithm>

#include "data/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_FX_ExplosionHemisphere);
ENGINE_COMPONENT(GE_FX_ExplosionParticle);
ENGINE_COMPONENT(GE_FX_Explosion);
ENGINE_COMPONENT(GE_FX_FireBlob);

namespace {

constexpr float domeHoldSeconds = 0.5f;
constexpr float particleSeconds = 4.f;
constexpr float groundClearance = 2.f;
constexpr float highestScorchingBurst = 130.f;

void warnOfCost() {
    engine::log::warning("DO NOT USE - needs perf fix");
}

}  // namespace

void GE_FX_ExplosionHemisphere::describe(engine::Fields<GE_FX_ExplosionHemisphere>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("mf", &GE_FX_ExplosionHemisphere::mf);
}

void GE_FX_ExplosionHemisphere::init() {
    QVBaseObject::init();
    // Turns the dome by a random multiple of 30 degrees, so that domes side by side differ.
    object().rotate({0.f, 30.f * std::floor(12.f * roll()), 0.f});
    restart();
}

void GE_FX_ExplosionHemisphere::refresh() {
    QVBaseObject::refresh();
    restart();
}

void GE_FX_ExplosionHemisphere::restart() {
    _timer = 0.f;
    _fade = 0.25f;
    _uvSpeed = 0.0185f;
    object().setLocalScale(0.1f);
    // Puts the given material back in place of the faded copy. Clearing _givenMaterial makes the
    // next update() pick up whatever the dome wears by then.
    if (_givenMaterial) mf->setSharedMaterial(std::exchange(_givenMaterial, nullptr));
}

void GE_FX_ExplosionHemisphere::update() {
    QVBaseObject::update();
    _timer += QVTime::deltaTime;
    if (_timer > domeHoldSeconds) _fade -= 0.5f * QVTime::deltaTime;
    if (_fade <= 0.f) return destruct();

    // This has to come before ownMaterial(), so that the given material is remembered and not the
    // copy. Its alpha stays untouched as the base for the fade; scaling the copy's own alpha each
    // frame would compound.
    if (!_givenMaterial) _givenMaterial = mf->sharedMaterial();
    engine::Material& skin = mf->ownMaterial();
    // _fade starts at 0.25, so the dome shows at most a quarter of the given alpha. At 0.75
    // seconds it is down to 0.125 of it.
    skin.color.a = _givenMaterial->color.a * _fade;
    skin.setFloat("age", _timer);
    skin.textureOffset.y += _uvSpeed * QVTime::deltaP;
    _uvSpeed *= 0.98f;
    object().setLocalScale(engine::lerp(object().localScale(), Vec3(maxScale), QVTime::delta20 * 0.45f));
}

void GE_FX_ExplosionParticle::describe(engine::Fields<GE_FX_ExplosionParticle>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("flash", &GE_FX_ExplosionParticle::flash);
    fields.required("sparks", &GE_FX_ExplosionParticle::sparks);
    fields.required("wave", &GE_FX_ExplosionParticle::wave);
    fields.optional("cloud", &GE_FX_ExplosionParticle::cloud);
    fields.optional("scorch", &GE_FX_ExplosionParticle::scorch);
}

// Reads the object's position to place the wave and the scorch, so moving the object first
// matters: the height also decides whether the scorch shows at all.
void GE_FX_ExplosionParticle::setExplosionScale(float scale) {
    flash->startSize = scale * 140.f;
    sparks->startSpeed = scale * 35.f;
    wave->startSize = scale * 230.f;
    // Flat things that lie right on the ground would flicker in it.
    wave->object().setPosition({x(), std::max(y(), groundClearance), z()});
    if (cloud) cloud->setLocalScale(scale);
    if (!scorch) return;
    scorch->setPosition({x(), groundClearance, z()});
    scorch->setActive(y() < highestScorchingBurst);
}

void GE_FX_ExplosionParticle::start() {
    startRoutine(ieStartLife());
}

engine::Routine GE_FX_ExplosionParticle::ieStartLife() {
    co_yield engine::GameSeconds{particleSeconds};
    object().destroy();
}

void GE_FX_Explosion::describe(engine::Fields<GE_FX_Explosion>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("loopduration", &GE_FX_Explosion::loopduration);
}

void GE_FX_Explosion::update() {
    QVBaseObject::update();
    explosionTime += QVTime::deltaTime;
    // The three sines lie a third of a turn apart and cancel out, so the shares add up to 0.75 at
    // any time and the division below is never by zero. At a phase of 0 they are 0.25, 0.68 and
    // -0.18, which become 0.33, 0.91 and -0.24. loopduration itself must not be 0.
    const auto share = [this](float lag) {
        return 0.5f * std::sin(2.f * engine::pi * (explosionTime / loopduration + lag)) + 0.25f;
    };
    const Color channelFactor{share(0.f), share(1.f / 3.f), share(2.f / 3.f)};
    if (const auto* renderer = object().get<engine::MeshRenderer>())
        renderer->sharedMaterial()->color =
            (channelFactor * (1.f / (channelFactor.r + channelFactor.g + channelFactor.b))).withAlpha(1.f);
}

void GE_FX_FireBlob::describe(engine::Fields<GE_FX_FireBlob>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("mf", &GE_FX_FireBlob::mf);
    fields.optional("color_white", &GE_FX_FireBlob::color_white);
    fields.optional("color_fire", &GE_FX_FireBlob::color_fire);
    fields.optional("color_ember", &GE_FX_FireBlob::color_ember);
    fields.optional("color_smoke", &GE_FX_FireBlob::color_smoke);
    fields.optional("color_black", &GE_FX_FireBlob::color_black);
}

void GE_FX_FireBlob::init() {
    QVBaseObject::init();
    rScale = 0.5f + 2.5f * roll();
    _originalMesh = mf->sharedMesh();
    updateMesh();
}

void GE_FX_FireBlob::update() {
    QVBaseObject::update();
    warnOfCost();
    // From 1 the heat lasts about 1.3 seconds. The blob grows for the first 0.3 of them and
    // shrinks from then on.
    heat -= 0.75f * QVTime::deltaTime;
    if (heat > 0.77f)
        ease(pScale, rScale, 0.12f * QVTime::deltaP);
    else
        pScale -= 0.01f;
    updateMesh();
    if (heat < 0.f) destruct();
}

// Each quarter of the heat blends two neighbouring colours, and the factor 4 stretches it to a
// share from 0 to 1. Heat 0.6 gives (0.6 - 0.5) * 4, so 0.4 of the way from ember to fire.
Color GE_FX_FireBlob::tint() const {
    if (heat > 0.75f) return engine::lerp(color_fire, color_white, (heat - 0.75f) * 4.f);
    if (heat > 0.5f) return engine::lerp(color_ember, color_fire, (heat - 0.5f) * 4.f);
    if (heat > 0.25f) return engine::lerp(color_smoke, color_ember, (heat - 0.25f) * 4.f);
    return engine::lerp(color_black, color_smoke, heat * 4.f);
}

void GE_FX_FireBlob::updateMesh() {
    warnOfCost();
    // Smoke darkens what lies behind it, which fire's additive blend cannot.
    if (heat <= 0.5f && !std::exchange(matSwitch, true))
        mf->setSharedMaterial(BRAXOAssets::instance->mat_fx_colorgeo_NORM);
    const Color glow = tint();
    std::vector<Color>& colors = mf->ownMesh().editColors();
    // At heat 0.8 every vertex has the plain glow; by 0.6 the mesh's own colours tint it fully,
    // with 0.7 halfway.
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = engine::lerp(_originalMesh->colors()[i] * glow, glow, (heat - 0.6f) / 0.2f);
    std::vector<Vec3>& vertices = mf->ownMesh().editVertices();
    // Scales from the original vertices, since scaling the blob's own ones again and again would
    // multiply the sizes together.
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = _originalMesh->vertices()[i] * pScale;
}
