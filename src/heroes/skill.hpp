#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_const.hpp"

/// What the menus and the battle screen can ask of any skill, active or passive. The hero's record owns the object.
class GE_HeroSkill {
public:
    /// None for a skill whose effect has no number.
    using StatLines = std::optional<std::vector<std::string>>;

    /// The skill as the skill tree offers it.
    struct Offer {
        int maxRank = 5;
        int cost = 1;
        std::string_view description = "### description missing";
    };

    GE_HeroSkill() = default;
    virtual ~GE_HeroSkill() = default;

    virtual bool getIsActive() const { return false; }
    virtual std::string getDisplayName() const;
    std::string getSkillIcon() const { return skillIconOf(skillName); }
    /// The icon of the skill of that key.
    static std::string skillIconOf(std::string_view key);
    std::string getSkillDescription() const;
    int getMaxRank() const { return _offer.maxRank; }
    /// Skill points for one rank. Every class pays the same.
    int getSkillCost(ENUM_HeroClass) const { return _offer.cost; }
    StatLines getStatsListCurrent() const { return statLines(static_cast<float>(skillRank)); }
    StatLines getStatsListNext() const { return statLines(static_cast<float>(skillRank + 1)); }

    std::string skillName;
    int skillRank = 0;

protected:
    explicit GE_HeroSkill(const Offer& offer) : _offer(offer) {}

    virtual StatLines statLines(float rank) const;
    float rank() const { return static_cast<float>(skillRank); }

    static StatLines listOf(const auto&... lines) { return std::vector<std::string>{lines...}; }

private:
    Offer _offer;
};
