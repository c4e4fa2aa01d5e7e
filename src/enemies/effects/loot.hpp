#pragma once
#include "framework/base_object.hpp"

/// A pickup that shrinks away unless a hero touches it in time. It is only for show: collecting it pays nothing.
class GE_CashLoot final : public QVBaseObject {
public:
    void update() override;
    void collect();

private:
    float _lootTimer = 20.f;
};
