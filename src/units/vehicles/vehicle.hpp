#pragma once
#include "units/unit.hpp"

/// A friendly unit that is neither tower nor hero. It goes for the enemy nearest the HQ.
class GE_BaseHCIVehicle : public GE_BaseUnit {
public:
    void init() override;
    void updateTotalTargets() override;
};
