/*
 * Times a pickup, then shrinks it by a tenth per update.
 */
#include "enemies/effects/loot.hpp"

#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"

ENGINE_COMPONENT(GE_CashLoot);

void GE_CashLoot::update() {
    QVBaseObject::update();
    _lootTimer -= QVTime::deltaTime;
    if (_lootTimer >= 0.f) return;
    object().setLocalScale(object().localScale() * 0.9f);
    // From scale 1 this takes 22 updates.
    if (object().localScale().x < 0.1f) destruct();
}

void GE_CashLoot::collect() {
    fxManager().spawnLootCollectFX(position());
    destruct();
}
