#pragma once
#include "framework/base_object.hpp"

/// A pulsing ring on the ground where something is about to land.
class GE_groundTargetWarningBlip final : public QVBaseObject {
public:
    void init() override;
    void update() override;

    /// Without a timer it stays until its owner removes it.
    bool useTimer = false;
    float maxScale = 0.6f;

private:
    float _displayScale = 0.f;
    float _displayTime = 0.f;
    float _dSin = 0.f;
    float _dSinA = 0.025f;
};
