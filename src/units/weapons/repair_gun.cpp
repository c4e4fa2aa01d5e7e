/*
 * Makes `rayExit` a required template field, beside those of the base object.
 */
#include "units/weapons/repair_gun.hpp"

#include "engine/resources/fields.hpp"

ENGINE_COMPONENT(GE_RepairGun);

void GE_RepairGun::describe(engine::Fields<GE_RepairGun>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("rayExit", &GE_RepairGun::rayExit);
}
