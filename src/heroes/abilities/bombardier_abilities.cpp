/*
 * Calls down volleys of bombs on a tapped ground point and publishes the four strikes as one
 * table. A shared base keeps the bomb type and the rank arithmetic, while the concrete strikes
 * supply nothing but constants. When one takes effect, the base hands point, type and count to the
 * game map. The stat line and the strike take their count from the same function, so both follow
 * any change to it.
 */
#include "battle/game_map.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/skill_tables.hpp"
#include "heroes/skill_values.hpp"

namespace {

using Const = GE_GameConst;

/// Drops bombs around a point, whether or not anything stands there.
class BombStrike : public GE_BaseActiveAbility {
protected:
    // The type is a view that owns no text, so whatever it refers to must outlive the ability. The
    // string literals passed by the strikes below do.
    struct Payload {
        std::string_view type;
        int bombs;
        int bombsPerRank;
    };

    BombStrike(const Offer& offer, const Usage& usage, const Payload& payload)
        : GE_BaseActiveAbility(offer, usage), _payload(payload) {}

private:
    // The rank arrives as a float and loses its fraction before the count is worked out, so 2.9
    // shows the bombs of rank 2.
    StatLines statLines(float rank) const override {
        return listOf(statLine("{} bombs", static_cast<float>(bombsAt(static_cast<int>(rank)))));
    }
    Outcome takeEffect(GE_BaseHero&, const Tap& tap) override {
        GE_GameMap::instance->spawnBombStrikeAtLocation(tap.ground, _payload.type, bombsAt(skillRank));
        return Outcome::used;
    }
    // Linear in the rank, starting from the base count at rank 0: with 10 bombs and 2 per rank,
    // rank 3 gives 10 + 2 * 3 = 16.
    int bombsAt(int rank) const { return _payload.bombs + _payload.bombsPerRank * rank; }

    Payload _payload;
};

// Shared by the electro, fire and frag strikes, so an edit here changes all three at once.
constexpr GE_BaseActiveAbility::Usage volley{.cooldown = 120.f, .prompt = "Select ground location"};

struct GE_ActiveAbility_Deathpocalypse final : BombStrike {
    GE_ActiveAbility_Deathpocalypse()
        : BombStrike(
              {.maxRank = 15,
               .cost = 6,
               .description = "Show them you really care with a mixed gift basket of bombs delivered from the sky."},
              {.cooldown = 180.f, .prompt = "Select ground target for unfriendly devastation"},
              {"deathpocalypse", Const::getSkillVal_deathpocalypseNumBombs(),
               Const::getSkillVal_deathpocalypseNumBombsInc()}) {}
};

struct GE_ActiveAbility_Electrobomb final : BombStrike {
    GE_ActiveAbility_Electrobomb()
        : BombStrike(
              {.maxRank = 15,
               .cost = 1,
               .description = "Leave your enemies thunderstruck with this heavy-duty volley of energy bombs"},
              volley,
              {"electro", Const::getSkillVal_electroBombNumBombs(), Const::getSkillVal_electroBombNumBombsInc()}) {}
};

struct GE_ActiveAbility_Firebomb final : BombStrike {
    GE_ActiveAbility_Firebomb()
        : BombStrike({.maxRank = 15,
                      .cost = 1,
                      .description = "You little fire-starter, you! Launch a wide-scale fire bomb attack."},
                     volley,
                     {"fire", Const::getSkillVal_fireBombNumBombs(), Const::getSkillVal_fireBombNumBombsInc()}) {}
};

/// Always as many bombs as the fire strike.
struct GE_ActiveAbility_Fragbomb final : BombStrike {
    GE_ActiveAbility_Fragbomb()
        : BombStrike({.maxRank = 15,
                      .cost = 1,
                      .description = "Shake your enemies all night long with this giant deluge of impact bombs!"},
                     volley,
                     {"frag", Const::getSkillVal_fireBombNumBombs(), Const::getSkillVal_fireBombNumBombsInc()}) {}
};

constexpr AbilityKind kinds[] = {
    ability<GE_ActiveAbility_Deathpocalypse>("deathpocalypse"),
    ability<GE_ActiveAbility_Electrobomb>("electrobomb"),
    ability<GE_ActiveAbility_Firebomb>("firebomb"),
    ability<GE_ActiveAbility_Fragbomb>("fragbomb"),
};

}  // namespace

// The span copies nothing. It views an array with static storage, which therefore stays valid for
// the whole run.
constexpr std::span<const AbilityKind> skill_tables::bombardierAbilities = kinds;
