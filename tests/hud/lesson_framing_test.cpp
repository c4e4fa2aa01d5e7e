// The tutorial shows the player what each lesson asks him to touch.
#include <algorithm>

#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/base_object.hpp"
#include "heroes/hero.hpp"
#include "units/towers/tower.hpp"
#include "menu/menu_system.hpp"
#include "playtest/sight.hpp"
#include "support/game_test.hpp"

#include <fmt/format.h>

class LessonFraming : public GameTest, public testing::WithParamInterface<engine::Resolution> {};

TEST_P(LessonFraming, TheHeroToBeMovedAndHisDestinationStandClearOfTheMessagePanel) {
    config.screen = GetParam();
    restart();
    boot();
    play("mission 0\n wait 1\n drag 500 200 500 600\n drag 500 600 500 200\n drag 500 600 500 200\n"
         "until text \"TAP UNIT TO SELECT\"\n tap hero_engineer\n until text \"MOVE UNIT TO THIS LOCATION\"\n wait 2");

    const auto objects = engine::scene().findAll<QVBaseObject>();
    const auto panel = std::ranges::find_if(objects, [](const QVBaseObject* object) {
        return object->spriteData() && object->spriteData()->spriteName == "gHudMsgPanel";
    });
    ASSERT_NE(panel, objects.end());
    // In pixels from the bottom left.
    const engine::Rect message =
        UI_MenuSystem::instance->uiCam->worldToScreenRect(engine::visibleBounds((*panel)->object()));
    const engine::Rect hero = GE_GameMap::instance->mapCamera->worldToScreenRect(
        engine::visibleBounds(GE_SubSys_UnitManager::instance->getHero(0)->object()));
    EXPECT_GT(hero.y, message.y + message.height) << "the hero stands under the message panel";
    EXPECT_LT(hero.y + hero.height, static_cast<float>(engine::display::height()));
    EXPECT_FALSE(playtest::findByName("gGroundTipRing").empty()) << "the place to send him to is out of sight";

    const GE_BaseHero& engineer = *GE_SubSys_UnitManager::instance->getHero(0);
    const Vec3 before = engineer.position();
    const Vec2 middle = message.center();
    play(fmt::format("tap {} {}\n wait 1", middle.x, static_cast<float>(engine::display::height()) - middle.y));
    EXPECT_EQ(engineer.position(), before) << "a tap on the message sent the hero to the ground under it";

    // The first enemies are fought at the practice tower, which drops in once he has arrived.
    play("tap gGroundTipRing\n until text \"Here come the locals\" 10\n wait 2");
    const GE_BaseTower* practice = GE_GameMap::instance->taggedTower("tutorialTower_B");
    ASSERT_NE(practice, nullptr);
    const float height = static_cast<float>(engine::display::height());
    const float towerY = GE_GameMap::instance->mapCamera->worldToScreenPoint(practice->position()).y;
    EXPECT_GT(towerY, height * 0.25f) << "the road to the tower lies above the top of the screen";
    EXPECT_LT(towerY, height * 0.75f);
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, LessonFraming,
                         testing::Values(engine::Resolution{1280, 720}, engine::Resolution{1024, 768}));
