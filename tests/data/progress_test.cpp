/*
 * Checks what the game keeps between runs: hero teams, inventories, purses, level records, the
 * install date and the settings. loadSlot chooses the slot that later calls read and write, and
 * slot keys start with its number, as in 1heroTeam_slot0, while ExtraSettings belongs to no slot.
 * Many tests compare raw strings in the store or plant one and load it, so they pin the saved
 * format. Changing a separator or the order of fields breaks them, and would break existing saves
 * as well.
 */
#include "data/settings.hpp"
#include "slot_fixture.hpp"
#include "support/temporary_folder.hpp"

using enum ENUM_HeroClass;
using testing::ElementsAre;

using Progress = SlotTest;

TEST_F(Progress, ThreeSlotsAndTheSettingsSurviveARestartOnDisk) {
    const TemporaryFolder saves;
    // The folder is set before the restart, so that the game boots with it and both runs share the
    // same files.
    config.saveFolder = saves.path;
    restart();
    boot();
    const std::array classes{engineer, recon, scientist};
    // Each slot gets values that differ by its number, so data leaking from one slot into another
    // shows. Slot 1 has a recon, 101 coins and a rating for level 1.
    for (int slot = 0; slot < 3; ++slot) {
        Data::loadSlot(slot);
        hire(classes[slot], "hero" + std::to_string(slot) + " smith");
        Data::setHeroCoins(100 + slot);
        Data::setCampaignLevelRecord(Data::getCampaignLevels()[slot]->prefabName, 3, false);
    }
    GE_Settings::MusicVolume = 0.555f;
    GE_Settings::SoundEffects = false;
    GE_Settings::SaveData();

    restart();
    boot();
    for (int slot = 0; slot < 3; ++slot) {
        Data::loadSlot(slot);
        ASSERT_EQ(Data::getHeroTeam().size(), 1);
        EXPECT_EQ(Data::getHeroByTeamIndex(0)->getWeaponPrefabName(), Data::GetWeaponList(classes[slot]).front());
        EXPECT_EQ(Data::getNumHeroCoins(), 100 + slot);
        EXPECT_EQ(Data::GetLastLevelCompleted(), slot);
    }
    // The whole record is pinned, separators included. The item records below name their owner by
    // "hero1" alone, the part of "hero1 smith" before the space.
    EXPECT_EQ(stored("1heroTeam_slot0"), "0@hero1 smith@recon@___UNUSED_DATA___@0001-01-01 00:00:00@0@0@0@markEnemy@@markEnemy#1@0");
    EXPECT_EQ(stored("1wpnInventory"), "wpn_sniper_HCIBoltActionMk1,0,2,hero1");
    EXPECT_EQ(stored("1armourInventory"), "reconArmour_default,0,4,hero1");
    // The volume is saved as a whole percent and the rest is cut off: 0.555 becomes 55, not 56.
    EXPECT_EQ(stored("ExtraSettings"),
              "--AUDIO SETTINGS--\nMusicVolume 55\nSoundEffects False\n\n--GAME SETTINGS--\nGoreAmount 3\nRightClickMove False\n\n"
              "--QUALITY SETTINGS--\nLightingQuality 3\n\n--OTHER SETTINGS--\nuseTM True");
    EXPECT_FALSE(GE_Settings::SoundEffects);
    // The temporary folder is a local and goes when this body ends, before the fixture does, so
    // the host is let go first.
    host.reset();
}

TEST_F(Progress, PursesSaturateInsteadOfOverflowing) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // Gems stay within 0 and 9999. Starting from 5, giving the largest int or spending the
    // smallest would overflow plain int arithmetic; both must end at 9999.
    for (const auto& [change, amount, gems] : {std::tuple{&Data::giveGems, most, 9999}, {&Data::giveGems, least, 0}, {&Data::spendGems, 20, 0}, {&Data::spendGems, least, 9999}}) {
        Data::setGems(5);
        change(amount);
        EXPECT_EQ(QVLocalStorage::getInt("gems"), gems) << amount;
    }
    // A gift above the limit of 9,999,999 is refused and leaves the 5 coins alone, while a gift of
    // exactly the limit is taken and the sum of 10,000,004 is cut to 9,999,999.
    for (const auto& [change, amount, coins] : {std::tuple{&Data::giveHeroCoins, 10'000'000, 5}, {&Data::giveHeroCoins, 9'999'999, 9'999'999}, {&Data::spendHeroCoins, most, 0}, {&Data::spendHeroCoins, least, 9'999'999}}) {
        Data::setHeroCoins(5);
        change(amount);
        EXPECT_EQ(QVLocalStorage::getInt("heroCoins"), coins) << amount;
    }
}

TEST_F(Progress, RecordsOnlyRiseUnlessOverridden) {
    Data::setCampaignLevelRecord("surrounded", 3, false);
    Data::setCampaignLevelRecord("surrounded", 2, false);
    EXPECT_EQ(Data::getCampaignLevelRecord("surrounded"), 3);
    // Campaign and endless records are kept apart, even under the same level name.
    EXPECT_EQ(Data::getEndlessLevelRecord("surrounded"), 0);
    EXPECT_EQ(Data::GetLastLevelCompleted(), 4) << "the levels before it need no rating";
    // With the last argument true the lower rating is stored. No level is rated then, and the last
    // completed one becomes -1.
    Data::setCampaignLevelRecord("surrounded", 0, true);
    EXPECT_EQ(Data::GetLastLevelCompleted(), -1);
}

TEST_F(Progress, AnUnusableInstallDateIsReplaced) {
    expectError("malformed date");
    // 2017_2_30 has the right form but names no real day, and 99999_1_1 has a year out of range.
    // Both count as unusable, as do the empty text and the letters.
    for (const auto& [before, after] : {std::pair{"2017_3_9", "2017_3_9"}, {"", "2014_6_23"}, {"2017_2_30", "2014_6_23"}, {"a_b_c", "2014_6_23"}, {"99999_1_1", "2014_6_23"}}) {
        engine::store().setString("braxo_install_date", before);
        EXPECT_EQ(calendar::formatDate(Data::game_install_date(), '_'), after);
        // The replacement is written back, so the bad date does not return on the next read.
        EXPECT_EQ(stored("braxo_install_date"), after);
    }
}

using Items = SlotTest;

TEST_F(Items, AnInventoryHoldsEachTemplateOnceAndTiersStopAtItsEnds) {
    std::vector<int> ids;
    // Tiers 0 and 1 give the same weapon, as do 9 and 50, so tiers beyond either end fall back to
    // the nearest one there is.
    for (const int tier : {0, 1, 9, 50}) {
        const Data::Weapon weapon = Data::createHeroWeapon(tier, ENUM_weaponClass::machineGun);
        Data::addWeaponToInventory(weapon);
        ids.push_back(weapon->uniqueID);
    }
    // Adding a template that is already held hands the new weapon the id of the first, hence 0, 0,
    // 1, 1 for two stored records.
    EXPECT_THAT(ids, ElementsAre(0, 0, 1, 1));
    Data::dataSave_wpnInventory();
    EXPECT_EQ(stored("0wpnInventory"), "wpn_mgun_HCI_MG_MK1,0,1,^wpn_mgun_16TC,1,1,");
}

TEST_F(Items, LoadingDropsJunkAndDoublesButKeepsTheRest) {
    expectError("dropping a malformed item");
    expectError("already have an inventory item");
    // Records are parted by ^ and fields by commas. b has no number for an id, c and d have an
    // unknown third field, one record is empty, twin repeats id 5, and e stops after its id. The
    // third field may be a word: "sniper" is kept and saved as 2.
    QVLocalStorage::setString("wpnInventory", "wpn_tube_styx,0,3,al^b,x,1^c,1,wand^d,2,77^^gone,5,sniper^twin,5,0^e,2147483647");
    Data::loadSlot(0);
    // The new pistol gets id 6, one above the highest id kept. The id 2147483647 of the dropped
    // record must not count, as nothing above it fits an int.
    Data::addWeaponToInventory(Data::createDefaultWeaponByClass(scientist));
    Data::dataSave_wpnInventory();
    EXPECT_EQ(stored("0wpnInventory"), "wpn_tube_styx,0,3,al^gone,5,2,^wpn_pistol_HCIMagnum,6,0,");

    // Purging removes the item with id 5, keeps the one with id 0, and puts up with 9, an id that
    // no item has.
    for (const int id : {0, 5, 9}) Data::purgeMissingWeapon(id);
    EXPECT_TRUE(Data::getWeaponByID(0));
    EXPECT_FALSE(Data::getWeaponByID(5));
}

using Settings = EngineTest;

TEST_F(Settings, NoVolumeSinksWhenItIsLoadedAndSavedAgain) {
    // Since saving cuts fractions off, a volume that came back slightly under its percent would
    // lose one percent per round. The line break in the compared text keeps "MusicVolume 5" from
    // matching "MusicVolume 55".
    for (int percent = 0; percent <= 100; ++percent) {
        const std::string line = "MusicVolume " + std::to_string(percent) + "\n";
        engine::store().setString("ExtraSettings", line);
        GE_Settings::LoadData();
        GE_Settings::SaveData();
        EXPECT_THAT(engine::store().getString("ExtraSettings"), testing::HasSubstr(line));
    }
}

TEST_F(Settings, LoadingClampsNumbersAndPassesOverBadLines) {
    expectError("malformed line");
    // The later MusicVolume wins and 250 is clamped to full volume; -4 becomes 0. A key without a
    // value, a key in the wrong case and the value "nay" leave their settings as they were, but
    // the case of a value does not matter: "fALSE" counts.
    engine::store().setString("ExtraSettings", "MusicVolume 20\nMusicVolume 250\nGoreAmount -4\nLightingQuality\nsoundeffects False\nSoundEffects nay\nuseTM fALSE\nRightClickMove True");
    GE_Settings::LoadData();
    EXPECT_EQ(GE_Settings::MusicVolume, 1.f);
    EXPECT_EQ(GE_Settings::GoreAmount, 0);
    EXPECT_EQ(GE_Settings::LightingQuality, 3);
    EXPECT_TRUE(GE_Settings::SoundEffects);
    EXPECT_FALSE(GE_Settings::useTM);
    EXPECT_FALSE(GE_Settings::RightClick);
}
