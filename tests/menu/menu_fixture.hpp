/*
 * Boots the game on save slot 0 and opens a blank screen, on which menu tests create rows and
 * popups. The screen carries out none of the weapon, armour or skill requests: it notes them as
 * words in the order they arrive, with weapons and armour sharing the same words. The notes pile
 * up until a test clears them.
 */
#pragma once
#include <gmock/gmock.h>

#include "data/game_data.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "menu/layout.hpp"
#include "menu/lists/list_item_host.hpp"
#include "menu/menu_screen.hpp"
#include "menu/menu_system.hpp"
#include "playtest/sight.hpp"
#include "support/game_test.hpp"

/// An empty screen that notes what its list rows ask of it.
class BlankScreen final : public UI_Screen_BaseBRAXOMenuScreen, public ListItemHost {
public:
    // SetUp opens the screen once, so tests count from 1.
    void createScreenArrangement() override { ++builds; }

    void previewWeapon(GE_BaseWeapon*, UIO_ListItem*) override { requests.emplace_back("preview"); }
    void restoreOriginalWeapon(UIO_ListItem*, bool) override { requests.emplace_back("restore"); }
    void purchaseWeapon(GE_GameData::Weapon, GE_BaseWeapon*) override { requests.emplace_back("purchase"); }
    void selectWeapon(GE_GameData::Weapon, GE_BaseWeapon*) override { requests.emplace_back("select"); }
    void purchaseArmour(GE_GameData::Armour, GE_BaseArmour*) override { requests.emplace_back("purchase"); }
    void selectArmour(GE_GameData::Armour, GE_BaseArmour*) override { requests.emplace_back("select"); }
    void swapSkill(std::string skillName, int) override { requests.push_back(skillName); }
    QVBaseObject* createStatItemRow(QVBaseObject* parent, float x, float y, std::string_view, std::string_view,
                                    std::string_view, Color, float, float) override {
        return &layout::addSprite(*this, *parent, "gItemRow", {x, y - 15.f, 0.f});
    }

    int builds = 0;
    std::vector<std::string> requests;
};

/// The loaded game with save slot 0 chosen and a blank screen open.
class MenuTest : public GameTest {
protected:
    void SetUp() override {
        boot();
        GE_GameData::loadSlot(0);
        // The screen has to be added under its key before it can be opened by that key. Opening
        // takes two updates, hence the two steps.
        screen = UI_MenuSystem::instance->addUIScreen<BlankScreen>("blank");
        UI_MenuSystem::instance->openUIScreen("blank");
        step(2);
    }

    // The hero is named after its class, which lets a test pick it by that name. Death comes last,
    // once the hero is in the team and has its weapon and armour.
    static GE_GameData::Hero recruit(ENUM_HeroClass heroClass, bool dead = false) {
        const auto hero = GE_GameData::createNewHero(heroClass, heroClassName(heroClass));
        GE_GameData::addHeroToTeam(hero);
        GE_GameData::createDefaultWeaponForHero(*hero, true);
        GE_GameData::createDefaultArmourForHero(*hero);
        if (dead) hero->KillHero(true);
        return hero;
    }

    // Takes the first renderer found, switched off or not. The object must have one, as the result
    // is used unchecked.
    static const engine::Mesh& meshOf(const QVBaseObject& object) {
        return *object.object().findInChildren<engine::MeshRenderer>(engine::Search::includeInactive)->sharedMesh();
    }

    BlankScreen* screen = nullptr;
};
