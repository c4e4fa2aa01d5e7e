/*
 * Lets a vehicle choose from all the manager's enemies. The base `init` runs first, so it cannot
 * overwrite these settings.
 */
#include "units/vehicles/vehicle.hpp"

#include "engine/resources/fields.hpp"
#include "units/battle_access.hpp"

ENGINE_COMPONENT(GE_BaseHCIVehicle);

void GE_BaseHCIVehicle::init() {
    GE_BaseUnit::init();
    _nearTargetsUpdateInterval = 0.25f;
    _seekTargetInterval = 0.25f;
    _pickFirstAggressionTargetInSortedList = true;
}

void GE_BaseHCIVehicle::updateTotalTargets() {
    _totalTargetUnitsArray = unitManager().getEnemies();
}
