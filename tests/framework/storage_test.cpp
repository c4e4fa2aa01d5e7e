/*
 * Checks how saved values are kept per slot and how they travel to the cloud and back. A slot's
 * value is stored under its number and name, as in 1gems, a global one under the bare name, and
 * 1slotEntryKeys lists the names in slot 1. CloudSave catches the encoded save in a string;
 * restore() first delivers such records through the cloud's event and then loads them.
 */
#include "data/slot_fixture.hpp"
#include "services/cloud.hpp"

using Storage = QVLocalStorage;
using SlotStorage = EngineTest;

TEST_F(SlotStorage, WithoutASlotNothingIsWritten) {
    expectError("no save slot set");
    Storage::setInt("gems", 4);
    EXPECT_EQ(Storage::getInt("gems", -7), -7);
    EXPECT_TRUE(engine::store().values().empty());
}

TEST_F(SlotStorage, ListsEachKeyOnceAndDeletesOnlyItsOwnSlot) {
    for (const int slot : {0, 1}) {
        Storage::setSaveSlot(slot);
        Storage::setInt("gems", 4);
        Storage::setString("motto", "");
    }
    Storage::setGlobalFloat("gems", 0.5f);
    // The key list must survive a restart: motto was set before it and is still expected, while
    // gems, set on both sides of it, appears once.
    restart();
    Storage::setSaveSlot(1);
    Storage::setInt("gems", 5);
    Storage::setFloat("share", 0.25f);
    EXPECT_EQ(engine::store().getString("1slotEntryKeys"), "gems,motto,share");

    Storage::deleteCurrentSlot();
    using enum Storage::eTypeData;
    for (const auto& [key, type] : {std::pair{"1gems", Unknown}, {"1share", Unknown}, {"0gems", Int}, {"0motto", String}, {"gems", Float}})
        EXPECT_EQ(Storage::FindLocalType(key), type) << key;
    Storage::setInt("gems", 1);
    EXPECT_EQ(engine::store().getString("1slotEntryKeys"), "gems");
}

class CloudSave : public SlotTest {
protected:
    void SetUp() override {
        SlotTest::SetUp();
        hire(ENUM_HeroClass::recon, "ann");
        Data::setHeroCoins(70);
        KLD_Cloud::transport = [this](const std::string& encoded) { return !(cloud = encoded).empty(); };
    }

    bool restore(std::string_view records) {
        KLD_Cloud::loadCloudDataForKeySucceededEvent(0, records);
        return Storage::LoadFromCloud([this] { ++timesDone; });
    }

    std::string cloud;
    int timesDone = 0;
};

TEST_F(CloudSave, RestoresEverySlotAndEvenAKeyThatTheRegistryHadLost) {
    // Written through the global setter, this slot 2 value gets no entry in that slot's key list,
    // so the save has to find it another way.
    Storage::setGlobalInt("2gems", 9);
    const std::string discovery = "enemy_found_" + Storage::GetAllEnemyNames().front();
    Storage::setGlobalInt(discovery, 1);
    ASSERT_TRUE(Storage::SaveToCloud("stamp"));

    Storage::deleteAll();
    Data::loadSlot(1);
    // Hired after the save, so the restore must remove this hero: slot 1 expects none.
    hire(ENUM_HeroClass::engineer, "newer");
    ASSERT_TRUE(restore(cloud));
    EXPECT_EQ(timesDone, 1);
    EXPECT_EQ(Storage::getGlobalInt(discovery), 1);
    for (const auto& [slot, heroes, coins, gems] : {std::array{0, 1, 70, 0}, {1, 0, 0, 0}, {2, 0, 0, 9}}) {
        Data::loadSlot(slot);
        EXPECT_EQ((std::array<int, 3>{Data::getHeroTeam().size(), Data::getNumHeroCoins(), Data::getNumGems()}), (std::array{heroes, coins, gems})) << slot;
    }
}

TEST_F(CloudSave, AnUnsoundRecordChangesNothing) {
    expectError("no usable save");
    const engine::Store::Values before = engine::store().values();
    // In order: no records, empty lists, two types for one key, a word as a type, a listed key
    // without a value, a value that is no number, and a type that is refused.
    for (const auto* records : {"", "cloudKeys~~cloudTypes~~", "0gems~1~cloudKeys~0gems~cloudTypes~0,0~", "0gems~1~cloudKeys~0gems~cloudTypes~int~", "cloudKeys~0gems~cloudTypes~0~", "0gems~lots~cloudKeys~0gems~cloudTypes~0~", "0gems~1~cloudKeys~0gems~cloudTypes~9~"}) {
        EXPECT_FALSE(restore(records)) << records;
    }
    KLD_Cloud::transport = nullptr;
    EXPECT_FALSE(restore("0gems~1~cloudKeys~0gems~cloudTypes~0~"));
    EXPECT_EQ(engine::store().values(), before);
    EXPECT_EQ(timesDone, 0);
}

TEST_F(CloudSave, MayNameOnlySlotValuesAndDiscoveries) {
    // The trailing comma adds an empty fifth name to match the fifth type. The load still
    // succeeds: it takes 2gems and drops the names that it does not allow.
    ASSERT_TRUE(restore("2gems~3~7gems~3~Reviewed~1~0slotEntryKeys~evil~cloudKeys~2gems,7gems,Reviewed,0slotEntryKeys,~cloudTypes~0,0,0,1,0~"));
    EXPECT_EQ(Storage::getGlobalInt("2gems"), 3);
    for (const auto* key : {"7gems", "Reviewed", ""}) EXPECT_FALSE(engine::store().has(key)) << key;
    EXPECT_THAT(stored("0slotEntryKeys"), testing::Not(testing::HasSubstr("evil")));
}

TEST_F(CloudSave, ASaveThatWentNowhereIsAFailure) {
    expectError("did not take the save");
    KLD_Cloud::transport = [](const std::string&) { return false; };
    EXPECT_FALSE(Storage::SaveToCloud("refused"));
    KLD_Cloud::transport = nullptr;
    EXPECT_FALSE(Storage::SaveToCloud("unavailable"));
    EXPECT_FALSE(logged("Done Saving"));
}
