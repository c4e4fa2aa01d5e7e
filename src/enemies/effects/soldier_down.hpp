#pragma once
#include "framework/base_object.hpp"

/// The animated mark over a hero who has just fallen.
class GE_HUDObj_SoldierDown final : public QVBaseObject {
public:
    void init() override;
    void update() override;

    float lifespan = 4.f;
};
