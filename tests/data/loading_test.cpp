/*
 * Tests start-up: the percentages that the loading routines yield, what a missing or damaged tower
 * table leads to, and the name and bulletin texts that are ready once a slot is loaded. A loading
 * routine is driven by hand, one step at a time, and its progress value is read after each step.
 * Tests that need bad data replace the text of data/gamedata before the routine reads it. Errors
 * that a test provokes on purpose are announced through expectError before the code that raises
 * them runs.
 */
#include <set>

#include "app/game.hpp"
#include "battle/game_controller.hpp"
#include "data/assets.hpp"
#include "data/game_data/text_resources.hpp"
#include "data/settings.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/application.hpp"
#include "engine/resources/resources.hpp"
#include "menu/menu_system.hpp"
#include "slot_fixture.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Takes the routine by value and runs it to its end. The step that returns false ends the loop
// before value() is read, so the list holds just what was yielded.
std::vector<int> yieldsOf(engine::Routine routine) {
    std::vector<int> yields;
    while (routine.step()) yields.push_back(routine.value());
    return yields;
}

}  // namespace

using Loading = GameTest;

TEST_F(Loading, TheAssetsAndTheTablesYieldTheirPercentages) {
    EXPECT_THAT(yieldsOf(BRAXOAssets::instance->init()), ElementsAre(15, 30, 40, 45, 50, 55, 60, 65, 70, 80, 85, 90, 100));
    EXPECT_THAT(yieldsOf(GE_GameData::init()), ElementsAre(5, 15, 30, 50, 70, 90, 100));
}

TEST_F(Loading, AMissingAttributeCostsATowerOnlyThatValue) {
    // The table below gives gatling no costInc and rocket no icon. These are the messages expected
    // for the two gaps.
    for (const auto* error : {"gamedata xml is missing", "data/gamedata.xml:1: gamedata xml is missing costInc for gatling", "key not found (costInc)", "key not found (icon)"})
        expectError(error);
    std::string table = "<any><deep><tower type='gatling' cost='1.5' icon='gun'/>";
    // The other eleven types need an entry, if an empty one: a table with gatling alone ends the
    // game, as AnUnusableTowerTableEndsTheGameWithAMessage shows.
    for (const auto* type : {"blamwitzer", "velocadrone", "pulseCannon", "omnicannon", "disruptorchet", "rocket", "needler", "AABattery", "shock", "healthGun", "shieldEmitter"})
        table += fmt::format("<tower type='{}'/>", type);
    engine::resources::overrideText("data/gamedata", table + "</deep></any>");
    // The gaps must not stop the routine, so its last yield is still 100.
    EXPECT_EQ(yieldsOf(GE_GameData::init()).back(), 100);
    EXPECT_EQ(GE_GameData::getFloatValForTower("gatling", "cost"), 1.5f);
    EXPECT_EQ(GE_GameData::getStringValForTower("gatling", "cost"), "1.5");
    // A missing number reads as 0 and a missing text as an empty string, while the cost given
    // beside them keeps its value.
    EXPECT_EQ(GE_GameData::getFloatValForTower("gatling", "costInc"), 0.f);
    EXPECT_EQ(GE_GameData::getStringValForTower("rocket", "icon"), "");
}

using Boot = EngineTest;

TEST_F(Boot, TheBarPassesThroughEveryStage) {
    startGame();
    // The game object appears some frames after startGame(), and the lines below go through its
    // instance.
    ASSERT_TRUE(waitUntil([] { return GE_Main::instance != nullptr; }));
    // Hiding the loading screen halts its own run of the sequence, which so far has only read the settings.
    GE_Main::instance->menuSystem->object().setActive(false);
    engine::Routine loading = GE_Main::instance->LoadData();
    std::vector<int> bar;
    // A frame of the engine runs after each value is taken, so the game moves on between two
    // stages of the loading.
    for (; loading.step(); step()) bar.push_back(loading.value());
    EXPECT_THAT(bar, ElementsAre(2, 5, 10, 15, 20, 36, 42, 46, 48, 50, 52, 54, 56, 58, 62, 64, 66, 71, 73, 76, 80, 84, 88, 95, 100));
}

TEST_F(Boot, AnUnusableTowerTableEndsTheGameWithAMessage) {
    for (const auto* error : {"data/gamedata", "gamedata xml", "missing or damaged"}) expectError(error);
    // In order: no table, a tag cut short, a tower without a type, a cost that is no number, one
    // type twice, no towers at all, and a table that lacks all towers but one.
    const std::optional<std::string> tables[] = {std::nullopt, "<towers><tower", "<tower cost='1'/>", "<tower type='a' cost='dear'/>", "<x><tower type='a'/><tower type='a'/></x>", "<gamedata/>", "<gamedata><tower type='gatling'/></gamedata>"};
    for (const auto& table : tables) {
        // The round before ended with a request to quit, so the next table gets a fresh start. The
        // override has to be in place before startGame() begins to load.
        restart();
        engine::resources::overrideText("data/gamedata", table);
        startGame();
        EXPECT_TRUE(waitUntil(engine::application::quitRequested, 2.f)) << table.value_or("none");
        EXPECT_THAT(engine::application::failure(), HasSubstr("damaged"));
        EXPECT_FALSE(GE_Main::Loaded);
    }
}

using Words = SlotTest;

TEST_F(Words, TheListsAreFullAndFitTheSavedRecords) {
    const std::pair<const char*, std::size_t> lists[] = {
        {"names/surnames", 251}, {"names/generic", 124}, {"names/assault", 24}, {"names/bombardier", 17}, {"names/rocketeer", 23}, {"names/engineer", 26}, {"names/recon", 24}, {"names/saboteur", 24}, {"names/scientist", 24},
        {"bulletins/losses", 10}, {"bulletins/notices", 31}, {"bulletins/slogans", 31}, {"bulletins/obituaries", 20}, {"bulletins/free_revives", 4}};
    for (const auto& [list, count] : lists) {
        const std::vector<std::string> lines = text_resources::lines(std::string("text/") + list);
        // The set merges equal lines, so the count fails for a doubled line as well as for a
        // missing one.
        EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), count) << list;
        if (std::string_view(list).starts_with("names")) {
            // MatchesRegex has to match the whole line, so an empty line fails too. The characters
            // that separate saved fields and records, such as the @ in "0@hero1 smith@recon", are
            // not in the class and would split a name on loading.
            EXPECT_THAT(lines, testing::Each(testing::MatchesRegex("[-a-z0-9 .']+")));
        }
    }
    EXPECT_EQ(Data::getCampaignLevels().size(), 28u);
    EXPECT_EQ(Data::getEndlessLevels().size(), 6u);
}

TEST_F(Words, UniqueNamesUseUpEverySurnameBeforeOneReturns) {
    std::set<std::string> names;
    const std::vector<std::string> surnames = text_resources::lines("text/names/surnames");
    // There are exactly as many draws as surnames, so one surname drawn twice would leave another
    // out and fail the check below.
    for (std::size_t draw = 0; draw < surnames.size(); ++draw) names.insert(Data::generateHeroName(ENUM_HeroClass::bombardier, true));
    // The space in front makes the surname a whole word: "goldsmith" does not pass for "smith".
    for (const std::string& surname : surnames) EXPECT_THAT(names, testing::Contains(testing::EndsWith(' ' + surname)));
}

TEST_F(Words, TheBulletinFollowsHowTheLastMissionEnded) {
    EXPECT_THAT(Data::getBulletinCopy(), HasSubstr("trans-dimensional"));
    Data::setCampaignLevelRecord("blundercliff", 1, false);
    // The record for blundercliff moves the bulletin on to the message of the campaign level at
    // index 2.
    EXPECT_EQ(Data::getBulletinCopy(), Data::getCampaignLevels()[2]->bulletinMessage);
    Data::lastLevelLost = true;
    EXPECT_EQ(Data::getBulletinCopy(), Data::GetRandomBulletinLoss());
    // The test leaves lastLevelLost set, so this expects the endless message to take precedence
    // over the one for a loss.
    Data::lastLevelEndless = true;
    GE_Main::instance->setLevelNum(4);
    EXPECT_EQ(Data::getBulletinCopy(), Data::getEndlessLevels()[4]->bulletinMessage);
}

TEST_F(Words, TheTrademarkSignShowsOnlyWithUseTMOff) {
    EXPECT_THAT(Data::GetRandomBulletinPropaganda(), testing::StartsWith("DOVAVODU - "));
    GE_Settings::useTM = false;
    // The changed setting must be saved, because the restart reads the settings from the store
    // again.
    GE_Settings::SaveData();
    restart();
    boot();
    EXPECT_THAT(Data::GetRandomBulletinPropaganda(), testing::StartsWith("DOVAVODU™ - "));
    EXPECT_THAT(Data::getCampaignLevels()[0]->levelDescription, HasSubstr("DOVAVODU™"));
}
