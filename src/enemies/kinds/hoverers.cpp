/*
 * Moves flyers in two layers: an eased offset sways the unit's path over the ground, while a child
 * body alone is lifted and bobbed. Each flyer runs the shared update first, then hovers at a
 * height of its own. Propellers spin in a separate component, and one flyer releases cods before
 * its death is handled.
 */
#include "enemies/kinds/hoverers.hpp"

#include "data/assets.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"
#include "units/spin_turn.hpp"

ENGINE_COMPONENT(GE_Helicrab);
ENGINE_COMPONENT(GE_HelicrabPropeller);
ENGINE_COMPONENT(GE_EnemySC_Puffalin);

namespace {

constexpr float weaveWidth = 50.f;
constexpr float bobHeight = 20.f;

}  // namespace

void HoveringEnemy::init() {
    GE_BaseEnemy::init();
    _oxSin = roll() * 2.f * engine::pi;
    _ozSin = roll() * 2.f * engine::pi;
    _healthBarOffset = {0.f, 140.f, -90.f};
}

void HoveringEnemy::hover(SceneObject& body, float height) {
    // Both phases run at 2 radians a second, a full round in about 3.1 seconds. Their random
    // starts differ, so the sway usually traces an ellipse, and flyers on one route do not move in
    // step.
    _oxSin += 2.f * QVTime::deltaTime;
    _ozSin += 2.f * QVTime::deltaTime;
    ease(_wpOffset, Vec3(std::sin(_oxSin), 0.f, std::sin(_ozSin)) * weaveWidth, QVTime::deltaTime * 3.f);
    _bobSin += 0.04f * QVTime::deltaP;
    body.setLocalPosition({0.f, height + bobHeight * std::sin(_bobSin), 0.f});
}

void GE_Helicrab::describe(engine::Fields<GE_Helicrab>& fields) {
    fields.inherit<HoveringEnemy>();
    fields.required("innerTransform", &GE_Helicrab::innerTransform);
}

void GE_Helicrab::update() {
    HoveringEnemy::update();
    hover(*innerTransform, 220.f);
}

void GE_HelicrabPropeller::describe(engine::Fields<GE_HelicrabPropeller>& fields) {
    fields.inherit<Component>();
    fields.optional("speed", &GE_HelicrabPropeller::speed);
    fields.optional("useLocalSpace", &GE_HelicrabPropeller::useLocalSpace);
}

void GE_HelicrabPropeller::update() {
    static SpinTurn bladeSpin;
    const Quat turn = bladeSpin({0.f, speed * QVTime::deltaTime, 0.f});
    // Multiplying on the right turns the blade about its own axis, on the left about the world's.
    if (useLocalSpace)
        object().setLocalRotation(object().localRotation() * turn);
    else
        object().setRotation(turn * object().rotation());
}

void GE_EnemySC_Puffalin::describe(engine::Fields<GE_EnemySC_Puffalin>& fields) {
    fields.inherit<HoveringEnemy>();
    fields.required("puffalinBody", &GE_EnemySC_Puffalin::puffalinBody);
    fields.optional("isForte", &GE_EnemySC_Puffalin::isForte);
    fields.optional("numCod", &GE_EnemySC_Puffalin::numCod);
}

void GE_EnemySC_Puffalin::update() {
    HoveringEnemy::update();
    hover(*puffalinBody, 260.f);
}

void GE_EnemySC_Puffalin::killUnit(GE_BaseUnit* killedBy) {
    // Counting numCod down means a repeated call finds none left to drop. The base kill must come
    // last, since the loop runs only while isDead is still false.
    for (; !isDead() && numCod > 0; --numCod) {
        const engine::Template* cod =
            BRAXOAssets::instance->getEnemyTransformByLookup(isForte ? "ultraCod" : "deathCod_small");
        spawnSuccessor(cod, hitPoint() + scatter(120.f, 120.f, 120.f));
    }
    HoveringEnemy::killUnit(killedBy);
}
