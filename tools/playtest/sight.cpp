#include "playtest/sight.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/text.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/screen_base.hpp"
#include "framework/sprite_string.hpp"
#include "menu/menu_system.hpp"
#include "units/hq.hpp"

namespace playtest {
namespace {

using engine::Layer;
using Kind = Sighting::Kind;

constexpr engine::LayerMask interfaceLayers = Layer::QVUI | Layer::QVUIMask;
/// A label lies within this depth of the touch area that it belongs to; a popup's wash lies further forward.
constexpr float depthOfOnePanel = 20.f;

std::optional<engine::RayHit> touchAreaAt(Vec2 point) {
    return engine::raycast(UI_MenuSystem::instance->uiCam->screenPointToRay(point), engine::infinity, interfaceLayers);
}

/// A panel stands still at no size until its turn comes.
bool waitsToGrow(const SceneObject& object) {
    return object.worldScale().x == 0.f;
}

class Survey {
public:
    void add(Kind kind, std::string name, Vec3 place, bool inInterface) {
        const engine::Camera& camera =
            inInterface ? *UI_MenuSystem::instance->uiCam : *GE_Main::instance->gameMap->currentCam;
        const Vec2 point(camera.worldToScreenPoint(place));
        if (!_screen.contains(point)) return;
        const std::optional<engine::RayHit> cover = touchAreaAt(point);
        sightings.push_back(
            {kind, std::move(name), point, !cover || (inInterface && cover->point.z > place.z - depthOfOnePanel)});
    }

    void look(QVBaseObject& thing) {
        SceneObject& object = thing.object();
        if (waitsToGrow(object)) return;
        const bool inInterface = interfaceLayers.contains(object.layer());
        const auto* renderer = object.get<engine::MeshRenderer>();
        if (const auto* text = dynamic_cast<QVSpriteString*>(&thing)) {
            if (text->visible() && !text->currentString().empty())
                add(Kind::text, text->currentString(), engine::visibleBounds(object).center(), inInterface);
        } else if (const auto* unit = dynamic_cast<GE_BaseUnit*>(&thing); unit && !inInterface) {
            const auto* hitBox = object.findInChildren<engine::BoxCollider>();
            add(Kind::unit, object.name(), hitBox ? hitBox->bounds().center() : object.position(), false);
        } else if (thing.spriteData() && !thing.spriteData()->isBitmapFontCharacter && renderer &&
                   renderer->enabled()) {
            add(Kind::sprite, thing.spriteData()->spriteName, renderer->bounds().center(), inInterface);
        }
    }

    void look(const engine::BoxCollider& area) {
        if (area.isLive() && !waitsToGrow(area.object()) && interfaceLayers.contains(area.object().layer()))
            add(Kind::touchArea, area.name(), area.bounds().center(), true);
    }

    std::vector<Sighting> sightings;

private:
    engine::Rect _screen{0.f, 0.f, static_cast<float>(engine::display::width()),
                         static_cast<float>(engine::display::height())};
};

std::string describeBattle() {
    const GE_DovaVoduHQ* hq = GE_SubSys_UnitManager::instance->getHQ();
    return fmt::format("state {}\nmoney {}\nwave {} of {}\nhq {}\n", engine::enumName(GE_Main::instance->state()),
                       GE_Main::instance->gameMap->buildMoney(),
                       GE_SubSys_MissionManager::instance->displayedCurrentWave(),
                       GE_SubSys_MissionManager::instance->totalWaves(), hq ? engine::toText(hq->getHealth()) : "none");
}

}  // namespace

std::string currentScreenKey() {
    const UI_MenuSystem* menus = UI_MenuSystem::instance;
    const QVUIScreenBase* screen = menus ? menus->getCurrentScreen() : nullptr;
    return screen && screen->isLive() ? screen->screenKey : "";
}

std::vector<Sighting> lookAround() {
    if (!UI_MenuSystem::instance) return {};
    Survey survey;
    for (QVBaseObject* thing : engine::scene().findAll<QVBaseObject>()) survey.look(*thing);
    for (const engine::BoxCollider* area : engine::scene().findAll<engine::BoxCollider>()) survey.look(*area);
    return std::move(survey.sightings);
}

std::vector<Sighting> findByName(std::string_view name) {
    std::vector<Sighting> exact, partial;
    for (const Sighting& seen : lookAround()) {
        if (!seen.reachable) continue;
        if (engine::trim(seen.name) == name) exact.push_back(seen);
        if (seen.kind != Kind::sprite && engine::contains(seen.name, name)) partial.push_back(seen);
    }
    return exact.empty() ? partial : exact;
}

bool showsText(std::string_view part) {
    return std::ranges::any_of(lookAround(), [part](const Sighting& seen) {
        return seen.kind == Kind::text && engine::contains(seen.name, part);
    });
}

std::string describeScreen() {
    std::string report = fmt::format("screen {}\n", currentScreenKey());
    if (GE_Main::instance && GE_Main::instance->missionInProgress()) report += describeBattle();
    for (const auto& [kind, name, point, reachable] : lookAround())
        if (kind != Kind::sprite)
            report += fmt::format(
                "{} \"{}\" {:.0f} {:.0f}{}\n", engine::enumName(kind), engine::replaceAll(name, "\n", "\\n"), point.x,
                static_cast<float>(engine::display::height()) - point.y, reachable ? "" : " (covered)");
    return report;
}

}  // namespace playtest
