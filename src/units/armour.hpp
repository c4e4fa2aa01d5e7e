#pragma once
#include <string>
#include <vector>

#include "data/game_const.hpp"
#include "engine/resources/content_name.hpp"
#include "framework/base_object.hpp"

class GE_BaseUnit;

enum class ENUM_armourBonusStat {
    none,
    moveSpeed,
    bonusXP,
    skillCooloff,
    skillDuration,
    repairRange,
    repairSpeed,
    healSpeed,
    damageBoost,
    attackRange,
    skillRadius,
    bonusCoins,
    bonusBuildMoney,
};

struct GrowingArmourStats {
    bool statsGrow = false;
    /// From the wearer's level, as a fraction of level 50, to a further health bonus.
    engine::Curve hpGrowthBonus;
};

/// A piece of hero armour. It only holds values; the hero applies them when putting it on.
class GE_BaseArmour final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_BaseArmour>& fields);

    int calculateCoinCost() const;
    int calculateGemCost() const;
    /// A fraction of the wearer's base health.
    float getHealthBonus() const;
    float getPhysicalMultiplier() const { return physicalMultiplier; }
    float getEnergyMultiplier() const { return energyMultiplier; }
    float getFireMultiplier() const { return fireMultiplier; }

    std::string armourName = "unnamed_weapon";
    engine::SpriteName armourIconName;
    std::string armourDescription = "it kills things.";
    ENUM_armourClass armourClass = ENUM_armourClass::assault;
    /// The wearer's suit takes these over.
    std::vector<Ref<engine::MeshRenderer>> meshPieces;
    engine::MaterialPtr armourMaterial;
    Ref<GE_BaseUnit> armourOwner;

    int coinCostOverride = -1;
    int gemCostOverride = -1;
    int qualityTier = 0;
    bool exclusiveArmour = false;

    float physicalMultiplier = 1.f;
    float energyMultiplier = 1.f;
    float fireMultiplier = 1.f;
    float healthBonus = 0.1f;
    GrowingArmourStats growingStats;

    ENUM_armourBonusStat bonusStat1 = ENUM_armourBonusStat::none;
    float bonusStat1_val = 0.f;
    std::string bonusStat1_descriptionOverride;
    ENUM_armourBonusStat bonusStat2 = ENUM_armourBonusStat::none;
    float bonusStat2_val = 0.f;
    std::string bonusStat2_descriptionOverride;
    ENUM_armourBonusStat bonusStat3 = ENUM_armourBonusStat::none;
    float bonusStat3_val = 0.f;
    std::string bonusStat3_descriptionOverride;
};
