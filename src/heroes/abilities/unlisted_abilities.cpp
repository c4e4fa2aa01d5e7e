/*
 * Defines two abilities and hands them out as one table through unlistedAbilities(). The wave
 * ability uses one rank-scaled duration for both its skill text and the waves it shapes, so the
 * two agree. The other ability places a vehicle beside the headquarters and ignores where the
 * player tapped.
 */
#include "data/assets.hpp"
#include "heroes/abilities/families.hpp"
#include "heroes/skill_tables.hpp"
#include "units/battle_access.hpp"
#include "units/hq.hpp"
#include "units/vehicles/vehicle.hpp"

namespace {

using Const = GE_GameConst;

struct GE_ActiveAbility_HackWave final : WaveAbility {
    static constexpr Ranked duration{Const::getSkillVal_hackDuration(), Const::getSkillVal_hackDurationInc()};

    GE_ActiveAbility_HackWave()
        : WaveAbility(
              {.maxRank = 5,
               .cost = 5,
               .description =
                   "No not the name of a music festival. Enemies within range attack each other in confusionn."},
              {}, ENUM_WaveType::hack) {}

    StatLines statLines(float rank) const override { return listOf(statLine("duration: {}", duration.at(rank))); }
    void shape(Wave& wave) const override { wave.effectDuration = duration.at(rank()); }
};

struct GE_ActiveAbility_SpawnTank final : GE_BaseActiveAbility {
    // Added to the world position as it is, so the tank lands 200 units towards negative x
    // whichever way the headquarters faces.
    static constexpr Vec3 besideHQ{-200.f, 0.f, 0.f};

    GE_ActiveAbility_SpawnTank()
        : GE_BaseActiveAbility({.maxRank = 10, .cost = 1, .description = "XXXXXXXXXX"}, {.prompt = "Spawn Tank"}) {}

    StatLines statLines(float) const override { return listOf("X% XXXXX", "0% XXXXX"); }
    Outcome takeEffect(GE_BaseHero&, const Tap&) override {
        auto& units = unitManager();
        if (const auto* hq = units.getHQ()) {
            const Vec3 place = hq->position() + besideHQ;
            if (auto* tank = units.spawnHCIVehicle(BRAXOAssets::instance->dovavodu_tank, place))
                tank->setPosition(place);
        }
        return Outcome::used;
    }
};

constexpr AbilityKind kinds[] = {
    ability<GE_ActiveAbility_HackWave>("hackWave"),
    ability<GE_ActiveAbility_SpawnTank>("spawnTank"),
};

}  // namespace

std::span<const AbilityKind> unlistedAbilities() {
    // The table has static storage, so the returned span stays valid for the whole run.
    return kinds;
}
