/*
 * Loops the mark's slow animation and removes the mark once its lifespan has run out.
 */
#include "enemies/effects/soldier_down.hpp"

#include "engine/core/clock.hpp"

void GE_HUDObj_SoldierDown::init() {
    QVBaseObject::init();
    setFramerate(1.f);
    loopAnimation = true;
}

void GE_HUDObj_SoldierDown::update() {
    QVBaseObject::update();
    lifespan -= engine::clock::delta();
    if (lifespan < 0.f) destruct();
}
