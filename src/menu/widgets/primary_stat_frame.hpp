#pragma once
#include "framework/base_object.hpp"

class GE_BaseUnit;

/// The plate under a unit's model: its damage on the left, its three resistances on the right.
class UIO_PrimaryStatFrame final : public QVBaseObject {
public:
    /// Call it while the frame is still at the origin. An undiscovered unit shows question marks.
    void InitFrame(QVBaseObject* parentFrame, GE_BaseUnit* unit, bool unitDiscovered);

private:
    void showDamage(QVBaseObject& plate, GE_BaseUnit& unit, bool discovered);
    void showResistances(QVBaseObject& plate, const GE_BaseUnit& unit, bool discovered);
};
