#pragma once
#include "framework/base_object.hpp"

/// The tool in a hero's left hand. It is no weapon: the hero does the repairing.
class GE_RepairGun final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_RepairGun>& fields);

    Ref<SceneObject> rayExit;
};
