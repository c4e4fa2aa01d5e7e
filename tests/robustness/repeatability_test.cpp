/*
 * Lets a bot play battles and checks that they repeat, that display settings do not affect them,
 * that they can be won at other frame rates and speeds, and that a long run does not gather
 * objects. The fixture's playFor drives the bot for a set time, and sceneDigest or the battle
 * digest turns the outcome into text to compare. Runs that are compared each start from an empty
 * store and a restarted game, so nothing carries over from one to the next.
 */
#include <fmt/format.h>
#include <malloc.h>

#include "battle/fx_manager.hpp"
#include "battle/game_controller.hpp"
#include "battle/unit_manager.hpp"
#include "engine/scene/scene.hpp"
#include "data/settings.hpp"
#include "engine/core/random.hpp"
#include "engine/store/store.hpp"
#include "playtest/bot/autoplay.hpp"
#include "playtest/recording.hpp"
#include "support/game_test.hpp"
#include "support/rounds.hpp"
#include "units/hq.hpp"

namespace {

using playtest::BattleReport;

struct Repeatability : GameTest {
    // Each call makes a new driver but goes on with the battle as it stands, so several calls in a
    // row play one long battle in stretches.
    BattleReport playFor(float seconds, float frameSeconds = 1.f / 60.f) {
        playtest::Driver driver(*host);
        driver.frameSeconds = frameSeconds;
        return playtest::autoplay(driver, playtest::Strategy::named("fair"), seconds);
    }

    /// Every object's name and place, to the last bit.
    static std::string sceneDigest() {
        std::string digest;
        for (SceneObject* root : engine::scene().roots())
            root->forEachInTree([&](const SceneObject& object) {
                // Hexadecimal floats show the exact value, where rounded decimals could hide a
                // small drift.
                digest += fmt::format("{} {:a} {:a} {:a}\n", object.name(), object.position().x, object.position().y,
                                      object.position().z);
            });
        return digest;
    }
};

TEST_F(Repeatability, OneSeedGivesOneGame) {
    const auto playAfresh = [this](std::uint64_t seed) {
        // The seed must be set before the restart, and the store emptied, or progress saved by the
        // last run would change this one.
        config.seed = seed;
        engine::store().clear();
        restart();
        boot();
        startMission(9);
        playFor(90.f);
        return sceneDigest();
    };
    const std::string first = playAfresh(7);
    // Compared as a truth value so that a failure does not print two whole scenes.
    EXPECT_TRUE(playAfresh(7) == first);
    // Shows that the seed matters and that the digest is fine enough to tell two games apart.
    EXPECT_FALSE(playAfresh(8) == first);
}

// Gore, casings, trails and lights come and go with the player's settings; the battle must not.
TEST_F(Repeatability, TheSettingsOfTheShowLeaveTheBattleAlone) {
    const auto playWith = [this](bool finest) {
        engine::store().clear();
        restart();
        boot();
        GE_Main::currentPerformanceSetting =
            finest ? GE_Main::performanceSetting::extreme : GE_Main::performanceSetting::low;
        GE_Settings::LightingQuality = static_cast<int>(GE_Main::currentPerformanceSetting);
        GE_Main::SetGibsAmount(static_cast<int>(finest ? GE_Main::gibsSetting::high : GE_Main::gibsSetting::off));
        GE_Main::instance->SetHighQualityMode(finest);
        GE_SubSys_FXManager::useSelfSourcedGibs = finest;
        // Seeded after the settings and just before the mission, so that chance used up while
        // starting or changing settings cannot shift the battle.
        engine::seedChance(5);
        startMission(9);
        std::vector<std::string> digests;
        // Six stretches of 15 s, with a digest after each, show roughly when two runs part and not
        // only that they did.
        for (int stretch = 0; stretch < 6; ++stretch) {
            playFor(15.f);
            digests.push_back(playtest::battleDigest());
        }
        return digests;
    };
    EXPECT_EQ(playWith(true), playWith(false));
}

TEST_F(Repeatability, AMissionIsWonAtTwentyFramesASecond) {
    startMission(3);
    // Steps of 0.05 s, three times the usual 1/60 s.
    EXPECT_EQ(playFor(playtest::longestBattle, 1.f / 20.f).result, BattleReport::Result::won);
}

TEST_F(Repeatability, AMissionIsWonInFastForward) {
    startMission(2);
    playtest::Driver driver(*host);
    // As if a third hand held the button down.
    driver.afterFrame = [] {
        // Set again after every frame, and back to 1 as soon as no mission is running.
        GE_Main::instance->ffTimeScaleMultiplier = GE_Main::instance->missionRunning() ? 4.f : 1.f;
    };
    EXPECT_EQ(playtest::autoplay(driver, playtest::Strategy::named("fair")).result, BattleReport::Result::won);
}

TEST_F(Repeatability, AnEndlessRunDoesNotPileThingsUp) {
    constexpr float minute = 60.f;
    startMission(4, true);
    // The first minute fills the battlefield, so the count taken after it is a fair base for the
    // limit of twice as many.
    playFor(minute);
    // Keeps the HQ from falling, since a lost battle would end the run and fail the check for an
    // unfinished one.
    GE_SubSys_UnitManager::instance->getHQ()->setUnitHealth(std::numeric_limits<int>::max());
    const int atFirst = engine::scene().objectCount();
    for (int stretch = 1; stretch <= stressRounds(1); ++stretch) {
        ASSERT_EQ(playFor(6.f * minute).result, BattleReport::Result::unfinished);
        fmt::print("minute {}: {} objects, {} KiB\n", 1 + 6 * stretch, engine::scene().objectCount(),
                   mallinfo2().uordblks / 1024);
        EXPECT_LT(engine::scene().objectCount(), 2 * atFirst);
    }
}

}  // namespace
