/*
 * Checks the texts and icons players see for skills: exact stat lines at chosen ranks, then a
 * sweep over the listed skills of every class for icons that exist and numbers that read well.
 * Both go through skillAt, which finds a skill by key and sets its rank.
 */
#include <gmock/gmock.h>
#include "framework/atlas_loader.hpp"
#include "heroes/hero_fixture.hpp"
#include "heroes/passive_skill.hpp"

namespace {

using Lines = std::vector<std::string>;

// Looks among the passives first and then among the active abilities. The key must belong to one
// of them, as the result is used without a check.
std::shared_ptr<GE_HeroSkill> skillAt(std::string_view key, int rank) {
    std::shared_ptr<GE_HeroSkill> skill = GE_GameData::getPassiveSkillByName(key, false);
    if (!skill) skill = GE_GameData::getActiveAbilityByName(key, true);
    skill->skillRank = rank;
    return skill;
}

TEST_F(HeroTest, StatLinesShowTheRanksValues) {
    const struct {
        const char* key;
        int rank;
        GE_HeroSkill::StatLines lines;
    } rows[] = {
        {"endurance", 10, Lines{"health +80%"}},
        {"deadshot", 1, Lines{"Crit chance * 1.075"}},
        {"unstable", 5, Lines{"damage: 163000"}},
        {"ultratower", 1, Lines{"80% boosted", "duration: 30.5"}},
        {"berserk", 5, Lines{"fire rate +130%", "move speed +170%"}},
        {"ruin", 5, Lines{"duration: 19", "damage + 41%"}},
        {"quantumField", 5, Lines{"13680 damage/sec", "duration: 29"}},
        {"deathpocalypse", 15, Lines{"59 bombs"}},
        {"fieldMedic", 3, Lines{"heal 14%/sec"}},
        {"currentMaster", 15, Lines{"damage +90%", "critical chance +14%"}},
        {"ouroboros", 5, Lines{"convert 2% damage", "max boost: 2000"}},
        {"jetpack", 1, std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(skillAt(row.key, row.rank)->getStatsListCurrent(), row.lines) << row.key;
        // The preview shown one rank lower must match the current text of the rank itself, so a
        // row for rank 1 also covers rank 0.
        EXPECT_EQ(skillAt(row.key, row.rank - 1)->getStatsListNext(), row.lines) << row.key;
    }
    EXPECT_THAT(skillAt("flameVest", 1)->getSkillDescription(),
                testing::HasSubstr("DOVAVODU" + GE_GameData::TM + "'s"));
}

TEST_F(HeroTest, EverySkillHasAnIconAndNoNoiseInItsStatLines) {
    const auto check = [](const auto& kinds) {
        for (const auto& kind : kinds) {
            const auto skill = skillAt(kind.key, 0);
            EXPECT_TRUE(QVAtlasLoader::checkSpriteExists(skill->getSkillIcon())) << kind.key;
            for (; skill->skillRank <= skill->getMaxRank(); ++skill->skillRank) {
                // Rejects four or more decimals and exponents, such as 0.3000001 or 1e+06. Skills
                // without stat lines count as having none to check.
                for (const std::string& line : skill->getStatsListCurrent().value_or(Lines{}))
                    EXPECT_THAT(line, testing::Not(testing::ContainsRegex("\\.[0-9]{4}|e\\+")));
            }
        }
    };
    for (const ENUM_HeroClass heroClass : allHeroClasses) {
        check(abilitiesOf(heroClass));
        check(passivesOf(heroClass));
    }
    check(sharedPassives());
}

}  // namespace
