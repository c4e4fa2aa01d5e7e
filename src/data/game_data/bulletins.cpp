/*
 * Picks the text shown between levels and the other random lines from lists loaded out of text
 * resources. loadBulletins must succeed first, since each pick takes an entry modulo the length of
 * its list. Losses, notices and slogans are chosen by stored seeds, so the choice stays the same
 * until GenerateNewBulletinSeeds draws again. The level texts come from the level tables, with the
 * result of the last level deciding which table is read.
 */
#include "battle/game_controller.hpp"
#include "data/game_data.hpp"
#include "data/game_data/text_resources.hpp"
#include "engine/core/random.hpp"

namespace {

using Texts = std::vector<std::string>;

constexpr int seedLimit = 1337;
constexpr const char* defaultBulletin =
    "The trans-dimensional pre-emptive defense war efforts continue as we defend ourselves deeper into enemy "
    "territory!";

Texts _bulletinLosses, _bulletinExtra, _bulletinPropaganda, _heroDieMesage, _freeReviveMessage;

bool load(Texts& texts, std::string_view path) {
    texts = text_resources::lines(path);
    return !texts.empty();
}

/// Counts round the list as often as it takes.
template <class Entry>
const Entry& entryAt(const std::vector<Entry>& list, int index) {
    // The size is the divisor, so the list must not be empty. With five entries, index 7 gives 2,
    // and index -1 gives (-1 + 5) % 5 = 4, the last entry.
    const int size = static_cast<int>(list.size());
    return list[(index % size + size) % size];
}

std::string bulletinFor(int campaignLevel, int endlessLevel) {
    if (GE_GameData::lastLevelLost && GE_GameData::lastLevelEndless)
        return entryAt(GE_GameData::getEndlessLevels(), endlessLevel)->bulletinMessage;
    // Reached for campaign losses alone, as endless ones have returned above.
    if (GE_GameData::lastLevelLost) return GE_GameData::GetRandomBulletinLoss();
    return campaignLevel == -1 ? defaultBulletin
                               : entryAt(GE_GameData::getCampaignLevels(), campaignLevel)->bulletinMessage;
}

}  // namespace

bool GE_GameData::loadBulletins() {
    GenerateNewBulletinSeeds();
    // The chain stops at the first empty list, leaving the later ones unloaded.
    return load(_bulletinLosses, "text/bulletins/losses") && load(_bulletinExtra, "text/bulletins/notices") &&
           load(_bulletinPropaganda, "text/bulletins/slogans") && load(_heroDieMesage, "text/bulletins/obituaries") &&
           load(_freeReviveMessage, "text/bulletins/free_revives");
}

void GE_GameData::GenerateNewBulletinSeeds() {
    for (int* seed : {&bulletinLossesSeed, &bulletinExtraSeed, &bulletinPropagandaSeed})
        *seed = engine::random().range(1, seedLimit);
}

std::string GE_GameData::GetRandomBulletinLoss() {
    return entryAt(_bulletinLosses, bulletinLossesSeed);
}

std::string GE_GameData::GetRandomBulletinExtra() {
    return entryAt(_bulletinExtra, bulletinExtraSeed);
}

std::string GE_GameData::GetRandomBulletinPropaganda() {
    return text_resources::withCompanyName("{company} - ") + entryAt(_bulletinPropaganda, bulletinPropagandaSeed);
}

std::string GE_GameData::GetRandomFreeReviveMessage() {
    // Shares the slogan seed, so both change together.
    return entryAt(_freeReviveMessage, bulletinPropagandaSeed);
}

std::string GE_GameData::GetRandomHeroDiedMessage() {
    // Draws afresh on each call. If the draw equals the size, entryAt wraps it to the first entry.
    return entryAt(_heroDieMesage, engine::random().range(0, static_cast<int>(_heroDieMesage.size())));
}

std::string GE_GameData::getBulletinCopy() {
    return bulletinFor(GetLastLevelCompleted(), GE_Main::instance ? GE_Main::instance->getLevelNum() : 0);
}

std::string GE_GameData::getDebugBulletinCopy(int cheatIncrement) {
    const int level = GetLastLevelCompleted() + cheatIncrement;
    return bulletinFor(level, level);
}
