// A cloud save is one record for each saved value, and two lists that give the records' names and types.
#include <fmt/format.h>

#include <algorithm>

#include "data/calendar.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "framework/local_storage.hpp"
#include "services/cloud.hpp"

namespace {

using Type = QVLocalStorage::eTypeData;
using Manifest = engine::OrderedMap<std::string, Type>;

// Goes in front of the enemy names on export and is checked again by mayBeImported, so both
// directions depend on the same text. Names built from it carry no slot digit, because the flags
// belong to the whole game and not to one slot.
constexpr std::string_view enemyFlagPrefix = "enemy_found_";

// Global names are the slot digit followed by the key: slot 2 and "gems" give "2gems". A key whose
// type can't be found is logged and left out, except the heroTeam_slot one, which goes in as a
// string.
void listSlotKey(Manifest& manifest, int slot, const std::string& key) {
    const std::string name = std::to_string(slot) + key;
    Type type = QVLocalStorage::FindLocalType(name);
    if (type == Type::Unknown) {
        if (!engine::contains(name, "heroTeam_slot"))
            return engine::log::info(R"(({})  Not good, Unknown DataType: "{}"  was "{}")", slot, name, key);
        engine::log::info(
            R"(({})  its okay, Unknown DataType: "{}", interpreting it as string with "" as default value)", slot,
            name);
        type = Type::String;
    }
    manifest.insert(name, type);
}

void listEnemyFlags(Manifest& manifest) {
    for (const std::string& enemy : QVLocalStorage::GetAllEnemyNames()) {
        const std::string name = std::string(enemyFlagPrefix) + enemy;
        if (QVLocalStorage::FindLocalType(name) == Type::Int && manifest.insert(name, Type::Int))
            engine::log::info("Found: {}", name);
    }
}

// Names and codes are appended in the same pass, so position i in both lists describes the same
// value, and readManifest pairs them that way. A name must not contain a comma, since the lists
// are split on it. The numbers behind Type are part of the save format: renumbering the enum would
// make existing saves read as other types.
void exportValues(const Manifest& manifest) {
    std::vector<std::string> names;
    std::vector<int> codes;
    for (const auto& [name, type] : manifest) {
        if (type == Type::Int) KLD_Cloud::Set(name, QVLocalStorage::getGlobalInt(name));
        if (type == Type::String) KLD_Cloud::Set(name, QVLocalStorage::getGlobalString(name));
        if (type == Type::Float) KLD_Cloud::Set(name, QVLocalStorage::getGlobalFloat(name));
        names.push_back(name);
        codes.push_back(static_cast<int>(type));
    }
    KLD_Cloud::Set("cloudKeys", fmt::to_string(fmt::join(names, ",")));
    KLD_Cloud::Set("cloudTypes", fmt::to_string(fmt::join(codes, ",")));
    engine::log::info("  Saved Keys: {}x = {}", names.size(), fmt::join(names, ","));
    engine::log::info("  Saved Tyes: {}x = {}", codes.size(), fmt::join(codes, ","));
}

// One character holds the slot, so the scheme works for up to ten slots. "0gems" passes; "gems"
// fails on its first character, "0" alone fails on its length, and a slot digit followed by the
// registry key is refused.
bool isSlotValue(std::string_view name) {
    return name.size() > 1 && name[0] >= '0' && name[0] < '0' + QVLocalStorage::slotCount &&
           name.substr(1) != QVLocalStorage::registryKey;
}

/// The cloud is not trusted to name any other key: it could overwrite the settings or a slot's registry.
bool mayBeImported(std::string_view name) {
    return isSlotValue(name) || name.starts_with(enemyFlagPrefix);
}

// The code arrives as a plain number and is cast to the enum, so it may match no enumerator at
// all. Only the three types that importValue can write get through.
bool isImportable(Type type) {
    return type == Type::Int || type == Type::String || type == Type::Float;
}

// importValue passes 0, "" or 0.f as fallbacks, so a missing or malformed record has to be caught
// here, before the slots are reset. A string needs only to be present; a number must also convert.
bool cloudHolds(const std::string& name, Type type) {
    const auto record = std::ranges::find(KLD_Cloud::cloudData_Loaded, name, &KLD_Cloud_Item::id);
    if (record == KLD_Cloud::cloudData_Loaded.end()) return false;
    if (type == Type::Int) return KLD_Cloud::Convert<int>(record->val).has_value();
    // The second test is meant for Float alone: readManifest has already dropped the types that
    // are not importable.
    return type == Type::String || KLD_Cloud::Convert<float>(record->val).has_value();
}

/// None unless the lists match, every listed value is there and of its type, and there is a slot to restore.
std::optional<Manifest> readManifest() {
    const std::string nameList = KLD_Cloud::Get<std::string>("cloudKeys", "");
    const std::string codeList = KLD_Cloud::Get<std::string>("cloudTypes", "");
    const std::vector<std::string> names = engine::split(nameList, ',');
    const std::vector<std::string> codes = engine::split(codeList, ',');
    engine::log::info("\tLoaded Keys: {}", nameList);
    engine::log::info("\tLoaded Tyes: {}", codeList);
    engine::log::info("\n\tCloud Keys }}{} , {}|", names.size(), codes.size());
    // Equal counts don't prove that there is a save. With nothing listed the manifest stays empty,
    // and the last test of this function refuses it.
    if (names.size() != codes.size()) return std::nullopt;

    Manifest manifest;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::optional<int> code = engine::parseInt(codes[i]);
        // An unreadable code refuses the whole save, while a name or type that is not allowed
        // costs only its own entry.
        if (!code) return std::nullopt;
        const auto type = static_cast<Type>(*code);
        if (!mayBeImported(names[i]) || !isImportable(type)) {
            engine::log::warning("LoadFromCloud > ignoring the key \"{}\"", names[i]);
            continue;
        }
        // Comes after the filter above, so an ignored key without a record can't block the load.
        if (!cloudHolds(names[i], type)) return std::nullopt;
        manifest.insert(names[i], type);
    }
    // True for an empty manifest and for one with nothing but enemy flags. Loading either would
    // reset every slot and put nothing back.
    if (std::ranges::none_of(manifest, isSlotValue, &Manifest::Entry::first)) return std::nullopt;
    return manifest;
}

// For "1gems" this selects slot 1, registers "gems" there and then stores the value under the full
// name "1gems". An enemy flag goes straight to its setter. The earlier slot selection is not
// restored.
void importValue(const std::string& name, Type type) {
    if (isSlotValue(name)) {
        // The slot has to be selected first, because addKeyEntry is given the key without its
        // slot.
        QVLocalStorage::setSaveSlot(name[0] - '0');
        QVLocalStorage::addKeyEntry(name.substr(1));
    }
    if (type == Type::Int) QVLocalStorage::setGlobalInt(name, KLD_Cloud::Get(name, 0));
    if (type == Type::String) QVLocalStorage::setGlobalString(name, KLD_Cloud::Get<std::string>(name, ""));
    if (type == Type::Float) QVLocalStorage::setGlobalFloat(name, KLD_Cloud::Get(name, 0.f));
}

}  // namespace

// Gathers the names and types of all slots and the enemy flags in one manifest, writes the values
// and both lists, and only then calls Save. The slot selected before the call is not restored
// here, so a caller that goes on playing must select its own again.
bool QVLocalStorage::SaveToCloud(const std::string& cloudSaveId) {
    const int iterator = KLD_Cloud::Get("cloudIterator", 0);
    engine::log::info("\n\n\n\n---------------PROCESS SAVE ------------\nIterator Version: {}", iterator);
    engine::log::info("~~~ B cloudSaveId: {}", cloudSaveId);

    Manifest manifest;
    for (int slot = 0; slot < slotCount; ++slot) {
        setSaveSlot(slot);
        engine::log::info("\n\n({})  getString(\"slotEntryKeys\") = {}", slot, getString(registryKey));
        // repairRegistry also returns stored keys that the registry had lost, so they travel with
        // the save.
        for (const std::string& key : repairRegistry(slot)) listSlotKey(manifest, slot, key);
        traceSlot(slot);
    }
    engine::log::info("\n\n----- storeSet : {}x into cloud------", manifest.size());
    listEnemyFlags(manifest);

    exportValues(manifest);
    // Stays at the largest int once it gets there, since adding one more would overflow.
    KLD_Cloud::Set("cloudIterator", iterator < std::numeric_limits<int>::max() ? iterator + 1 : iterator);
    // The separator must match the one that LoadFromCloud gives to parseDate.
    KLD_Cloud::Set("cloud_install_date", calendar::formatDate(GE_GameData::game_install_date(), '_'));
    KLD_Cloud::Set("cloudTimeStamp", cloudSaveId);
    if (!KLD_Cloud::Save()) {
        engine::log::error("SaveToCloud > the cloud did not take the save");
        return false;
    }
    engine::log::info("##### Done Saving To the Cloud #####\n\n\n");
    return true;
}

// readManifest makes its checks before the first reset, so a refused save leaves the local values
// as they were. After a refusal the callback is not called, and the caller learns of it only from
// the result.
bool QVLocalStorage::LoadFromCloud(const std::function<void()>& OnLoadFromCloudDoneCall) {
    engine::log::info("\n\n\n\n---------------PROCESS LOADED ------------\nIterator Version: {}",
                      KLD_Cloud::Get("cloudIterator", 0));
    const std::optional<Manifest> manifest = readManifest();
    if (!manifest) {
        engine::log::error("LoadFromCloud > the cloud holds no usable save; nothing was changed");
        return false;
    }

    // All slots are emptied before the first import: a reset after it would delete imported
    // values, and without one, keys that the save lacks would survive from the old game.
    for (int slot = 0; slot < slotCount; ++slot) ResetSlotForCloud(slot);
    // A missing or unreadable date keeps the local install date and does not stop the load.
    if (const auto installed = calendar::parseDate(KLD_Cloud::Get<std::string>("cloud_install_date", ""), '_'))
        GE_GameData::setGame_install_date(*installed);
    for (const auto& [name, type] : *manifest) importValue(name, type);
    engine::log::info("Saved: {} x values to local storage", manifest->size());

    for (int slot = 0; slot < slotCount; ++slot) traceSlot(slot);
    engine::log::info("\nDONE LOADING FROM THE CLOUD! :)");
    // Calling an empty std::function throws, so the caller may pass one without a target.
    if (OnLoadFromCloudDoneCall) OnLoadFromCloudDoneCall();
    return true;
}

// Looks for "hasData" among the registered keys and not at its value, so a registered key that
// holds 0 still prints True.
void QVLocalStorage::traceSlot(int slot) {
    const std::vector<std::string> keys = registeredKeys(slot);
    engine::log::info("({})  keysLocal: {}x = {}", slot, keys.size(), fmt::join(keys, ","));
    engine::log::info(R"(({}) ~~~~~ Contains "hasData" ? = {} ~~~~~ )", slot,
                      std::ranges::count(keys, "hasData") > 0 ? "True" : "False");
}
