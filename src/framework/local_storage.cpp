/*
 * Keeps typed values in the engine's store, either globally or under the active save slot. Slot
 * calls put the slot's number before the key, and a slot write first lists the bare key in that
 * slot's registry, a comma-separated string in the same store. `deleteCurrentSlot` relies on that
 * list to find what to remove. `_entries` mirrors the registries in memory, so the two must change
 * together. `setSaveSlot` has to come before any slot access; global calls work without it.
 */
#include "framework/local_storage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "engine/store/store.hpp"

namespace {

using KeySet = std::set<std::string, std::less<>>;

int _saveSlot = -1;
/// Each slot's registry once it has been read, so that writing a known key costs one look-up.
std::array<std::optional<KeySet>, QVLocalStorage::slotCount> _entries;

const engine::ResetHook forgetSlot([] {
    _saveSlot = -1;
    _entries = {};
});

bool hasSlot() {
    return _saveSlot >= 0 && _saveSlot < QVLocalStorage::slotCount;
}

bool requireSlot() {
    if (!hasSlot()) engine::log::error("> no save slot set");
    return hasSlot();
}

// Slot 1 and "difficulty" give "1difficulty".
std::string keyInSlot(int slot, std::string_view key) {
    return std::to_string(slot).append(key);
}

// With no valid slot, the error is logged and the prefix becomes -1, which no slot write uses.
std::string keyToRead(std::string_view key) {
    return keyInSlot(requireSlot() ? _saveSlot : -1, key);
}

// `Value` is deduced from both the setter and the value, so a mismatched pair doesn't compile.
template <class Value>
void write(std::string_view key, void (engine::Store::*set)(std::string_view, Value), Value value) {
    if (!requireSlot()) return;
    QVLocalStorage::addKeyEntry(key);
    (engine::store().*set)(keyInSlot(_saveSlot, key), value);
}

}  // namespace

// Any number is accepted here; one outside 0 to 2 makes later slot writes log an error and do
// nothing.
void QVLocalStorage::setSaveSlot(int inSlot) {
    _saveSlot = inSlot;
}
int QVLocalStorage::getCurrentSaveSlot() {
    return _saveSlot;
}

void QVLocalStorage::setInt(std::string_view inKey, int inVal) {
    write(inKey, &engine::Store::setInt, inVal);
}
void QVLocalStorage::setFloat(std::string_view inKey, float inVal) {
    write(inKey, &engine::Store::setFloat, inVal);
}
void QVLocalStorage::setString(std::string_view inKey, std::string_view inVal) {
    write(inKey, &engine::Store::setString, inVal);
}
int QVLocalStorage::getInt(std::string_view inKey, int defaultValue) {
    return getGlobalInt(keyToRead(inKey), defaultValue);
}
float QVLocalStorage::getFloat(std::string_view inKey) {
    return getGlobalFloat(keyToRead(inKey));
}
std::string QVLocalStorage::getString(std::string_view inKey) {
    return getGlobalString(keyToRead(inKey));
}

void QVLocalStorage::setGlobalInt(std::string_view inKey, int inVal) {
    engine::store().setInt(inKey, inVal);
}
void QVLocalStorage::setGlobalFloat(std::string_view inKey, float inVal) {
    engine::store().setFloat(inKey, inVal);
}
void QVLocalStorage::setGlobalString(std::string_view inKey, std::string_view inVal) {
    engine::store().setString(inKey, inVal);
}
int QVLocalStorage::getGlobalInt(std::string_view inKey, int defaultValue) {
    return engine::store().getInt(inKey, defaultValue);
}
float QVLocalStorage::getGlobalFloat(std::string_view inKey, float defaultValue) {
    return engine::store().getFloat(inKey, defaultValue);
}
std::string QVLocalStorage::getGlobalString(std::string_view inKey, std::string_view defaultValue) {
    return engine::store().getString(inKey, defaultValue);
}

void QVLocalStorage::SetDifficulty(::Difficulty difficulty) {
    setInt(difficultyKey, static_cast<int>(difficulty));
}

void QVLocalStorage::saveAll() {
    engine::store().save();
}

void QVLocalStorage::deleteAll() {
    engine::store().clear();
    // The mirror must go with the store, or `addKeyEntry` would take old keys as listed and leave
    // them out of the new registry.
    _entries = {};
}

void QVLocalStorage::deleteCurrentSlot() {
    if (!requireSlot()) return;
    for (const std::string& key : registeredKeys(_saveSlot)) engine::store().remove(keyInSlot(_saveSlot, key));
    // The registry lists the other keys but is not removed itself; it is written back empty, which
    // also empties the mirror.
    setRegisteredKeys(_saveSlot, {});
}

void QVLocalStorage::addKeyEntry(std::string_view inKey) {
    if (!hasSlot()) return engine::log::error("checkKeyEntry > no save slot set / failed to add entry key");
    std::optional<KeySet>& known = _entries[_saveSlot];
    // Only a filled mirror allows this shortcut. The first write to a slot reads the stored
    // registry and writes it back, even for a listed key, and that fills the mirror.
    if (known && known->contains(inKey)) return;

    std::vector<std::string> keys = registeredKeys(_saveSlot);
    if (std::ranges::count(keys, inKey) == 0) keys.emplace_back(inKey);
    setRegisteredKeys(_saveSlot, keys);
}

std::vector<std::string> QVLocalStorage::registeredKeys(int slot) {
    std::vector<std::string> keys = engine::split(getGlobalString(keyInSlot(slot, registryKey)), ',');
    std::erase(keys, "");
    return keys;
}

// Keys must not contain a comma: "a,b" would be read back as the two keys "a" and "b", and
// deleting the slot would miss the value.
void QVLocalStorage::setRegisteredKeys(int slot, const std::vector<std::string>& keys) {
    setGlobalString(keyInSlot(slot, registryKey), fmt::to_string(fmt::join(keys, ",")));
    _entries[slot].emplace(keys.begin(), keys.end());
}

// Finds the type by probing: each getter gets a default that stands for absence, and the first to
// return something else decides. This relies on getters returning the default for a value of
// another type. A stored "<null>", NaN or lowest int therefore looks absent, and `Bool` is never
// returned.
QVLocalStorage::eTypeData QVLocalStorage::FindLocalType(std::string_view key) {
    constexpr std::string_view noText = "<null>";
    constexpr int noInt = std::numeric_limits<int>::min();
    if (getGlobalString(key, noText) != noText) return eTypeData::String;
    if (!std::isnan(getGlobalFloat(key, std::numeric_limits<float>::quiet_NaN()))) return eTypeData::Float;
    return getGlobalInt(key, noInt) != noInt ? eTypeData::Int : eTypeData::Unknown;
}
