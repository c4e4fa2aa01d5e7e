/*
 * Turns hero weapons and armour into comma-separated text and back, and maps hero classes to the
 * item classes they use. Weapons and armour share one writer and one reader, which must agree on
 * the field order: prefab name, id, class number, owner.
 */
#include "data/hero_items.hpp"

#include "data/stored_enum.hpp"
#include "engine/core/log.hpp"

namespace {

std::string itemText(const GE_HeroItem& item, auto itemClass) {
    // The comma is the only separator and is not escaped, so no name or owner may contain one.
    return fmt::format("{},{},{},{}", item.prefabName, item.uniqueID, static_cast<int>(itemClass), item.owner);
}

template <class Class>
bool readItem(std::string_view text, GE_HeroItem& item, std::string& loadedName, Class& itemClass) {
    const std::vector<std::string> fields = engine::split(text, ',');
    // Fields missing at the end keep what the item already holds: "wpn_pistol_flux,12" sets name
    // and id and leaves class and owner alone. A field that is present but does not parse rejects
    // the item.
    const std::optional<int> id = fields.size() > 1 ? engine::parseInt(fields[1]) : item.uniqueID;
    const std::optional<Class> storedClass = fields.size() > 2 ? parseStoredEnum<Class>(fields[2]) : itemClass;
    // The largest id is refused because the next item needs a larger one.
    if (fields.empty() || fields[0].empty() || !id || *id == std::numeric_limits<int>::max() || !storedClass) {
        engine::log::error("deserializeData() > dropping a malformed item: {}", text);
        return false;
    }
    // Assignment starts only after every check has passed, so a rejected text leaves the item
    // unchanged.
    loadedName = item.prefabName = fields[0];
    item.uniqueID = *id;
    itemClass = *storedClass;
    if (fields.size() > 3) item.owner = fields[3];
    return true;
}

}  // namespace

void GE_HeroItem::addBonusEffect(int effectID, int effectStrength) {
    // The two lists run in parallel: the strength at an index belongs to the effect at the same
    // index, so they must grow together.
    bonusEffects.push_back(effectID);
    bonusEffectStrengths.push_back(effectStrength);
}

std::string GE_HeroWeapon::serialize() const {
    return itemText(*this, weaponClass);
}

bool GE_HeroWeapon::deserializeData(std::string_view inData) {
    return readItem(inData, *this, weaponName, weaponClass);
}

std::string GE_HeroArmour::serialize() const {
    return itemText(*this, armourClass);
}

bool GE_HeroArmour::deserializeData(std::string_view inData) {
    return readItem(inData, *this, armourName, armourClass);
}

std::optional<ENUM_weaponClass> weaponClassOf(ENUM_HeroClass heroClass) {
    switch (heroClass) {
    case ENUM_HeroClass::engineer: return ENUM_weaponClass::machineGun;
    case ENUM_HeroClass::assault: return ENUM_weaponClass::heavy;
    case ENUM_HeroClass::recon: return ENUM_weaponClass::sniper;
    case ENUM_HeroClass::rocketeer: return ENUM_weaponClass::rocketLauncher;
    case ENUM_HeroClass::bombardier: return ENUM_weaponClass::mortar;
    // Saboteur and scientist share the pistol, and so one weapon list.
    case ENUM_HeroClass::saboteur:
    case ENUM_HeroClass::scientist: return ENUM_weaponClass::pistol;
    // Classes without a weapon give no value, which GetWeaponList() turns into an empty list.
    default: return std::nullopt;
    }
}

std::optional<ENUM_armourClass> armourClassOf(ENUM_HeroClass heroClass) {
    // Matched by name, so an armour class must be spelt like its hero class; without a match there
    // is no value.
    return engine::parseEnum<ENUM_armourClass>(heroClassName(heroClass));
}
