/*
 * Tests how a hero's record gains levels and skills, dies and revives, and passes through its text
 * form, and how a team of such records fills its slots and loads again. The calendar is moved by
 * hand, so the 45 minutes of a death pass without waiting. Damaged text has to give a usable or
 * permanently dead hero and must not take the rest of the team with it.
 */
#include "heroes/skill.hpp"
#include "slot_fixture.hpp"

using namespace std::chrono_literals;
using enum ENUM_HeroClass;

class HeroRecord : public SlotTest {
protected:
    static GE_HeroDataFile read(std::string_view text) {
        GE_HeroDataFile hero;
        hero.deserializeData(text);
        return hero;
    }
};

TEST_F(HeroRecord, LevelsBeginAtTheSinglePrecisionTablesEntries) {
    constexpr int most = std::numeric_limits<int>::max();
    // One point decides: 1099 is still level 1 and 1100 is level 2. Negative xp counts as level 1,
    // and 99 is the ceiling even for the largest int.
    for (const auto& [xp, level] : {std::pair{-5, 1}, {1099, 1}, {1100, 2}, {3898, 3}, {3899, 4}, {23099, 12}, {29899, 13}, {1058400, 99}, {most, 99}})
        EXPECT_EQ(GE_HeroDataFile::getLevelFromXp(xp), level) << xp;

    GE_HeroDataFile hero;
    hero.xp = -50;
    hero.giveXP(-50);
    EXPECT_EQ(hero.xp, 0);
    hero.giveXP(most);
    // A plain addition would overflow here; the xp stays at the largest int instead.
    hero.giveXP(most);
    EXPECT_EQ(hero.xp, most);
}

TEST_F(HeroRecord, AbilitiesFillTheTwoSlotsAndRanksStopAtTheirMaximum) {
    const Data::Hero hero = Data::createNewHero(assault);
    EXPECT_EQ(hero->getNumUnspentSkillPoints(), 0) << "the level is not cached yet";
    // The skill thickSkin takes no ability slot, so shockWave and berserk fill the two, and
    // healWave finds both taken.
    for (const auto* key : {"thickSkin", "shockWave", "berserk", "healWave"}) hero->addSkillBySkillName(key, 1);
    EXPECT_EQ(hero->equippedAbilityID_A, "shockWave");
    EXPECT_EQ(hero->equippedAbilityID_B, "berserk");
    EXPECT_EQ(hero->addSkillBySkillName("berserk", 4), 2) << "a known skill rises by one";
    // A new skill starts at the rank asked for, cut down to its maximum.
    const int rank = hero->addSkillBySkillName("vengeance", 999);
    EXPECT_EQ(rank, (*hero->skillRanks.find("vengeance"))->getMaxRank());
}

TEST_F(HeroRecord, DeathLastsThreeQuartersOfAnHourEvenWhileTheGameIsClosed) {
    hire(recon, "ann")->KillHero(true);
    // The death must be in storage before the restart, which drops everything held in memory.
    Data::dataSave_heroTeam();
    // The absences add up: after 44 minutes reviving still costs 1, and after 46 it costs nothing.
    for (const auto& [absence, cost] : {std::pair{44min, 1}, {2min, 0}}) {
        engine::clock::setCalendar(engine::clock::now() + absence);
        restart();
        SetUp();
        EXPECT_EQ(Data::getHeroByName("ann")->GetReviveCost(), cost);
    }
}

TEST_F(HeroRecord, ACalendarMovedBackNeverStretchesADeathBeyondTheDelay) {
    const Data::Hero ann = hire(recon, "ann");
    ann->KillHero(true);
    engine::clock::setCalendar(engine::clock::now() - 500h);
    // With the calendar 500 hours back, a plain difference would give 500 hours and 45 minutes; it
    // is cut to the full delay.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(ann->TimeTillRevived()), 45min);
    engine::clock::setCalendar(engine::clock::now() + 46min);
    EXPECT_FALSE(ann->IsDead());
    EXPECT_TRUE(read("0@a@recon@_@9999-12-31 23:59:59@1@2@3@@@@1").IsDead()) << "a record cut short stays dead";
}

TEST_F(HeroRecord, ARevivalTimeWrittenUnderOtherRegionalSettingsReadsAsAliveWithoutAnError) {
    for (const auto* time : {"29/12/2026 06:00:00", "12/29/2026 6:00:00 AM", "2026.12.29 06.00.00"})
        EXPECT_FALSE(read(fmt::format("0@a@recon@_@{}@1@-1@-1@@@@1", time)).IsDead()) << time;
}

TEST_F(HeroRecord, ItsTextKeepsEveryField) {
    // Fields are joined by @. Skills are joined by * and carry their rank after #, so landmine#2
    // is landmine at rank 2.
    const std::string text = "4@bo dent@saboteur@___UNUSED_DATA___@2031-02-03 04:05:06@5600@7@-1@ruin@landmine@landmine#2*backstab#3*ruin#1@5";
    EXPECT_EQ(read(text).serialize(), text);
    EXPECT_EQ(GE_HeroDataFile().serialize(), "-1@@engineer@___UNUSED_DATA___@0001-01-01 00:00:00@0@-1@-1@@@@0");
    EXPECT_EQ(read(GE_HeroDataFile().serialize()).TimesDied, 1);
}

TEST_F(HeroRecord, JunkFieldsTakeTheirNeutralValuesAndACutRecordIsDeadForGood) {
    for (const auto* error : {"corrupt hero record", "not a number", "couldn't find skill"}) expectError(error);
    // Two texts with too few fields, an unknown class name and a class number out of range.
    for (const auto* text : {"-555", "0@a@recon@_@x@1@2@3@", "0@a@wizard@_@x@1@2@3@@@@1", "0@a@7@_@x@1@2@3@@@@1"}) {
        EXPECT_EQ(read(text).heroName, "currupt hero") << text;
        // The record is written and read once more, so the death has to survive a save.
        EXPECT_TRUE(read(read(text).serialize()).IsDead()) << text;
    }
    // Enough fields are present, so each bad one is replaced alone: the index becomes -1, the xp 0
    // and the oversized number -1. Of the skills only cloak remains, at rank 1, and it fills the
    // empty first ability slot.
    const GE_HeroDataFile patched = read("x@al@2@_@31/2/x@lots@99999999999@@@@gone#1*#*cloak#x*sneak");
    EXPECT_EQ(patched.serialize(), "-1@al@recon@___UNUSED_DATA___@0001-01-01 00:00:00@0@-1@-1@cloak@@cloak#1@0");
}

using Team = SlotTest;

TEST_F(Team, TheFirstThreeHiredFormTheSquadAndATenthIsRefused) {
    expectError("all slots appear taken");
    // The team holds nine, with indexes 0 to 8, so the tenth hero causes the announced error.
    for (int count = 0; count < 10; ++count) Data::addHeroToTeam(Data::createRandomHero());
    EXPECT_EQ(Data::getHeroTeam().size(), 9);
    EXPECT_EQ((std::array{Data::getActiveHeroSlot1(), Data::getActiveHeroSlot2(), Data::getActiveHeroSlot3()}), (std::array{0, 1, 2}));
    EXPECT_EQ(Data::getPrevTeamMember(Data::getHeroByTeamIndex(0))->teamIndex, 8);
    EXPECT_EQ(Data::getNextTeamMember(Data::getHeroByTeamIndex(8))->teamIndex, 0);
    // For a hero outside the team the answer is the last member.
    EXPECT_EQ(Data::getPrevTeamMember(Data::createRandomHero())->teamIndex, 8);
}

TEST_F(Team, LoadingEmptiesDoubledSquadSlotsAndKeepsTheHeroesBesideACorruptOne) {
    expectError("corrupt hero record");
    for (const auto* name : {"a", "b", "c"}) hire(engineer, name);
    // Replaces the record of "b", at index 1, and leaves its neighbours alone.
    QVLocalStorage::setString("heroTeam_slot1", "junk");
    using Squad = std::array<int, 3>;
    // A hero may hold one slot only. In {0, 1, 1} the middle slot is emptied and the third kept,
    // while in {1, -1, 1} the first one stays.
    for (const auto& [saved, loaded] : {std::pair{Squad{2, 2, 2}, Squad{2, -1, -1}}, {{0, 1, 1}, {0, -1, 1}}, {{1, -1, 1}, {1, -1, -1}}}) {
        for (int slot = 1; slot <= 3; ++slot) QVLocalStorage::setInt("activeSlot" + std::to_string(slot), saved[slot - 1]);
        Data::loadSlot(0);
        EXPECT_EQ((Squad{Data::getActiveHeroSlot1(), Data::getActiveHeroSlot2(), Data::getActiveHeroSlot3()}), loaded);
    }
    // The hero "c" keeps index 2; the damaged record before it does not move the others up, and it
    // is not counted among the living.
    EXPECT_EQ(Data::getHeroByTeamIndex(2)->heroName, "c");
    EXPECT_EQ(Data::getNumHeroesAlive(), 2);
}
