/*
 * Checks the loaded content as a whole: that no asset is missing, and that the names shown to
 * players can also serve as keys in saved data.
 */
#include "data/assets.hpp"

#include <gmock/gmock.h>

#include <set>

#include "data/game_data.hpp"
#include "engine/resources/template.hpp"
#include "framework/local_storage.hpp"
#include "support/game_test.hpp"
#include "units/armour.hpp"

using AssetRegistry = GameTest;

TEST_F(AssetRegistry, FindsContentForEveryField) {
    EXPECT_THAT(BRAXOAssets::instance->missingContent(), testing::IsEmpty());
}

TEST_F(AssetRegistry, DisplayNamesCanServeAsSaveKeys) {
    std::vector<std::string> armours;
    // The armour list holds lookup names, so the displayed name is fetched from each prefab's
    // armour component.
    for (const ENUM_HeroClass heroClass : allHeroClasses)
        for (const std::string& name : GE_GameData::GetArmourList(heroClass))
            armours.push_back(BRAXOAssets::instance->getHeroArmourByName(name)->get<GE_BaseArmour>()->armourName);

    for (const auto& names : {QVLocalStorage::GetAllWeaponNames(), QVLocalStorage::GetAllEnemyNames(), armours}) {
        EXPECT_FALSE(names.empty());
        // Made anew for each group, so a weapon and an enemy may share a name, but two weapons may
        // not.
        std::set<std::string> seen;
        for (const std::string& name : names) {
            EXPECT_TRUE(seen.insert(name).second) << name << " is used twice";
            // Printable ASCII, without the separators of a slot's registry and of a cloud save.
            EXPECT_TRUE(std::ranges::all_of(name, [](char c) { return c >= ' ' && c < '~' && c != ','; })) << name;
        }
    }
}
