/*
 * Gives debris a count of ground tiles still to paint it, and destructs a piece once its
 * `staggeredOutro`, when set above zero, has run down.
 */
#include "battle/map/ground_renderable.hpp"

#include "battle/game_map.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"

ENGINE_COMPONENT(GE_DynamicGroundRenderable);

void GE_DynamicGroundRenderable::init() {
    QVBaseObject::init();
    groundRenderCount = static_cast<int>(GE_GameMap::instance->getRTTGroundArray().size());
}

void GE_DynamicGroundRenderable::update() {
    QVBaseObject::update();
    if (staggeredOutro <= 0.f) return;
    staggeredOutro -= QVTime::deltaTime;
    if (staggeredOutro <= 0.f) destruct();
}
