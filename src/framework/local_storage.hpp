#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_const.hpp"

/// The road to the saved values. A slot value is stored under the active slot's digit and its key, and each slot
/// lists its keys so that it can be deleted or exported whole. Global values belong to no slot.
class QVLocalStorage {
public:
    /// The numbers travel in cloud saves.
    enum class eTypeData { Int, String, Float, Bool, Unknown };

    static constexpr int slotCount = 3;
    static constexpr std::string_view difficultyKey = "difficulty";
    static constexpr std::string_view registryKey = "slotEntryKeys";

    static void setSaveSlot(int inSlot);
    /// -1 until one is chosen.
    static int getCurrentSaveSlot();

    static void setInt(std::string_view inKey, int inVal);
    static void setFloat(std::string_view inKey, float inVal);
    static void setString(std::string_view inKey, std::string_view inVal);
    static int getInt(std::string_view inKey, int defaultValue = 0);
    static float getFloat(std::string_view inKey);
    static std::string getString(std::string_view inKey);

    static void setGlobalInt(std::string_view inKey, int inVal);
    static void setGlobalFloat(std::string_view inKey, float inVal);
    static void setGlobalString(std::string_view inKey, std::string_view inVal);
    static int getGlobalInt(std::string_view inKey, int defaultValue = 0);
    static float getGlobalFloat(std::string_view inKey, float defaultValue = 0.f);
    static std::string getGlobalString(std::string_view inKey, std::string_view defaultValue = {});

    static void saveAll();
    static void deleteAll();
    static void deleteCurrentSlot();
    static void addKeyEntry(std::string_view inKey);

    static void SetDifficulty(::Difficulty difficulty);
    /// The game is balanced for one difficulty, so the stored choice is never read.
    static ::Difficulty Difficulty() { return ::Difficulty::Hardcore; }

    /// `key` includes the slot's digit.
    static eTypeData FindLocalType(std::string_view key);
    /// `storedKeys` and every key that the game is known to write and the slot holds.
    static std::vector<std::string> FindLostKeys(int idxSlot, std::vector<std::string> storedKeys);
    /// The keys of all slots, each after its slot's digit.
    static std::vector<std::string> GetAllKeys();
    static std::vector<std::string> GetAllWeaponNames();
    static std::vector<std::string> GetAllEnemyNames();

    /// False when the cloud did not take the data. Leaves the last slot active.
    static bool SaveToCloud(const std::string& cloudSaveId);
    /// Replaces all slots and then calls back. False, with nothing changed, when the cloud holds no sound save.
    static bool LoadFromCloud(const std::function<void()>& OnLoadFromCloudDoneCall);
    /// Makes the slot active and as empty as a new game.
    static void ResetSlotForCloud(int idx);

private:
    static std::vector<std::string> registeredKeys(int slot);
    static void setRegisteredKeys(int slot, const std::vector<std::string>& keys);
    static std::vector<std::string> repairRegistry(int slot);
    static void traceSlot(int slot);
};
