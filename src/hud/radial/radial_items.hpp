#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/game_const.hpp"
#include "framework/base_object.hpp"

class GE_BaseTower;
class QVSpriteString;

/// The ring round a selected tower or build point, which carries the buttons.
class UIO_SelectionRing final : public QVBaseObject {
public:
    static void describe(engine::Fields<UIO_SelectionRing>& fields);

    Ref<SceneObject> innerRing;
};

/// A button on the ring, with a price under it. It greys itself out while it cannot be used.
class UIO_RadialMenuItem_Base : public QVBaseObject {
public:
    enum class ENUM_FrameType { damageType, small };

    void update() override;
    virtual void updateDisplay() = 0;

    /// Builds the frame. The type `_auto` and an empty name stand for the tower's own.
    void setTower(GE_BaseTower* inTower, ::towerArchType inTowerArchType, std::string_view inTowerName);
    ::towerArchType towerArchType() const { return _towerArchType; }
    void setEnabledState() { showEnabled(true); }
    void setDisabledState() { showEnabled(false); }
    void setCost(float inCost);
    void hideCost();

    // Set these before `setTower`.
    ENUM_FrameType frameType = ENUM_FrameType::damageType;
    float capsuleYOffset = -75.f;
    bool techUnlocked = true;

    Ref<QVBaseObject> btnIcon;
    Ref<QVBaseObject> baseGraphic;
    bool btnEnabled = true;

protected:
    void showEnabled(bool enabled);
    /// Keeps the price legible on a greyed-out button.
    void whitenDigits();
    static bool canAfford(float cost);

    Ref<GE_BaseTower> _tower;
    std::string _towerName;

private:
    void addBacking(QVBaseObject& sprite, std::string_view spriteName);

    std::vector<Ref<QVBaseObject>> _backings;
    Ref<QVBaseObject> _costBG;
    Ref<QVSpriteString> _costDisplay;
    ::towerArchType _towerArchType = ::towerArchType::NONE;
};

class UIO_TowerBuildBtn final : public UIO_RadialMenuItem_Base {
public:
    void updateDisplay() override;
};

class UIO_TowerUpgradeBtn final : public UIO_RadialMenuItem_Base {
public:
    static constexpr int nextLevel = -1;

    void updateDisplay() override;

    /// `nextLevel`, or the specialisation 1 or 2.
    int typeSlot = nextLevel;
};

class UIO_TowerSellBtn final : public UIO_RadialMenuItem_Base {
public:
    void updateDisplay() override;
};

class UIO_TowerRepairBtn final : public UIO_RadialMenuItem_Base {
public:
    void updateDisplay() override;
};
