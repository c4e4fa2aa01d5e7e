#include <map>
#include <variant>

#include "data/game_data.hpp"
#include "data/game_data/text_resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/math/scalar.hpp"

namespace {

using Value = std::variant<float, std::string>;
using Tower = std::map<std::string, Value, std::less<>>;

std::map<std::string, Tower, std::less<>> _gameData;

constexpr std::array textAttributes{"icon",           "buildName",      "description",   "dmgType",
                                    "transformLinkA", "transformLinkB", "transformLinkC"};
constexpr std::array numberAttributes{
    "techLevel", "conversionCost", "maxLevel",   "cost",          "costInc", "health",  "healthInc",
    "aimSpeed",  "aimSpeedInc",    "resP",       "resPInc",       "resE",    "resEInc", "resF",
    "resFInc",   "resC",           "resCInc",    "dmg",           "dmgInc",  "RPS",     "RPSInc",
    "magSize",   "magSizeInc",     "reloadTime", "reloadTimeInc", "range",   "rangeInc"};

struct BuildableTower {
    towerArchType type;
    const char* icon;
    const char* displayName;
};

constexpr BuildableTower buildableTowers[] = {
    {towerArchType::gatling, "gTowerBtnGatlingLVL1", "Gatling Tower"},
    {towerArchType::blamwitzer, "gTowerBtnBlamwitzerLVL1", "Blamwitzer"},
    {towerArchType::velocadrone, "gTowerBtnVelocadroneLVL1", "Velocadrone"},
    {towerArchType::pulseCannon, "gTowerBtnCannonLVL1", "Pulse Cannon"},
    {towerArchType::omnicannon, "gTowerBtnOmnicannonLVL1", "Omnicannon"},
    {towerArchType::disruptorchet, "gTowerBtnDisruptorchetLVL1", "Deathbeamer"},
    {towerArchType::rocket, "gTowerBtnRocketLVL1", "Rocket Tower"},
    {towerArchType::needler, "gTowerBtnNeedlerLVL1", "Needler"},
    {towerArchType::AABattery, "gTowerBtnAABatteryLVL1", "Anti Air Battery"},
    {towerArchType::shock, "gTowerBtnShockLVL1", "Shock Tower"},
    {towerArchType::healthGun, "gTowerBtnHealthGunLVL1", "Healthenator"},
    {towerArchType::shieldEmitter, "gTowerBtnShieldEmitterLVL1", "Shield Emitter"},
};

BuildableTower buildable(towerArchType type) {
    const auto* found = std::ranges::find(buildableTowers, type, &BuildableTower::type);
    return found != std::end(buildableTowers) ? *found : BuildableTower{type, "", ""};
}

pugi::xml_attribute expectAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) engine::log::error("gamedata xml is missing {} for {}", name, element.attribute("type").value());
    return attribute;
}

/// A missing attribute is only reported; one that is no number makes the whole table unusable.
bool readTower(pugi::xml_node element, Tower& tower) {
    for (const char* name : textAttributes)
        if (const pugi::xml_attribute attribute = expectAttribute(element, name)) tower[name] = attribute.value();
    for (const char* name : numberAttributes) {
        const pugi::xml_attribute attribute = expectAttribute(element, name);
        if (!attribute) continue;
        const std::optional<float> number = engine::parseFloat(attribute.value());
        if (!number) {
            engine::log::error("gamedata xml has a bad {} for {}", name, element.attribute("type").value());
            return false;
        }
        tower[name] = *number;
    }
    return true;
}

const Value* findValue(std::string_view caller, std::string_view towerName, std::string_view key) {
    const auto tower = _gameData.find(towerName);
    if (tower == _gameData.end()) {
        engine::log::info("GE_GameData > {}() tower not found ({}) inKey: {}", caller, towerName, key);
        return nullptr;
    }
    const auto value = tower->second.find(key);
    if (value != tower->second.end()) return &value->second;
    engine::log::info("GE_GameData > {}() key not found ({})", caller, key);
    return nullptr;
}

}  // namespace

bool GE_GameData::loadTowerTable() {
    _gameData.clear();
    pugi::xml_document document;
    if (!text_resources::readXml(document, "data/gamedata")) return false;
    for (const pugi::xpath_node& element : document.select_nodes("//tower")) {
        const std::string type = element.node().attribute("type").value();
        if (type.empty() || _gameData.contains(type)) {
            engine::log::error("gamedata xml has a tower without a type of its own: {}", type);
            return false;
        }
        if (!readTower(element.node(), _gameData[type])) return false;
    }
    for (const BuildableTower& tower : buildableTowers)
        if (!_gameData.contains(getTowerInternalName(tower.type))) {
            engine::log::error("gamedata xml has no tower of the type {}", getTowerInternalName(tower.type));
            return false;
        }
    return true;
}

float GE_GameData::getFloatValForTower(std::string_view towerName, std::string_view inKey) {
    const Value* value = findValue("getFloatValForTower", towerName, inKey);
    if (const float* number = std::get_if<float>(value)) return *number;
    if (value) engine::log::error("GE_GameData > getFloatValForTower() not a number ({})", inKey);
    return 0.f;
}

std::string GE_GameData::getStringValForTower(std::string_view towerName, std::string_view inKey) {
    const Value* value = findValue("getStringValForTower", towerName, inKey);
    if (const float* number = std::get_if<float>(value)) return engine::toText(*number);
    return value ? std::get<std::string>(*value) : std::string();
}

towerArchType GE_GameData::GetTowerAtTechLevel(int inTechLevel) {
    for (const BuildableTower& tower : buildableTowers)
        if (engine::truncToInt(getFloatValForTower(getTowerInternalName(tower.type), "techLevel")) + 1 == inTechLevel)
            return tower.type;
    return towerArchType::NONE;
}

std::string GE_GameData::getTowerInternalName(towerArchType inType) {
    return std::string(engine::enumName(inType));
}

towerArchType GE_GameData::getTowerType(std::string_view towerInternalName) {
    const std::optional<towerArchType> type = engine::parseEnum<towerArchType>(towerInternalName);
    if (!type) engine::log::error("getTowerType > no tower type is named: {}", towerInternalName);
    return type.value_or(towerArchType::NONE);
}

std::string GE_GameData::getTowerIconName(towerArchType inType) {
    return buildable(inType).icon;
}

std::string GE_GameData::getTowerDisplayName(towerArchType inType) {
    return buildable(inType).displayName;
}
