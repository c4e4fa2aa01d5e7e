#pragma once
#include <array>

#include "framework/base_object.hpp"

class GE_BaseUnit;
class QVSpriteString;

/// The strip that describes the selected unit: name and health on the left, damage and resistances on the right.
class UIO_UnitDisplayPanel final : public QVBaseObject {
public:
    /// Later calls do nothing.
    void createSubObjects();
    void setUnit(GE_BaseUnit& unit);

    Ref<QVBaseObject> panelBG;

private:
    void createResistances();
    void showNameAndHealth(const GE_BaseUnit& unit);
    void showDamage(GE_BaseUnit& unit);

    Ref<QVSpriteString> _unitName;
    Ref<QVBaseObject> _healthIcon;
    Ref<QVSpriteString> _unitHealth;
    /// Impact, energy and fire.
    std::array<Ref<QVSpriteString>, 3> _resistances;
    /// How wide two digits are: each amount fits in that before its icon.
    float _resistanceRoom = 0.f;
    Ref<QVSpriteString> _DPS;
    Ref<QVBaseObject> _wpnIcon;
};
