/*
 * Tells the engine which fields of a piece of armour content may set, and works out the values
 * that need more than a plain read. These are the costs, where a negative override counts as
 * unset, and the health bonus, which can grow with the wearer's level.
 */
#include "units/armour.hpp"

#include "data/hero_record.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "heroes/hero.hpp"

ENGINE_COMPONENT(GE_BaseArmour);

// The armour's own fields are all optional, so content may leave out what should keep its default.
// A new member has to be listed here before content can set it.
void GE_BaseArmour::describe(engine::Fields<GE_BaseArmour>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("armourName", &GE_BaseArmour::armourName);
    fields.optional("armourIconName", &GE_BaseArmour::armourIconName);
    fields.optional("armourDescription", &GE_BaseArmour::armourDescription);
    fields.optional("armourClass", &GE_BaseArmour::armourClass);
    fields.optional("meshPieces", &GE_BaseArmour::meshPieces);
    fields.optional("armourMaterial", &GE_BaseArmour::armourMaterial);
    fields.optional("coinCostOverride", &GE_BaseArmour::coinCostOverride);
    fields.optional("gemCostOverride", &GE_BaseArmour::gemCostOverride);
    fields.optional("qualityTier", &GE_BaseArmour::qualityTier);
    fields.optional("exclusiveArmour", &GE_BaseArmour::exclusiveArmour);
    fields.optional("physicalMultiplier", &GE_BaseArmour::physicalMultiplier);
    fields.optional("energyMultiplier", &GE_BaseArmour::energyMultiplier);
    fields.optional("fireMultiplier", &GE_BaseArmour::fireMultiplier);
    fields.optional("healthBonus", &GE_BaseArmour::healthBonus);
    // A member pointer can't name a field inside growingStats, so this one and the next are
    // reached through a lambda, which must return a reference for the value to be written to.
    fields.optional(
        "statsGrow", [](auto& self) -> auto& { return self.growingStats.statsGrow; });
    fields.optional(
        "hpGrowthBonus", [](auto& self) -> auto& { return self.growingStats.hpGrowthBonus; });
    fields.optional("bonusStat1", &GE_BaseArmour::bonusStat1);
    fields.optional("bonusStat1_val", &GE_BaseArmour::bonusStat1_val);
    fields.optional("bonusStat1_descriptionOverride", &GE_BaseArmour::bonusStat1_descriptionOverride);
    fields.optional("bonusStat2", &GE_BaseArmour::bonusStat2);
    fields.optional("bonusStat2_val", &GE_BaseArmour::bonusStat2_val);
    fields.optional("bonusStat2_descriptionOverride", &GE_BaseArmour::bonusStat2_descriptionOverride);
    fields.optional("bonusStat3", &GE_BaseArmour::bonusStat3);
    fields.optional("bonusStat3_val", &GE_BaseArmour::bonusStat3_val);
    fields.optional("bonusStat3_descriptionOverride", &GE_BaseArmour::bonusStat3_descriptionOverride);
}

int GE_BaseArmour::calculateCoinCost() const {
    // 0 is a valid price and gives no warning. The default of -1 counts as unset, which is logged
    // and also comes out as 0.
    if (coinCostOverride >= 0) return coinCostOverride;
    engine::log::warning("no coin cost set for armour: {}", armourName);
    return 0;
}

int GE_BaseArmour::calculateGemCost() const {
    if (gemCostOverride >= 0) return gemCostOverride;
    engine::log::warning("no gem cost set for armour: {}", armourName);
    return 0;
}

float GE_BaseArmour::getHealthBonus() const {
    const auto* hero = dynamic_cast<const GE_BaseHero*>(armourOwner.get());
    // The cast gives null for a missing owner as well as for one that is not a hero. In both
    // cases, or without a datafile, the flat bonus stands alone.
    if (!growingStats.statsGrow || !hero || !hero->datafile) return healthBonus;
    // A HeroLevel of 24 reads the curve at 25 * 0.02 = 0.5, and 49 reads it at 1. The argument is
    // not clamped here, so a higher level reads past 1.
    return healthBonus +
           growingStats.hpGrowthBonus.evaluate(static_cast<float>(hero->datafile->HeroLevel() + 1) * 0.02f);
}
