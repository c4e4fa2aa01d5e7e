/*
 * Loads the tower table from XML into typed rows and answers lookups by tower name, attribute name
 * or tower type. TowerRow::describe() declares the attributes once, and parsing, completeness
 * checks and lookups by key all use that list. loadTowerTable() fills a map that owns the rows and
 * a vector of pointers into it, then checks that every buildable type has a row. Lookups by key
 * report an unknown tower or key and return zero or an empty string, while getTowerRow() returns
 * null without a report.
 */
#include <map>

#include "data/game_data.hpp"
#include "data/game_data/text_resources.hpp"
#include "data/tower_row.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/math/scalar.hpp"
#include "engine/resources/xml_file.hpp"

// Binds each XML attribute to its member, with the check its value must pass and a note on its
// meaning. The order matters only in that a field's position here is also its index in
// Entry::given. A new column needs a line here, or readTower() reports it as unknown.
void TowerRow::describe(engine::RecordFields<TowerRow>& fields) {
    using engine::about, engine::atLeast, engine::positive;
    fields.required("icon", &TowerRow::icon, about("sprite of the tower's icon, shown for transform choices"));
    fields.required("frame", &TowerRow::frame, about("sprite of the card behind its button in the build menu"));
    fields.required("techLevel", &TowerRow::techLevel, atLeast(0.f, "offered from the campaign level of this index"));
    fields.required("conversionCost", &TowerRow::conversionCost, atLeast(0.f, "price of transforming into this"));
    fields.required("maxLevel", &TowerRow::maxLevel, positive("highest upgrade level"));
    fields.required("cost", &TowerRow::cost, atLeast(0.f, "base price"));
    fields.required("costInc", &TowerRow::costInc, atLeast(0.f, "price increment per level"));
    fields.required("buildName", &TowerRow::buildName, about("name shown for the tower"));
    fields.required("description", &TowerRow::description, about("description shown for the tower"));
    fields.required("health", &TowerRow::health, positive("base health"));
    fields.required("healthInc", &TowerRow::healthInc, atLeast(0.f, "health increment per level"));
    fields.required("aimSpeed", &TowerRow::aimSpeed, atLeast(0.f, "turning speed of the turret"));
    fields.required("aimSpeedInc", &TowerRow::aimSpeedInc, about("increment per level"));
    fields.required("resP", &TowerRow::resP, about("physical resistance"));
    fields.required("resPInc", &TowerRow::resPInc, about("increment per level"));
    fields.required("resE", &TowerRow::resE, about("energy resistance"));
    fields.required("resEInc", &TowerRow::resEInc, about("increment per level"));
    fields.required("resF", &TowerRow::resF, about("fire resistance"));
    fields.required("resFInc", &TowerRow::resFInc, about("increment per level"));
    fields.required("resC", &TowerRow::resC, about("fourth resistance"));
    fields.required("resCInc", &TowerRow::resCInc, about("increment per level"));
    fields.required("dmgType", &TowerRow::dmgType, about("damage letter: P physical, E energy, F fire"));
    fields.required("dmg", &TowerRow::dmg, atLeast(0.f, "base damage"));
    fields.required("dmgInc", &TowerRow::dmgInc, about("increment per level"));
    fields.required("RPS", &TowerRow::RPS, atLeast(0.f, "rounds per second"));
    fields.required("RPSInc", &TowerRow::RPSInc, about("increment per level"));
    fields.required("magSize", &TowerRow::magSize, atLeast(0.f, "magazine size"));
    fields.required("magSizeInc", &TowerRow::magSizeInc, about("increment per level"));
    fields.required("reloadTime", &TowerRow::reloadTime, atLeast(0.f, "reload time in seconds"));
    fields.required("reloadTimeInc", &TowerRow::reloadTimeInc, about("increment per level"));
    fields.required("range", &TowerRow::range, atLeast(0.f, "weapon range"));
    fields.required("rangeInc", &TowerRow::rangeInc, about("increment per level"));
    fields.required("transformLinkA", &TowerRow::transformLinkA, about("the base tower, or empty"));
    fields.required("transformLinkB", &TowerRow::transformLinkB, about("first specialisation, or empty"));
    fields.required("transformLinkC", &TowerRow::transformLinkC, about("second specialisation, or empty"));
    // From here on the attributes may be left out; the member's default then stands and the field
    // still counts as given.
    fields.optional("baseTower", &TowerRow::baseTower, about("offered on an empty build point"));
    fields.optional("hitsAir", &TowerRow::hitsAir, about("shoots at flying enemies too"));
    fields.optional("homing", &TowerRow::homing, about("fires homing rounds, so aims loosely"));
    fields.optional("firesAtAnyAngle", &TowerRow::firesAtAnyAngle, about("fires without facing the target"));
    fields.optional("distributesRounds", &TowerRow::distributesRounds, about("spreads its rounds over targets"));
    fields.optional("hitBoxLift", &TowerRow::hitBoxLift, atLeast(0.f, "how far the hit box rises"));
}

const std::vector<engine::RecordField<TowerRow>>& TowerRow::fields() {
    // Built once, on the first call. Callers keep pointers to its elements, as findField() does,
    // so the list must not change afterwards.
    static const std::vector<engine::RecordField<TowerRow>> declared = [] {
        std::vector<engine::RecordField<TowerRow>> list;
        engine::RecordFields<TowerRow> fields(list);
        describe(fields);
        return list;
    }();
    return declared;
}

::dmgType TowerRow::damageType() const {
    switch (dmgType) {
    case TowerDamage::P: return ::dmgType::physical;
    case TowerDamage::E: return ::dmgType::energy;
    case TowerDamage::F: return ::dmgType::fire;
    }
    // Reached only if the stored value matches none of the cases above.
    return ::dmgType::physical;
}

towerArchType TowerRow::archType() const {
    // Parsed from the type's text on each call. A name that is no enumerator gives NONE, which
    // readTower() then reports.
    return engine::parseEnum<towerArchType>(type).value_or(towerArchType::NONE);
}

namespace {

/// A row and which of its fields the table gave; an absent one is reported and reads as not found.
struct Entry {
    TowerRow row;
    // Runs parallel to TowerRow::fields(): given[i] belongs to fields()[i].
    std::vector<bool> given;
};

// Map entries stay where they are when others are added, which keeps the pointers in _rows valid
// during loading. The transparent comparison lets a string_view be looked up without building a
// string.
std::map<std::string, Entry, std::less<>> _gameData;

constexpr std::string_view tablePath = "data/gamedata";

/// The rows in the table's order.
std::vector<const TowerRow*> _rows;

// Compares enumerator order, so all buildable types must stand together from gatling to
// shieldEmitter, with nothing else between them.
constexpr bool isBuildable(towerArchType type) {
    return type >= towerArchType::gatling && type <= towerArchType::shieldEmitter;
}

constexpr auto buildableTypes = [] {
    std::array<towerArchType, 12> types{};
    for (std::size_t i = 0; i < types.size(); ++i)
        types[i] = static_cast<towerArchType>(static_cast<int>(towerArchType::gatling) + static_cast<int>(i));
    // Entry 0 is gatling and each entry is the next enumerator, so entry 11 is the twelfth type.
    return types;
}();
// Stops the build if a type is added to or removed from the range without changing the array's
// size, which would otherwise leave a tower out or take in a foreign enumerator.
static_assert(buildableTypes.back() == towerArchType::shieldEmitter);

/// An absent or unknown attribute is reported and loading goes on; a value that does not parse makes the whole
/// table unusable.
bool readTower(const engine::XmlFile& file, pugi::xml_node element, std::string_view type, Entry& entry) {
    const auto& fields = TowerRow::fields();
    // This pass looks only for names that no field declares, such as a misspelt one. "type" is
    // exempt because it is the row's key and not a declared field.
    for (const pugi::xml_attribute attribute : element.attributes())
        if (std::string_view(attribute.name()) != "type" &&
            std::ranges::find(fields, std::string_view(attribute.name()), &engine::RecordField<TowerRow>::name) ==
                fields.end())
            file.complainAbout(element, attribute, engine::FieldError("unknown attribute"));
    entry.row.type = type;
    // Needs row.type from the line above, since archType() parses it. An unknown type is reported,
    // but its row is still read and kept.
    if (!isBuildable(entry.row.archType())) file.complain(element, fmt::format("towerArchType has no tower {}", type));
    entry.given.assign(fields.size(), false);
    bool usable = true;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The name is copied into a std::string because pugixml expects a null-terminated one.
        const pugi::xml_attribute attribute = element.attribute(std::string(fields[i].name).c_str());
        // A missing required attribute leaves given[i] false, so lookups by key treat it as not
        // found. The row itself keeps the member's default, and code reading the row directly sees
        // that.
        if (!attribute) {
            if (fields[i].required)
                file.complain(element, fmt::format("gamedata xml is missing {} for {}", fields[i].name, type));
            else
                entry.given[i] = true;  // Its default stands.
            continue;
        }
        // Caught for each attribute separately, so one run reports every bad value in the table
        // instead of stopping at the first.
        try {
            fields[i].parse(attribute.value(), entry.row);
            entry.given[i] = true;
        } catch (const engine::FieldError& error) {
            file.complainAbout(element, attribute, error);
            usable = false;
        }
    }
    return usable;
}

/// The declared field of that key, if the tower has it, with `row` set to the tower's row.
const engine::RecordField<TowerRow>* findField(std::string_view caller, std::string_view towerName,
                                               std::string_view key, const TowerRow*& row) {
    // Sets `row` only on success, so callers test the returned field before using it.
    const auto tower = _gameData.find(towerName);
    if (tower == _gameData.end()) {
        engine::log::error("GE_GameData > {}() tower not found ({}) inKey: {}", caller, towerName, key);
        return nullptr;
    }
    const auto& fields = TowerRow::fields();
    const auto field = std::ranges::find(fields, key, &engine::RecordField<TowerRow>::name);
    // The field's distance from the start of the list is its index in `given`. An undeclared key
    // and a required attribute the table left out both end in the same error below.
    if (field != fields.end() && tower->second.given[static_cast<std::size_t>(field - fields.begin())]) {
        row = &tower->second.row;
        return &*field;
    }
    engine::log::error("GE_GameData > {}() key not found ({})", caller, key);
    return nullptr;
}

}  // namespace

bool GE_GameData::loadTowerTable() {
    // Both containers are cleared together, because _rows points into _gameData. Pointers handed
    // out by getTowerRow() or getTowerRows() before a reload are no longer valid after it.
    _gameData.clear();
    _rows.clear();
    const std::optional<std::string> text = text_resources::text(tablePath);
    if (!text) return false;
    const engine::XmlFile file(std::string(tablePath), *text);
    // A document that did not parse into a root element ends the load here.
    if (!file.document().document_element()) return false;
    bool usable = true;
    for (const pugi::xpath_node& found : file.document().select_nodes("//tower")) {
        const pugi::xml_node element = found.node();
        const std::string type = element.attribute("type").value();
        // The type is the map key, so an empty or repeated one ends the load at once: a second row
        // of the same type would overwrite the first and put its pointer in _rows twice.
        if (type.empty() || _gameData.contains(type)) {
            file.complain(element, fmt::format("gamedata xml has a tower without a type of its own: {}", type));
            return false;
        }
        Entry& entry = _gameData[type];
        // readTower() stands before the && so that it runs for each row, even after an earlier one
        // has failed; swapped, the remaining rows would go unread and their errors unreported.
        usable = readTower(file, element, type, entry) && usable;
        _rows.push_back(&entry.row);
    }
    if (!usable) return false;
    // Every one of the twelve buildable types needs a row. Rows of other types have been reported
    // by readTower() but do not fail the load.
    for (const towerArchType type : buildableTypes)
        if (!_gameData.contains(getTowerInternalName(type))) {
            engine::log::error("gamedata xml has no tower of the type {}", getTowerInternalName(type));
            return false;
        }
    return true;
}

const TowerRow* GE_GameData::getTowerRow(std::string_view towerName) {
    const auto tower = _gameData.find(towerName);
    return tower != _gameData.end() ? &tower->second.row : nullptr;
}

const std::vector<const TowerRow*>& GE_GameData::getTowerRows() {
    return _rows;
}

float GE_GameData::getFloatValForTower(std::string_view towerName, std::string_view inKey) {
    const TowerRow* row = nullptr;
    const auto* field = findField("getFloatValForTower", towerName, inKey, row);
    // findField() has already logged the reason. The 0 returned looks the same as a real 0 in the
    // table.
    if (!field) return 0.f;
    // Text fields yield no number, so asking for one such as "buildName" is logged and gives 0.
    if (const std::optional<float> number = field->number(*row)) return *number;
    engine::log::error("GE_GameData > getFloatValForTower() not a number ({})", inKey);
    return 0.f;
}

std::string GE_GameData::getStringValForTower(std::string_view towerName, std::string_view inKey) {
    const TowerRow* row = nullptr;
    const auto* field = findField("getStringValForTower", towerName, inKey, row);
    // An empty result can mean a missing tower, a missing key or a field that is really empty; the
    // first two are logged.
    return field ? field->text(*row) : std::string();
}

// The table counts campaign levels from 0 and inTechLevel counts from 1: a tower with techLevel 2
// is returned for 3. If several towers share a level, the first in enumerator order wins. NONE
// means that no tower belongs to that level.
towerArchType GE_GameData::GetTowerAtTechLevel(int inTechLevel) {
    for (const towerArchType type : buildableTypes)
        if (engine::truncToInt(getFloatValForTower(getTowerInternalName(type), "techLevel")) + 1 == inTechLevel)
            return type;
    return towerArchType::NONE;
}

std::string GE_GameData::getTowerInternalName(towerArchType inType) {
    // The enumerator's name doubles as the row's key, so renaming an enumerator means renaming the
    // type in the XML as well.
    return std::string(engine::enumName(inType));
}

towerArchType GE_GameData::getTowerType(std::string_view towerInternalName) {
    const std::optional<towerArchType> type = engine::parseEnum<towerArchType>(towerInternalName);
    if (!type) engine::log::error("getTowerType > no tower type is named: {}", towerInternalName);
    // An unknown name is logged and becomes NONE, whereas TowerRow::archType() gives NONE without
    // logging.
    return type.value_or(towerArchType::NONE);
}

std::string GE_GameData::getTowerIconName(towerArchType inType) {
    // Types outside the buildable range, NONE among them, give an empty string without a table
    // lookup.
    const TowerRow* row = isBuildable(inType) ? getTowerRow(getTowerInternalName(inType)) : nullptr;
    return row ? std::string(row->icon) : std::string();
}

std::string GE_GameData::getTowerDisplayName(towerArchType inType) {
    const TowerRow* row = isBuildable(inType) ? getTowerRow(getTowerInternalName(inType)) : nullptr;
    return row ? row->buildName : std::string();
}
