/*
 * Does a squad's business between missions directly on the game's saved data: recruiting, training
 * skills and buying gear. outfitSquad is the core, which trains every hero and then buys one step
 * of gear at a time until nothing is affordable. skipAheadTo builds a save by paying out each past
 * level's winnings in turn and outfitting the squad after each, so the money is spent along the
 * way. makeVeterans runs that over the whole campaign and then fills up XP, coins and gems. All of
 * it works on the slot that is loaded at the time.
 */
#include "playtest/bot/quartermaster.hpp"

#include <algorithm>
#include <map>

#include "battle/winnings.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "engine/resources/template.hpp"
#include "framework/local_storage.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/passive_skill.hpp"
#include "screens/team/skill_node.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

namespace playtest {
namespace {

using Hero = GE_GameData::Hero;

// The first class joins at level 0, the second at level 2, the third at level 4.
constexpr int levelsPerNewClass = 2;

/// Each skill comes after those that open it.
const std::map<ENUM_HeroClass, std::vector<std::string_view>> trainingPlans{
    {ENUM_HeroClass::engineer, {"ultratower", "impactAdept", "endurance", "shieldDeploy", "farSight", "mgAdept"}},
    {ENUM_HeroClass::assault, {"shockWave", "endurance", "berserk", "energyAdept", "thickSkin", "pointBlank"}},
    {ENUM_HeroClass::recon, {"impactAdept", "energyAdept", "deadshot", "satCannon", "farSight"}},
};

std::vector<Hero> squad() {
    std::vector<Hero> members;
    for (const auto& [index, hero] : GE_GameData::getHeroTeam())
        if (GE_GameData::getTeamIndexAlreadyInUse(index)) members.push_back(hero);
    return members;
}

// The hero's own record comes first, because it holds the rank reached; the general lists serve
// only for skills not yet learned.
std::shared_ptr<GE_HeroSkill> skillOf(const GE_HeroDataFile& hero, std::string_view key) {
    if (const auto* known = hero.skillRanks.find(key)) return *known;
    if (auto ability = GE_GameData::getActiveAbilityByName(key, false)) return ability;
    return GE_GameData::getPassiveSkillByName(key, true);
}

/// Raises the least trained of those skills. False when the points do not reach, or all are at their best.
bool trainOneOf(GE_HeroDataFile& hero, std::vector<std::string_view> keys) {
    const auto rank = [&](std::string_view key) {
        return hero.skillRanks.contains(key) ? skillOf(hero, key)->skillRank : 0;
    };
    // Skills at their top rank must go before the minimum is taken, or a finished one could be
    // picked.
    std::erase_if(keys, [&](std::string_view key) { return rank(key) >= skillOf(hero, key)->getMaxRank(); });
    if (keys.empty()) return false;
    // Among equal ranks the first key wins, so a plan is trained in rounds: ranks 1, 0, 0 pick the
    // second skill, and none gets rank 2 before all have rank 1.
    const std::string_view key = std::ranges::min(keys, {}, rank);
    // If the chosen skill is too dear, no cheaper one is tried, so the points are saved for it.
    if (skillOf(hero, key)->getSkillCost(hero.heroClass) > hero.getNumUnspentSkillPointsByLevel(hero.HeroLevel()))
        return false;
    // The loops in train end only because each success uses up points or ranks.
    hero.addSkillBySkillName(key, 0);
    return true;
}

void train(GE_HeroDataFile& hero) {
    // A class without a plan goes straight on to the whole tree.
    if (const auto plan = trainingPlans.find(hero.heroClass); plan != trainingPlans.end())
        while (trainOneOf(hero, plan->second)) {
        }
    // What is left over goes into the rest of the tree, but small change is saved for the plan.
    constexpr int smallChange = 6;
    std::vector<std::string_view> tree;
    for (int column = 1; column <= UIO_SkillTreeNode::columns; ++column)
        for (int row = 1; row <= UIO_SkillTreeNode::rows; ++row)
            tree.push_back(UIO_SkillTreeNode::keyAt(hero.heroClass, column, row));
    // Seven spare points still try for a skill; six are kept.
    while (hero.getNumUnspentSkillPointsByLevel(hero.HeroLevel()) > smallChange && trainOneOf(hero, tree)) {
    }
}

struct Purchase {
    int coins, gems;
    // Runs only after buyOnce has paid the price.
    std::function<void()> equip;
};

/// The tier after the one that the hero has, passing over gifts; none at the top.
template <class Gear>
std::optional<std::pair<int, const Gear*>> nextTier(const GE_GameData::Names& sequence, const std::string& owned,
                                                    bool Gear::*exclusive) {
    // Gear that is not in the sequence gives no offer. Tiers count from 1: with the owned piece at
    // index 1 and a gift at index 2, the piece at index 3 is returned as tier 4.
    for (auto name = std::ranges::find(sequence, owned); name != sequence.end() && ++name != sequence.end();)
        if (const Gear* gear = engine::templates::find(*name)->get<Gear>(); !(gear->*exclusive))
            return std::pair(static_cast<int>(name - sequence.begin()) + 1, gear);
    return std::nullopt;
}

// Adds at most one weapon and one armour. The lambdas copy the hero handle, because the list that
// it came from is gone before they run.
void addOffers(std::vector<Purchase>& offers, const Hero& hero) {
    if (const auto next = nextTier(GE_GameData::GetWeaponList(hero->heroClass), hero->getWeaponPrefabName(),
                                   &GE_BaseWeapon::exclusiveWeapon))
        offers.push_back(
            {next->second->calculateCoinCost(), next->second->calculateGemCost(), [hero, tier = next->first] {
                 // The hero keeps only the weapon's id, so the weapon itself has to go into the
                 // inventory.
                 const auto weapon = GE_GameData::createHeroWeapon(tier, *weaponClassOf(hero->heroClass));
                 GE_GameData::addWeaponToInventory(weapon);
                 hero->equippedWpnID = weapon->uniqueID;
             }});
    if (const auto next = nextTier(GE_GameData::GetArmourList(hero->heroClass), hero->getArmourPrefabName(),
                                   &GE_BaseArmour::exclusiveArmour))
        offers.push_back(
            {next->second->calculateCoinCost(), next->second->calculateGemCost(), [hero, tier = next->first] {
                 const auto armour = GE_GameData::createHeroArmour(tier, *armourClassOf(hero->heroClass));
                 GE_GameData::addArmourToInventory(armour);
                 hero->equippedArmourID = armour->uniqueID;
             }});
}

// The offers are drawn up anew for each purchase, since the last one changed both the purse and
// the next tier.
bool buyOnce() {
    std::vector<Purchase> offers;
    for (const Hero& hero : squad()) addOffers(offers, hero);
    // Both prices must be covered. With 500 coins and no gems, an offer of 200 coins and 5 gems
    // drops out and one of 300 coins alone is bought.
    std::erase_if(offers, [](const Purchase& offer) {
        return offer.coins > GE_GameData::getNumHeroCoins() || offer.gems > GE_GameData::getNumGems();
    });
    if (offers.empty()) return false;
    const Purchase& cheapest = *std::ranges::min_element(offers, {}, &Purchase::coins);
    GE_GameData::spendHeroCoins(cheapest.coins);
    GE_GameData::spendGems(cheapest.gems);
    cheapest.equip();
    return true;
}

}  // namespace

void recruitFor(int level) {
    int place = 0;
    for (const ENUM_HeroClass heroClass : GE_GameData::getClassUnlockSequence()) {
        // The count goes up for skipped classes too, so in the body place is the class's number
        // from 1, and that many slots are opened below.
        if (place++ * levelsPerNewClass > level || GE_GameData::getHerobyClass(heroClass)) continue;
        const Hero hero = GE_GameData::createNewHero(heroClass);
        GE_GameData::createDefaultWeaponForHero(*hero, true);
        GE_GameData::createDefaultArmourForHero(*hero);
        GE_GameData::addHeroToTeam(hero);
        GE_GameData::createDefaultWeaponForHero(*hero, true);
        GE_GameData::createDefaultArmourForHero(*hero);
        GE_GameData::setHeroSlotsUnlocked(place, false);
    }
    GE_GameData::dataSave_heroTeam();
}

void outfitSquad() {
    for (const Hero& hero : squad()) train(*hero);
    while (buyOnce()) {
    }
    GE_GameData::dataSave_wpnInventory();
    GE_GameData::dataSave_armourInventory();
    GE_GameData::dataSave_heroTeam();
}

void makeVeterans() {
    constexpr int level = 70;
    // The slot must be loaded first, as everything after it changes the loaded data.
    GE_GameData::loadSlot(0);
    skipAheadTo(static_cast<int>(GE_GameData::getCampaignLevels().size()));
    // Gives just the difference, so each hero ends on the XP of that level whatever the campaign
    // paid.
    for (const Hero& hero : squad()) hero->giveXP(GE_HeroDataFile::getXpFromLevel(level) - hero->xp);
    GE_GameData::setHeroCoins(GE_GameData::maxHeroCoins);
    GE_GameData::setGems(GE_GameData::maxGems);
    outfitSquad();
}

// The level must not exceed the number of campaign levels, as each one before it is looked up by
// index.
void skipAheadTo(int level) {
    constexpr int lastEasyLevel = 17;
    for (int past = 0; past < level; ++past) {
        // Levels 0 to 17 count as won with three stars and later ones with two, so reaching level
        // 20 takes 18 * 3 + 2 * 2 = 58 stars.
        const int stars = past <= lastEasyLevel ? 3 : 2;
        const Winnings winnings = campaignWinnings({.level = past, .won = true, .stars = stars, .newStars = stars});
        // Recruits come before the XP, so a newcomer shares in the winnings of its first level.
        recruitFor(past);
        for (const Hero& hero : squad()) hero->giveXP(winnings.xp);
        GE_GameData::giveHeroCoins(winnings.coins);
        GE_GameData::giveGems(winnings.gems);
        GE_GameData::setCampaignLevelRecord(GE_GameData::getCampaignLevels()[past]->prefabName, stars, false);
        outfitSquad();
    }
    recruitFor(level);
    // Or the save-slot screen would take the slot for a left-over of an old version, and wipe it.
    QVLocalStorage::setGlobalFloat("gameVersion", GE_GameData::game_version);
    QVLocalStorage::setInt("hasData", 1);
    QVLocalStorage::setInt("hasplayedIntro", 1);
    // A start at level 0 has no winnings to spend, but still needs the recruits and the marks set
    // above.
    if (level == 0) return;
    // Reaching level 5 sets tech level 6, which offers the bot towers up to techLevel 5.
    GE_GameData::setTechLevel(level + 1, false);
    outfitSquad();
}

}  // namespace playtest
