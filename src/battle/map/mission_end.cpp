/*
 * Decides when a mission is over and settles the result. `checkLoss` and `checkWin` set `wonLevel`
 * and `Rating`, and `endMission` works from those two: it pays the rewards, shows the result,
 * saves the team, stores the stars and reports the pass or the failure. Payment has to come before
 * the stars are stored, because new stars are measured against the old record.
 * `rewardGivenThisLevel` keeps a level from paying twice and is cleared when the next one loads.
 */
#include <algorithm>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/level/level_arrangement.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "battle/winnings.hpp"
#include "data/game_data.hpp"
#include "data/hero_record.hpp"
#include "engine/core/log.hpp"
#include "framework/local_storage.hpp"
#include "heroes/hero.hpp"
#include "heroes/skill.hpp"
#include "hud/gameplay_screen.hpp"
#include "services/achievements.hpp"
#include "units/hq.hpp"

namespace {

constexpr int mostStars = 3;
constexpr int firstLevelWithChallenges = 2;

// Units that are not heroes are left out by the cast. The pointers are borrowed from the unit
// manager, so use them at once and do not store them.
std::vector<GE_BaseHero*> squad() {
    std::vector<GE_BaseHero*> heroes;
    for (const auto& unit : GE_SubSys_UnitManager::instance->getHeroes()) {
        if (auto* hero = dynamic_cast<GE_BaseHero*>(unit.get())) heroes.push_back(hero);
    }
    return heroes;
}

// One entry for each living hero with the skill, so equal ranks can appear more than once; the
// list is empty if nobody has it.
std::vector<int> livingProfessorRanks() {
    std::vector<int> ranks;
    for (const GE_BaseHero* hero : squad()) {
        const auto* skill = hero->datafile->skillRanks.find("fieldProfessor");
        if (skill && !hero->isDead()) ranks.push_back((*skill)->skillRank);
    }
    return ranks;
}

// Bonuses add up and do not multiply: two survivors with 0.25 each give 1.5. A hero who fell in
// this mission brings nothing, even if the record no longer says dead.
float coinFactorOfSurvivors() {
    float factor = 1.f;
    for (const GE_BaseHero* hero : squad()) {
        if (!hero->datafile->IsDead() && !hero->datafile->diedDuringMission) factor += hero->coinMultiplier;
    }
    return factor;
}

/// By its record: a hero's place among the deployed ones shifts with every death and empty slot.
float xpFactorOf(const GE_HeroDataFile& record) {
    for (const GE_BaseHero* hero : squad())
        if (hero->datafile.get() == &record) return 1.f + hero->xpMultiplier;
    // A hero whose record is not found in the squad earns the plain amount.
    return 1.f;
}

int starsForEndlessRun(int levelNum, int waveReached) {
    const auto& levels = GE_GameData::getEndlessLevels();
    if (levelNum < 0 || levelNum >= std::ssize(levels)) return 0;
    const auto& wavesForStars = levels[static_cast<std::size_t>(levelNum)]->wavesForStars;
    // Each threshold reached is worth a star: with thresholds of 10, 20 and 30, wave 25 gives 2.
    return static_cast<int>(std::ranges::count_if(wavesForStars, [&](int waves) { return waveReached >= waves; }));
}

int storedStars(const GE_Main& main) {
    return main.endlessMode ? GE_GameData::getEndlessLevelRecord(main.getCurrentMap())
                            : GE_GameData::getCampaignLevelRecord(main.getCurrentMap());
}

void storeStars(const GE_Main& main, int stars) {
    if (main.endlessMode) {
        GE_GameData::setEndlessLevelRecord(main.getCurrentMap(), stars, false);
    } else {
        GE_GameData::setCampaignLevelRecord(main.getCurrentMap(), stars, false);
    }
}

}  // namespace

void GE_GameMap::checkMissionParameters() {
    // The loss is looked for first: an HQ that falls with the last enemy has still fallen.
    if (_lvl && (checkLoss() || checkWin())) endMission();
}

bool GE_GameMap::checkLoss() {
    GE_DovaVoduHQ* hq = _unitManager->getHQ();
    if (!hq || !hq->isDead()) return false;

    engine::log::info("### End of match: You lost, sad for you");
    targetCameraOnUnit(hq, 1.f);
    const GE_Main& main = *GE_Main::instance;
    wonLevel = false;
    // A lost campaign level earns no stars, while an endless run is rated by the waves it reached.
    // Waves are counted from 0, so a current wave of 9 is passed as 10.
    Rating = main.endlessMode ? starsForEndlessRun(main.getLevelNum(), _missionManager->currentWave() + 1) : 0;
    return true;
}

bool GE_GameMap::checkWin() {
    if (!GE_Main::instance->missionRunning() || !_unitManager->getEnemies().empty()) return false;
    if (!_missionManager->hasSpawnedAllEnemies()) {
        // The field is empty but more enemies are due, so this is no win yet; once the current
        // wave is wiped out, the pause after it is skipped.
        if (_missionManager->currentWaveEnemiesKilled()) _missionManager->skipWaveLeadout();
        return false;
    }

    engine::log::info("### End of match: It appears that you won");
    QVLocalStorage::setInt(messagesSeenKey(GE_Main::instance->getLevelNum()), 1);
    const GE_DovaVoduHQ* hq = _unitManager->getHQ();
    wonLevel = true;
    // A win without an HQ to measure still earns one star.
    Rating = hq ? starsForHQHealth(hq->getHealthP()) : 1;
    return true;
}

void GE_GameMap::endMission() {
    GE_Main& main = *GE_Main::instance;
    main.ffTimeScaleMultiplier = 1.f;
    engine::log::info("### End of match: collecting reward data");
    // The flag is set and its old value tested in one step, so a second call pays nothing. The
    // stored stars are read here, before `storeStars` below writes the new ones.
    if (!std::exchange(rewardGivenThisLevel, true)) payRewards(storedStars(main));

    engine::log::info("### End of match: collecting hero data");
    UI_Screen_Gameplay::instance->setEndMatch(wonLevel, Rating);
    for (GE_BaseHero* hero : squad()) {
        // Keeps the survivors alive after the match has been decided.
        if (!hero->isDead()) hero->setMayDie(false);
    }
    // Ends a running slow motion, and with it the hero's panel, which `runSoldierDown` would have
    // opened at the end of the count.
    _soldierDownSeq = 0.f;
    main.engineTimeScaleMultiplier = 1.f;
    GE_GameData::dataSave_heroTeam();
    storeStars(main, Rating);

    if (!wonLevel) return main.missionFail();
    main.missionPass();
    reportAchievements();
}

// The heroes' coin bonus is paid but, deliberately, not shown.
void GE_GameMap::payRewards(int previousStars) {
    // Just the gain over the record counts as new: 3 stars after 2 give 1, and 1 star after 2
    // gives 0, not -1. This call also fills in `CoinsToGive`, `GemsToGive` and `XpToGive`, which
    // the payments below read.
    CalculateWinnings(wonLevel, std::clamp(Rating - previousStars, 0, mostStars), Rating);
    // The fraction is cut off: a factor of 1.5 on 101 coins pays 151, while `CoinsToGive` stays at
    // 101.
    GE_GameData::giveHeroCoins(engine::truncToInt(coinFactorOfSurvivors() * static_cast<float>(CoinsToGive)));
    GE_GameData::giveGems(GemsToGive);
    payExperience();
}

// Paid with the coins and stars, so that a game that ends while the panels are up loses none of it.
void GE_GameMap::payExperience() {
    ExperiencePaid.clear();
    for (int row = 0; row < GE_GameData::squadSize; ++row) {
        // Slots are numbered from 1 and rows from 0; a negative index means that the slot is
        // empty.
        const int teamIndex = GE_GameData::getActiveHeroSlot(row + 1);
        const auto record = teamIndex < 0 ? nullptr : GE_GameData::getHeroByTeamIndex(teamIndex);
        // Heroes who were dead before the mission are passed over. One who fell during it is still
        // listed with an amount, but a record that is marked dead is given no experience.
        if (!record || (record->IsDead() && !record->diedDuringMission)) continue;
        const int amount = engine::truncToInt(xpFactorOf(*record) * static_cast<float>(XpToGive));
        if (!record->IsDead()) record->giveXP(amount);
        ExperiencePaid.push_back({record, amount, row});
    }
}

void GE_GameMap::CalculateWinnings(bool won, int ratingDifference, int inRating) {
    const GE_Main& main = *GE_Main::instance;
    GE_SubSys_MissionManager& mission = *_missionManager;
    WaveReached = mission.currentWave() + 1;
    BuildMoneyRemaining = _buildMoney;

    Winnings winnings;
    if (main.endlessMode) {
        winnings = endlessWinnings(main.getLevelNum(), mission.currentWave());
    } else {
        // The counter can stand past the last wave, and is cut back in the mission manager itself:
        // 11 of 10 becomes 10. `WaveReached` was taken before that.
        mission.setCurrentWave(std::min(mission.currentWave(), mission.totalWaves()));
        winnings = campaignWinnings({.level = main.getLevelNum(),
                                     .won = won,
                                     .stars = inRating,
                                     .newStars = ratingDifference,
                                     .wavesCompleted = mission.currentWave(),
                                     .totalWaves = mission.totalWaves(),
                                     .professorRanks = livingProfessorRanks()});
    }
    XpToGive = winnings.xp;
    CoinsToGive = winnings.coins;
    GemsToGive = winnings.gems;
}

void GE_GameMap::reportAchievements() {
    const int levelNum = GE_Main::instance->getLevelNum();
    AchievementManager::AchievementLevelComplete(levelNum);
    // Levels numbered 0 and 1 report nothing beyond their completion.
    if (levelNum < firstLevelWithChallenges) return;

    if (const GE_DovaVoduHQ* hq = _unitManager->getHQ()) AchievementManager::AchievementHQHealth(hq->getHealthP());
    AchievementManager::AchievementTowerAchievements(!_achievement_TowerBuilt, _achievement_OnlyRockets,
                                                     _achievement_NoUpgrades);
    AchievementManager::AchievementSafetyFirst(_unitManager->getTowers());
}
