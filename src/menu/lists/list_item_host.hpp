#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.hpp"

class GE_BaseArmour;
class GE_BaseWeapon;
class GE_HeroArmour;
class GE_HeroWeapon;
class QVBaseObject;
class UIO_ListItem;

/// What the rows of the shop and of the ability list ask of the screen that made them.
class ListItemHost {
public:
    virtual void previewWeapon(GE_BaseWeapon* weapon, UIO_ListItem* row) = 0;
    virtual void restoreOriginalWeapon(UIO_ListItem* row, bool force) = 0;
    virtual void purchaseWeapon(std::shared_ptr<GE_HeroWeapon> record, GE_BaseWeapon* weapon) = 0;
    virtual void selectWeapon(std::shared_ptr<GE_HeroWeapon> record, GE_BaseWeapon* weapon) = 0;
    virtual void purchaseArmour(std::shared_ptr<GE_HeroArmour> record, GE_BaseArmour* armour) = 0;
    virtual void selectArmour(std::shared_ptr<GE_HeroArmour> record, GE_BaseArmour* armour) = 0;
    virtual void swapSkill(std::string skillName, int abilitySlot) = 0;
    /// One line of a table of statistics. An empty icon is none; a `customWidth` of 0 is the parent's width.
    virtual QVBaseObject* createStatItemRow(QVBaseObject* parentObj, float baseLX, float baseLY, std::string_view icon,
                                            std::string_view itemName, std::string_view value, engine::Color color,
                                            float xInset, float customWidth) = 0;

protected:
    ~ListItemHost() = default;
};
