#pragma once
#include <string>
#include <string_view>

#include "data/game_const.hpp"

/// A tuning value that grows with the rank of a skill.
struct Ranked {
    float base;
    float increment;

    constexpr float at(float rank) const { return base + increment * rank; }
};

/// The tuning that more than one of skill, affector and hero reads.
namespace tuning {
inline constexpr Ranked berserkFireRate{GE_GameConst::getSkillVal_berserkWPNTimeBoost(),
                                        GE_GameConst::getSkillVal_berserkWPNTimeBoostInc()};
inline constexpr Ranked berserkMoveSpeed{GE_GameConst::getSkillVal_berserkMoveSpeed(),
                                         GE_GameConst::getSkillVal_berserkMoveSpeedInc()};
inline constexpr Ranked medicHealPerFrame{GE_GameConst::getAbilityVal_fieldMedicHealPBase(),
                                          GE_GameConst::getAbilityVal_fieldMedicHealPRankInc()};
inline constexpr Ranked ouroborosCapacity{GE_GameConst::getSkillVal_ouroborosMaxBoost(),
                                          GE_GameConst::getSkillVal_ouroborosMaxBoostInc()};
inline constexpr Ranked rebound{GE_GameConst::getSkillVal_rebounderPercent(),
                                GE_GameConst::getSkillVal_rebounderPercentInc()};
inline constexpr Ranked sabotage{GE_GameConst::getSkillVal_sabotageVal(), GE_GameConst::getSkillVal_sabotageValInc()};
inline constexpr Ranked unstableDamage{GE_GameConst::getSkillVal_unstable(), GE_GameConst::getSkillVal_unstableInc()};
}  // namespace tuning

inline constexpr float framesPerSecond = 60.f;

constexpr float percent(float fraction) {
    return fraction * 100.f;
}

/// `pattern` with `value` in place of its "{}", to six digits: the seventh of a float product is noise.
std::string statLine(std::string_view pattern, float value);
