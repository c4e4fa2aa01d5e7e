/*
 * Reads missions from XML and plays them, checking when enemies arrive, what the player is paid,
 * and how a battle ends. The reading test calls the parser alone; the wave tests build short
 * missions from the fixture's helpers and load them into the arena. The endless tests write a
 * mission with one path and one kind of unit, so that the number of enemies follows from the
 * budget and that unit's limits. Waves count from zero in the running mission, but from one in
 * waveNum and WaveReached.
 */
#include "battle/mission/mission_loader.hpp"
#include "battle_fixture.hpp"
#include "data/game_data.hpp"
#include "enemies/enemy.hpp"
#include "engine/core/clock.hpp"
#include "engine/resources/template.hpp"
#include "framework/local_storage.hpp"
#include "playtest/sight.hpp"
#include "units/hq.hpp"

using testing::ElementsAre;
using testing::FloatNear;

using MissionReading = EngineTest;

TEST_F(MissionReading, KeepsWhatItCanOfAFaultyWave) {
    expectError("unknown event type Spawn");
    expectError("could not find attribute: waitBeforeProceed on b");
    GE_MissionLoader loader;
    const auto waves = loader.parseMission(R"(<mission startingCash="75"><act><wave initialDelay="2.5" leadOut="0">
        <a type="msg"/> <a type="Spawn:cod"/> <b type="msg:Note: colons" initialDelay="0" duration="3"/>
        <c type="waitCondition:allEnemiesDead"/></wave></act><wave initialDelay="0" leadOut="0"/></mission>)");

    EXPECT_EQ(loader.startingCash, 75);
    // The wave inside the act and the one outside it form a single sequence, numbered on across
    // the act's end.
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[1].waveNum, 2);
    const auto& events = waves[0].getWaveEvents();
    // The bare msg and the misspelt Spawn are dropped. The two that remain are held in reverse:
    // the message, written first, is at the back and the waitCondition at the front.
    ASSERT_EQ(events.size(), 2u);
    // Only the first colon separates the type from its text, so later ones stay in the message.
    EXPECT_EQ(events.back()->eventMSG, "Note: colons");
    EXPECT_FALSE(events.back()->waitBeforeProceed);
    // A waitCondition holds up what follows even though its attribute is absent here; the message
    // without it falls back to false and is reported.
    EXPECT_TRUE(events.front()->waitBeforeProceed);
}

class Waves : public BattleTest {
protected:
    /// When each of the next enemies appears, in seconds from now.
    std::vector<float> arrivals(int count) {
        const double start = engine::clock::gameTime();
        std::vector<float> times;
        // Enemies already present are not counted. A wait that runs out ends the list early, so a
        // missing enemy shows as a list that is too short. The enemies must stay alive, because a
        // death would lower the count being watched.
        for (int seen = enemyCount(); std::ssize(times) < count && waitUntil([&] { return enemyCount() > seen; });
             ++seen) {
            times.push_back(static_cast<float>(engine::clock::gameTime() - start));
        }
        return times;
    }
    static auto about(float seconds) { return FloatNear(seconds, 0.15f); }
};

TEST_F(Waves, SpawnsComeInClustersAfterTheDelay) {
    loadWaves(wave(spawn({.count = 5, .every = 1.f, .cluster = 3, .clusterGap = 4.f}), 2.f));
    // The third comes at 4 seconds; the next cluster adds the usual 1 and the gap of 4, so it
    // starts at 9.
    EXPECT_THAT(arrivals(5), ElementsAre(about(2.f), about(3.f), about(4.f), about(9.f), about(10.f)));
}

TEST_F(Waves, AClearFieldCollapsesASpawnsDelay) {
    loadWaves(wave(spawn({.delay = 30.f}) + spawn({.delay = 40.f})));
    // Neither 30 nor 40 seconds is waited out. The first enemy is still alive when the second
    // comes, since arrivals() needs the count to rise above one.
    EXPECT_THAT(arrivals(2), ElementsAre(about(1.5f), about(12.f)));
}

TEST_F(Waves, ASpawnGroupStartsWhenTheOneBeforeHasEnded) {
    // The first group brings 1 + 2 enemies, and its last one comes at about 2 seconds. Of the
    // second group, the first event gives one at once and its next only 9 seconds later, so the
    // fifth enemy is from the final event.
    loadWaves(wave(spawn({}) + spawn({.count = 2, .every = 2.f}) + spawn({.count = 2, .every = 9.f, .group = 1}) +
                   spawn({.group = 1})));
    wait(1.f);
    EXPECT_EQ(enemyCount(), 2);
    ASSERT_TRUE(waitUntil([] { return enemyCount() == 3; }));
    step();
    EXPECT_EQ(enemyCount(), 4) << "the first pending event acts whatever its group";
    step();
    EXPECT_EQ(enemyCount(), 4);
    step();
    EXPECT_EQ(enemyCount(), 5);
}

TEST_F(Waves, AWaitingEventHoldsBackThoseAfterIt) {
    loadWaves(wave(timed("msg:Hold", 2.f, true) + spawn({})));
    EXPECT_THAT(arrivals(1), ElementsAre(about(2.f)));
}

TEST_F(Waves, MessagesOfAWonLevelAreSilentExceptOnTheFirstTwo) {
    for (const auto& [level, shown] : {std::pair{1, true}, {2, false}}) {
        // The level has to be marked before it is loaded. Level 1, the second when counted from
        // zero, still shows its text; level 2 does not.
        QVLocalStorage::setInt(GE_GameMap::messagesSeenKey(level), 1);
        const std::string text = fmt::format("Briefing {}", level);
        loadWaves(wave(timed("msg:" + text, 5.f, false), 0.5f), level);
        wait(1.f);
        EXPECT_EQ(logged(text), shown) << level;
    }
}

TEST_F(Waves, CallingAWaveEarlyPaysForTheTimeSavedAndNeverCharges) {
    // The pay is 5 for each second saved, rounded down and limited to 300: 12.3 seconds give 61.5,
    // so 61, and 70 would give 350. A negative delay gives 0.
    for (const auto& [delay, bonus] : {std::pair{70.f, 300}, {12.3f, 61}, {-4.f, 0}}) {
        loadWaves(wave(spawn({}), delay));
        mission().hurryWave();
        EXPECT_EQ(map().buildMoney(), 100 + bonus) << delay;
    }
}

TEST_F(Waves, SkippingPaysForTheEnemiesThatNeverCame) {
    loadWaves(wave(spawn({.enemy = "deathCod", .count = 4}), 50.f) + wave(spawn({}), 50.f));
    // The bounty is read from the enemy's template, so a change of price does not upset the test.
    const int bounty = engine::templates::find("deathCod")->get<GE_BaseEnemy>()->killMoney;
    mission().waveSkip();
    step(3);
    // Four bounties come on top of the starting 100, and nothing is added for the delay that was
    // skipped.
    EXPECT_EQ(map().buildMoney(), 100 + 4 * bounty);
    EXPECT_EQ(enemyCount(), 0);
    EXPECT_EQ(mission().currentWave(), 1);
}

TEST_F(Waves, ABossDeathInMidWaveEndsTheMissionAndItsSurvivors) {
    // When the event fires, 50 enemies and a whole wave are still to come, so passing within 10
    // seconds shows that they were given up.
    loadWaves(wave(spawn({.count = 2}) + timed("msg:Wait", 1.f, true) + timed("engineEvent:krakenDown", 0.f, false) +
                   spawn({.count = 50, .delay = 5.f})) +
              wave(spawn({})));
    EXPECT_TRUE(waitUntil([] { return game().state() == GE_Main::gameState::mission_pass; }, 10.f));
}

TEST_F(Waves, AnUnplayableMissionLeadsBackToTheMenusUnrewarded) {
    expectError("missions/arena_normal cannot be played");
    expectError("problem parsing mission data");
    expectError("bad enemy lookup");
    expectError("could not find attribute");
    const int coins = GE_GameData::getNumHeroCoins();
    // A refusal must return to the level list within five frames, with no mission running, the
    // coins as they were before the first attempt, and no win recorded.
    const auto expectRefusal = [&](std::string_view what) {
        step(5);
        EXPECT_EQ(playtest::currentScreenKey(), "levelSelect") << what;
        EXPECT_FALSE(game().missionInProgress()) << what;
        EXPECT_EQ(GE_GameData::getNumHeroCoins(), coins) << what;
        EXPECT_LT(GE_GameData::getCampaignLevelRecord("arena"), 1) << what;
    };

    for (const std::string& waves :
         {std::string(), std::string("<wave"), wave(""), wave(spawn({.enemy = "unicorn"})), wave(spawn({.path = 7})),
          wave(R"(<e type="spawn:deathCod"/>)"), wave(R"(<e type="waitCondition:pigsFly"/>)")}) {
        loadWaves(waves);
        expectRefusal(waves);
    }
    // Removing the override leaves the arena without a mission text, and restarting asks for that
    // text again.
    engine::resources::overrideText("missions/arena_normal", std::nullopt);
    game().restartLevel();
    expectRefusal("no file");

    expectError("the level atlantis cannot be played");
    game().startNewGame("atlantis", "normal", 3, 1);
    expectRefusal("no level");
}

class EndlessRun : public BattleTest {
protected:
    // With these defaults a unit costs 1 and is held back by nothing but the budget: a maxPerWave,
    // waveMod or cluster of 0 sets no limit.
    struct Entry {
        int cost = 1, minWave = 1;
        float maxPerWave = 0.f;
        int waveMod = 0, waveModOffset = 0, cluster = 0;
        float clusterInc = 0.f;
    };

    static void load(int baseBudget, int increment, float exponent, const Entry& e) {
        engine::resources::overrideText("missions/arena_endless",
                                        fmt::format(R"(
            <mission startingCash="0" maxWaveDuration="10000" maxWaveDurationInc="0">
              <path pathID="0" baseBudget="{}" budgetIncrement="{}" budgetExponent="{}" maxUnitCost="0" maxUnitCostInc="0" tag="">
                <unit type="wartoise" cost="{}" minWave="{}" maxPerWave="{}" maxPerWaveInc="0" waveMod="{}" waveModOffset="{}"
                      cluster="{}" clusterGap="0" clusterInc="{}" spawnEvery="0"/>
              </path></mission>)",
                                                    baseBudget, increment, exponent, e.cost, e.minWave, e.maxPerWave,
                                                    e.waveMod, e.waveModOffset, e.cluster, e.clusterInc));
        game().SetEndless(true);
        game().startNewGame("arena", "endless", 0, 1);
    }

    /// How many enemies each of the first waves brings, when each is removed as it appears.
    std::vector<int> enemiesPerWave(int waves) {
        // The counter is picked before the step, so an enemy that appears as the wave number
        // changes belongs to the wave before. Removal must shorten the enemy list at once, or the
        // inner loop would not end. The limit of 2000 frames stops a stuck mission, whose later
        // waves then read 0.
        std::vector<int> counts(static_cast<std::size_t>(waves));
        for (int frame = 0; frame < 2000 && mission().currentWave() < waves; ++frame) {
            int& count = counts[static_cast<std::size_t>(mission().currentWave())];
            step();
            for (; enemyCount() > 0; ++count) units().getEnemies().front()->destruct();
        }
        return counts;
    }
};

TEST_F(EndlessRun, EachWaveBuysWhatItsBudgetAndTheEntrysLimitsAllow) {
    load(10, 5, 0.1f, {});
    // At a cost of 1 the counts equal the budgets. The increment alone would give 15, 20 and 25;
    // the exponent raises the last two to 22 and 30.
    EXPECT_THAT(enemiesPerWave(3), ElementsAre(15, 22, 30));
    load(10, 0, 0.f, {.cost = 4, .minWave = 3});
    // A budget of 10 buys two units at 4 each, and the first two waves are empty because minWave
    // counts from one.
    EXPECT_THAT(enemiesPerWave(4), ElementsAre(0, 0, 2, 2));
    load(3, 0, 0.f, {.waveMod = 3, .waveModOffset = 1});
    // Counted from zero, waves 2 and 5 bring enemies: with the offset of 1 they become 3 and 6,
    // the multiples of 3.
    EXPECT_THAT(enemiesPerWave(6), ElementsAre(0, 0, 3, 0, 0, 3));
    load(10, 0, 0.f, {.maxPerWave = 2.5f});
    EXPECT_THAT(enemiesPerWave(1), ElementsAre(2));
    load(10, 0, 0.f, {.maxPerWave = 2.5f, .cluster = 5});
    EXPECT_THAT(enemiesPerWave(1), ElementsAre(3)) << "a cluster's cap is not rounded down";
}

TEST_F(EndlessRun, APathRestsAfterElevenAndWaitsAtFortyAlive) {
    load(100, 0, 0.f, {});
    wait(5.f);
    EXPECT_EQ(enemyCount(), 12) << "the first spawn met a clear field and did not count";
    for (const auto& enemy : units().getEnemies()) enemy->canMove = false;
    // Only the 12 enemies present were stopped. Those that spawn later can still walk to the HQ,
    // and its death would end the run before the limit is reached.
    units().getHQ()->setMayDie(false);
    wait(50.f);
    EXPECT_EQ(enemyCount(), 40);
    // Forty enemies at a cost of 1 leave 60 of the 100, so the path has paused with money in hand,
    // not run out.
    EXPECT_EQ(mission().endlessPaths().front().currentWaveBudget, 60);
}

TEST_F(EndlessRun, IsRatedByTheWaveReached) {
    load(1, 0, 0.f, {});
    // The HQ is inactive at first, so the blow has to wait until it is in play.
    ASSERT_TRUE(waitUntil([] { return units().getHQ()->object().activeSelf(); }));
    mission().setCurrentWave(9);
    units().getHQ()->dealDamage(1e9f, dmgType::fire, nullptr);
    step();
    // Wave 9 counted from zero is reported as the tenth, which earns a record of 2.
    EXPECT_EQ(map().WaveReached, 10);
    EXPECT_EQ(GE_GameData::getEndlessLevelRecord("arena"), 2);
}
