/*
 * Reads and writes the values kept under global storage keys: play days, achievements, discovered
 * enemies, the gore level and the install date. Helper functions build the keys, so that each
 * getter and setter pair agrees on them. The input mode differs in that it is mirrored between a
 * member and a setting. Most getters go to storage on each call and keep no copy.
 */
#include "data/game_data.hpp"
#include "data/settings.hpp"
#include "engine/core/log.hpp"
#include "framework/local_storage.hpp"
#include "units/unit.hpp"

namespace {

constexpr std::string_view installDateKey = "braxo_install_date";
constexpr calendar::Parts assumedInstallDate{.year = 2014, .month = 6, .day = 23};
constexpr int fullGore = 3;

// Changing the form of this or the next two keys would cut players off from values already stored.
std::string daysPlayedKey(std::string_view id) {
    return fmt::format("days_played_{}", id);
}
std::string achievementKey(std::string_view id) {
    return fmt::format("Achievements_{}", id);
}
std::string discoveryKey(const GE_BaseUnit& enemy) {
    return "enemy_found_" + enemy.UnitName();
}

}  // namespace

int GE_GameData::getDaysPlayed(std::string_view ID) {
    // -1 marks an id with no stored value, which keeps it apart from a stored 0.
    return QVLocalStorage::getGlobalInt(daysPlayedKey(ID), -1);
}
void GE_GameData::setDaysPlayed(std::string_view ID, int value) {
    QVLocalStorage::setGlobalInt(daysPlayedKey(ID), value);
}

int GE_GameData::getAchievementData(std::string_view achievementID) {
    return QVLocalStorage::getGlobalInt(achievementKey(achievementID));
}
void GE_GameData::setAchievementData(std::string_view achievementID, int inValue) {
    QVLocalStorage::setGlobalInt(achievementKey(achievementID), inValue);
}

bool GE_GameData::getAskedToReview() {
    return QVLocalStorage::getGlobalInt("Reviewed") == 1;
}
void GE_GameData::setAskedToReview(bool inValue) {
    QVLocalStorage::setGlobalInt("Reviewed", inValue ? 1 : 0);
}

int GE_GameData::getGibAmount() {
    return QVLocalStorage::getGlobalInt("gibs_amount", fullGore);
}
void GE_GameData::setGibAmount(int inAmount) {
    QVLocalStorage::setGlobalInt("gibs_amount", inAmount);
}

bool GE_GameData::getEnemyDiscovered(const GE_BaseUnit& enemy) {
    return QVLocalStorage::getGlobalInt(discoveryKey(enemy)) == 1;
}
void GE_GameData::setEnemyDiscovered(const GE_BaseUnit& enemy) {
    // Reading first avoids writing again for an enemy already known.
    if (!getEnemyDiscovered(enemy)) QVLocalStorage::setGlobalInt(discoveryKey(enemy), 1);
}

void GE_GameData::setInputMode(ENUM_INPUTMODE mode) {
    inputMode = mode;
    // The setting holds a single flag, so every mode other than RTS is stored as false and comes
    // back as leftClick.
    GE_Settings::RightClick = mode == ENUM_INPUTMODE::RTS;
}
// Returns nothing: it sets inputMode from the setting, the reverse of setInputMode.
void GE_GameData::getInputMode() {
    inputMode = GE_Settings::RightClick ? ENUM_INPUTMODE::RTS : ENUM_INPUTMODE::leftClick;
}

engine::DateTime GE_GameData::game_install_date() {
    const std::string stored = QVLocalStorage::getGlobalString(installDateKey);
    // Parsing fails for an empty text as well as for a malformed one. An empty text is replaced
    // silently, a malformed one is logged first.
    if (const std::optional<engine::DateTime> date = calendar::parseDate(stored, '_')) return *date;
    if (!stored.empty()) engine::log::error("game_install_date > replacing the malformed date: {}", stored);
    const engine::DateTime assumed = *calendar::momentOf(assumedInstallDate);
    // Stored at once, so later calls read the same date back instead of assuming it again.
    setGame_install_date(assumed);
    return assumed;
}

void GE_GameData::setGame_install_date(engine::DateTime date) {
    // The separator must match the one that game_install_date parses with.
    QVLocalStorage::setGlobalString(installDateKey, calendar::formatDate(date, '_'));
}
