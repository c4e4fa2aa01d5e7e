/*
 * Builds the opening scene from the startScene template and adds one extra object that feeds mouse
 * wheel movement to the game. The wheel goes to the menus first and reaches the battle map only
 * when they do not take it and a mission is running.
 */
#include "app/game.hpp"

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/resources/template.hpp"
#include "menu/menu_system.hpp"

namespace {

/// A mouse cannot pinch, so its wheel zooms the battle and scrolls the lists.
class MouseWheel final : public engine::Component {
public:
    void update() override {
        const float notches = engine::input::wheel();
        // Loaded stays false until GE_Main has finished loading, so the instance dereferenced
        // below exists by then.
        if (notches == 0.f || !GE_Main::Loaded) return;
        const Vec3 pointer(engine::input::mousePosition(), 0.f);
        const GE_Main& game = *GE_Main::instance;
        if (game.menuSystem->Loading() || game.menuSystem->handleMouseWheel(notches, pointer)) return;
        if (game.missionRunning()) game.gameMap->handleMouseWheel(notches, pointer);
    }
};

}  // namespace

void startGame() {
    const engine::Template* startScene = engine::templates::find("startScene");
    if (!startScene) throw engine::StartupError("The game's data is incomplete. Run ./play.sh to build it again.");
    startScene->instantiate();
    SceneObject::create("mouse wheel").add<MouseWheel>();
}
