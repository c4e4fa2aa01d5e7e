// The radial menu of a tower close to each edge of the screen, in a battle that has been played for a while.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "framework/atlas_loader.hpp"
#include "hud/radial/radial_items.hpp"
#include "menu/menu_system.hpp"
#include "playtest/headless.hpp"
#include "support/game_test.hpp"
#include "units/towers/tower.hpp"

namespace {

using engine::Image;

enum class Edge { top, bottom, left, right };

struct Pictures {
    Image battle, cardsOnBlack, cardsOnWhite;
};

class RadialMenuAtTheEdges : public GameTest {
protected:
    static Vec2 screenSize() {
        return {static_cast<float>(engine::display::width()), static_cast<float>(engine::display::height())};
    }

    /// In pixels from the bottom left.
    static Vec2 onScreen(const GE_BaseTower& tower) {
        return Vec2(GE_GameMap::instance->mapCamera->worldToScreenPoint(tower.turretloc->position()));
    }

    static float distanceTo(Edge edge, Vec2 point) {
        switch (edge) {
        case Edge::top: return screenSize().y - point.y;
        case Edge::bottom: return point.y;
        case Edge::left: return point.x;
        case Edge::right: return screenSize().x - point.x;
        }
        return 0.f;
    }

    /// From where the battle started, drags it toward that edge as far as the camera goes, and takes the tower or
    /// build point nearest to it. The camera is then free to move the other way.
    GE_BaseTower* towerNear(Edge edge, Vec3 start) {
        GE_GameMap::instance->camera().setTarget(start);
        wait(1.f);
        const Vec2 middle = screenSize() * 0.5f, reach = screenSize() * 0.4f;
        const Vec2 toward = edge == Edge::top      ? Vec2(0.f, -reach.y)
                            : edge == Edge::bottom ? Vec2(0.f, reach.y)
                            : edge == Edge::left   ? Vec2(-reach.x, 0.f)
                                                   : Vec2(reach.x, 0.f);
        // Driver places are from the top left.
        const auto place = [](Vec2 p) { return fmt::format("{:.0f} {:.0f}", p.x, p.y); };
        for (int drag = 0; drag < 4; ++drag)
            play("drag " + place(middle - toward) + " " + place(middle + toward) + " 0.3\nwait 0.6");

        GE_BaseTower* nearest = nullptr;
        for (const Ref<GE_BaseUnit>& unit : GE_SubSys_UnitManager::instance->getTowers()) {
            auto* tower = dynamic_cast<GE_BaseTower*>(unit.get());
            if (!tower || !tower->turretloc || tower->isHQTower) continue;
            const Vec2 point = onScreen(*tower);
            if (point.x < 0.f || point.y < 0.f || point.x > screenSize().x || point.y > screenSize().y) continue;
            if (!nearest || distanceTo(edge, point) < distanceTo(edge, onScreen(*nearest))) nearest = tower;
        }
        return nearest;
    }

    static std::vector<UIO_RadialMenuItem_Base*> cards() { return engine::scene().findAll<UIO_RadialMenuItem_Base>(); }

    static bool isInCard(const engine::MeshRenderer& renderer) {
        return std::ranges::any_of(cards(), [&](UIO_RadialMenuItem_Base* card) {
            return renderer.object().isDescendantOf(card->object());
        });
    }

    /// The battle as it is, and the cards alone over black and over white, all drawn the same way.
    Pictures takePictures() {
        const engine::Resolution size{engine::display::width(), engine::display::height()};
        Pictures pictures{drawing.renderer.screenshot(size), {}, {}};

        std::vector<engine::MeshRenderer*> hidden;
        for (engine::MeshRenderer* renderer : engine::scene().findAll<engine::MeshRenderer>())
            if (renderer->enabled() && !isInCard(*renderer)) hidden.push_back(renderer);
        for (engine::MeshRenderer* renderer : hidden) renderer->setEnabled(false);
        engine::Camera& battle = *GE_GameMap::instance->mapCamera;
        engine::Camera& overlay = *GE_GameMap::instance->HUDOLCamera;
        const auto [layers, overlayLayers, background] = std::tuple(battle.layers, overlay.layers, battle.backgroundColor);
        battle.layers = overlay.layers = {};
        battle.backgroundColor = engine::colors::black;
        pictures.cardsOnBlack = drawing.renderer.screenshot(size);
        battle.backgroundColor = engine::colors::white;
        pictures.cardsOnWhite = drawing.renderer.screenshot(size);
        std::tie(battle.layers, overlay.layers, battle.backgroundColor) = std::tie(layers, overlayLayers, background);
        for (engine::MeshRenderer* renderer : hidden) renderer->setEnabled(true);
        return pictures;
    }

    playtest::OffscreenDrawing drawing;
};

int brightness(const Image& image, std::size_t pixel) {
    return image.pixels[pixel * 4] + image.pixels[pixel * 4 + 1] + image.pixels[pixel * 4 + 2];
}

bool near(const Image& a, const Image& b, std::size_t pixel, int tolerance) {
    for (std::size_t channel = 0; channel < 3; ++channel)
        if (std::abs(a.pixels[pixel * 4 + channel] - b.pixels[pixel * 4 + channel]) > tolerance) return false;
    return true;
}

TEST_F(RadialMenuAtTheEdges, IsWholeOnScreenAndNothingOfTheBattleOrTheHudShowsOverIt) {
    startMission(1);
    play("autoplay fair for 45");
    const Vec3 start = GE_GameMap::instance->camera().target();
    for (const Edge edge : {Edge::top, Edge::bottom, Edge::left, Edge::right}) {
        SCOPED_TRACE(fmt::format("edge {}", static_cast<int>(edge)));
        GE_BaseTower* tower = towerNear(edge, start);
        ASSERT_TRUE(tower);
        ASSERT_LT(distanceTo(edge, onScreen(*tower)), 150.f) << "the camera should take a tower close to the edge";
        GE_SubSys_UnitManager::instance->deselectUnits();
        step();
        GE_SubSys_UnitManager::instance->selectUnit(tower, false);
        wait(1.5f);
        ASSERT_FALSE(cards().empty());

        const engine::Camera& interface = *UI_MenuSystem::instance->uiCam;
        const Vec2 point = onScreen(*tower);
        for (UIO_RadialMenuItem_Base* card : cards()) {
            const engine::Bounds bounds = engine::visibleBounds(card->object());
            const Vec2 low(interface.worldToScreenPoint(bounds.min)), high(interface.worldToScreenPoint(bounds.max));
            EXPECT_TRUE(low.x >= 0.f && low.y >= 0.f && high.x <= screenSize().x && high.y <= screenSize().y)
                << "a card reaches from " << low.x << ' ' << low.y << " to " << high.x << ' ' << high.y;
            EXPECT_FALSE(point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y)
                << "a card hides the point that the menu is for";
        }
        // The camera brings the menu onto the screen: a menu that stepped off its point would pass for the menu of
        // whatever lies under its middle.
        const std::vector<UIO_SelectionRing*> rings = engine::scene().findAll<UIO_SelectionRing>();
        ASSERT_EQ(rings.size(), 1u);
        const Vec2 middle(interface.worldToScreenPoint(rings.front()->object().position()));
        EXPECT_LT(glm::distance(middle, point), 2.f) << "the menu stands away from its point";

        // Where the cards cover the picture whole, it must show them as they are alone; where they let the battle
        // through, something of it would be seen over them.
        const Pictures pictures = takePictures();
        std::size_t covered = 0, opaque = 0, clear = 0;
        for (std::size_t pixel = 0; pixel * 4 < pictures.battle.pixels.size(); ++pixel) {
            const bool drawn =
                brightness(pictures.cardsOnBlack, pixel) > 0 || brightness(pictures.cardsOnWhite, pixel) < 3 * 255;
            if (!drawn) continue;
            ++covered;
            if (!near(pictures.cardsOnBlack, pictures.cardsOnWhite, pixel, 3)) continue;
            ++opaque;
            if (near(pictures.battle, pictures.cardsOnBlack, pixel, 6)) ++clear;
        }
        ASSERT_GT(covered, 1000u);
        EXPECT_GT(static_cast<float>(opaque) / static_cast<float>(covered), 0.85f)
            << "the cards let the battle show through them";
        EXPECT_GT(static_cast<float>(clear) / static_cast<float>(std::max<std::size_t>(opaque, 1)), 0.99f)
            << "something is drawn over the cards";
        GE_SubSys_UnitManager::instance->deselectUnits();
        step();
    }
}

/// The camera goes back to where the player left it however the menu that moved it closes, but stays where a drag
/// takes it.
TEST_F(RadialMenuAtTheEdges, TheCameraGoesBackWhenATapClosesTheMenuThatMovedIt) {
    startMission(1);
    play("wait 8");
    const Vec3 start = GE_GameMap::instance->camera().target();
    BattleCamera& camera = GE_GameMap::instance->camera();
    int moved = 0;
    for (const Edge edge : {Edge::top, Edge::left, Edge::right}) {
        SCOPED_TRACE(fmt::format("edge {}", static_cast<int>(edge)));
        GE_BaseTower* tower = towerNear(edge, start);
        ASSERT_TRUE(tower);
        wait(1.f);
        const Vec3 left = camera.target();
        GE_SubSys_UnitManager::instance->selectUnit(tower, false);
        wait(1.5f);
        if (glm::distance(left, camera.target()) > 20.f) ++moved;
        // Through the middle of the screen from the tower, on open ground.
        const Vec2 away = screenSize() - onScreen(*tower);
        play(fmt::format("tap {:.0f} {:.0f}\nwait 1", away.x, screenSize().y - away.y));
        ASSERT_TRUE(GE_SubSys_UnitManager::instance->getSelectedUnits().empty()) << "the tap did not close the menu";
        EXPECT_LT(glm::distance(left, camera.target()), 1.f) << "the camera stays where the menu moved it";
    }
    ASSERT_GT(moved, 0) << "no menu moved the camera";

    GE_SubSys_UnitManager::instance->selectUnit(towerNear(Edge::top, start), false);
    wait(1.5f);
    const Vec2 middle = screenSize() * 0.5f;
    play(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} 0.3\nwait 0.6", middle.x, middle.y, middle.x + 150.f, middle.y));
    const Vec3 dragged = camera.target();
    play("key back\nwait 1");
    EXPECT_LT(glm::distance(dragged, camera.target()), 1.f) << "closing the menu undid the drag";
}

}  // namespace
