/*
 * Finds what is on the screen and where, in pixels from the bottom left. `lookAround` walks the
 * scene through a `Survey`, which projects each text, unit, sprite and touch area and tests
 * whether a touch area covers its middle; `findByName`, `showsText` and `describeScreen` draw on
 * that list. `interfacePieces` goes another way, down the object tree of the current screen and
 * the toasts, to get the shapes the interface fills. Each call surveys the scene afresh, so
 * results describe the moment of the call. `describeScreen` puts it all into one report and turns
 * heights round to count from the top.
 */
#include "playtest/sight.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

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
#include "menu/widgets/tip_box.hpp"
#include "screens/games_service/unlock_toast.hpp"
#include "units/hq.hpp"

namespace playtest {
namespace {

using engine::Layer;
using Kind = Sighting::Kind;

constexpr engine::LayerMask interfaceLayers = Layer::QVUI | Layer::QVUIMask;
/// The faces of the round buttons: what they draw is the disc inside their square.
constexpr std::array roundFaces{std::string_view("gHQLogoOuter")};
/// A label lies within this depth of the touch area that it belongs to; a popup's wash lies further forward.
constexpr float depthOfOnePanel = 20.f;

std::optional<engine::RayHit> touchAreaAt(Vec2 point) {
    // The ray goes through the interface camera even for a point in the battle, since both cameras
    // share the screen's pixels. The menu system must exist.
    return engine::raycast(UI_MenuSystem::instance->uiCam->screenPointToRay(point), engine::infinity, interfaceLayers);
}

/// A panel stands still at no size until its turn comes.
bool waitsToGrow(const SceneObject& object) {
    return object.worldScale().x == 0.f;
}

engine::Rect screenArea() {
    return {0.f, 0.f, static_cast<float>(engine::display::width()), static_cast<float>(engine::display::height())};
}

/// The part of the screen that a box covers, seen through `camera`; none where it lies wholly beyond the edges.
engine::Rect areaOf(const engine::Bounds& box, const engine::Camera& camera) {
    // All eight corners are projected, because under a tilted camera any of them may be the
    // outermost. The box starts from the first corner, not from zero, which would stretch it to
    // the screen's corner.
    std::optional<engine::Bounds> seen;
    for (const float x : {box.min.x, box.max.x})
        for (const float y : {box.min.y, box.max.y})
            for (const float z : {box.min.z, box.max.z}) {
                const Vec3 point = camera.worldToScreenPoint({x, y, z});
                if (!seen) seen = engine::Bounds{point, point};
                seen->enclose(point);
            }
    const engine::Rect screen = screenArea();
    const float left = std::max(seen->min.x, screen.x), right = std::min(seen->max.x, screen.x + screen.width);
    const float bottom = std::max(seen->min.y, screen.y), top = std::min(seen->max.y, screen.y + screen.height);
    // On a screen 800 wide, a box from -50 to 100 is cut to 0 to 100, while one from 850 to 900
    // gives left 850 and right 800 and so counts as unseen. A box that only touches the edge gives
    // a side of zero, which is why callers ask for sides above zero.
    if (left > right || bottom > top) return {};
    return {left, bottom, right - left, top - bottom};
}

/// The box around what is drawn at and below `root`, if anything is.
std::optional<engine::Bounds> drawnBounds(SceneObject& root) {
    std::optional<engine::Bounds> total;
    for (const engine::MeshRenderer* renderer : root.findAllInChildren<engine::MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->sharedMesh()) continue;
        // Stays empty until something drawn is found, so a child with nothing to show makes no
        // piece.
        if (!total) total = renderer->bounds();
        total->enclose(renderer->bounds());
    }
    return total;
}

/// The face of a round button, when `object` is one.
const engine::MeshRenderer* roundFace(const SceneObject& object) {
    const auto* face = object.get<QVBaseObject>();
    const bool round = face && face->spriteData() &&
                       std::ranges::find(roundFaces, face->spriteData()->spriteName) != roundFaces.end();
    const auto* renderer = round ? object.get<engine::MeshRenderer>() : nullptr;
    // A face that is switched off or has no mesh does not make a round button; its object is then
    // measured as a plain rectangle.
    return renderer && renderer->enabled() && renderer->sharedMesh() ? renderer : nullptr;
}

/// A round button's disc holds its face, what is drawn on the face and what is drawn round its middle, such as its
/// ring; anything set beside it, such as a warning, is a piece of its own.
void addRoundPieces(SceneObject& button, const engine::MeshRenderer& face, std::vector<InterfacePiece>& pieces) {
    const engine::Camera& camera = *UI_MenuSystem::instance->uiCam;
    const engine::Bounds faceBounds = face.bounds();
    const Vec3 middle = faceBounds.center();
    // Compares width and height only, in world units; depth plays no part.
    const auto within = [](const engine::Bounds& box, Vec2 low, Vec2 high) {
        return box.min.x >= low.x && box.min.y >= low.y && box.max.x <= high.x && box.max.y <= high.y;
    };
    engine::Bounds disc = faceBounds;
    for (const engine::MeshRenderer* renderer : button.findAllInChildren<engine::MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->sharedMesh() || renderer == &face) continue;
        const engine::Bounds drawn = renderer->bounds();
        // The second test asks whether the drawing holds the face's middle. With a face from -10
        // to 10 both ways, a ring from -12 to 12 does and widens the disc to 12, but a warning
        // from 8 to 16 neither fits in the face nor holds the middle, so it becomes its own
        // rectangle.
        const bool onTheFace = within(drawn, Vec2(faceBounds.min), Vec2(faceBounds.max)) ||
                               within(engine::Bounds{middle, middle}, Vec2(drawn.min), Vec2(drawn.max));
        if (onTheFace) {
            disc.enclose(drawn);
        } else if (const engine::Rect area = areaOf(drawn, camera); area.width > 0.f && area.height > 0.f) {
            pieces.push_back({renderer->object().name(), area});
        }
    }
    if (const engine::Rect area = areaOf(disc, camera); area.width > 0.f && area.height > 0.f)
        pieces.push_back({button.name(), area, true});
}

void addPiecesBelow(SceneObject* root, std::vector<InterfacePiece>& pieces) {
    // Callers may pass the result of a failed search, so a null root adds nothing.
    if (!root || !root->activeInHierarchy()) return;
    const engine::Camera& camera = *UI_MenuSystem::instance->uiCam;
    // Each direct child gives one rectangle around all that is drawn below it. Only a child that
    // itself carries a round face is split up, so a round button nested deeper is part of its
    // parent's rectangle.
    for (SceneObject* child : root->children()) {
        if (!child->activeInHierarchy() || waitsToGrow(*child)) continue;
        if (const engine::MeshRenderer* face = roundFace(*child)) {
            addRoundPieces(*child, *face, pieces);
            continue;
        }
        const std::optional<engine::Bounds> drawn = drawnBounds(*child);
        if (!drawn) continue;
        const engine::Rect area = areaOf(*drawn, camera);
        if (area.width > 0.f && area.height > 0.f) pieces.push_back({child->name(), area});
    }
}

class Survey {
public:
    // Records a thing by the middle of its box. When the middle is off the screen the thing is
    // left out, even if an edge still shows.
    void add(Kind kind, std::string name, const engine::Bounds& box, bool inInterface) {
        const engine::Camera& camera =
            inInterface ? *UI_MenuSystem::instance->uiCam : *GE_Main::instance->gameMap->currentCam;
        const Vec3 place = box.center();
        const Vec2 point(camera.worldToScreenPoint(place));
        if (!_screen.contains(point)) return;
        const std::optional<engine::RayHit> cover = touchAreaAt(point);
        // Any touch area in front of a battle thing covers it. An interface thing tolerates one
        // less than 20 in front of its middle, where a smaller z is nearer: a label at z 50 is
        // reachable behind an area hit at z 35, but not behind a wash hit at z 10.
        sightings.push_back({kind, std::move(name), point,
                             !cover || (inInterface && cover->point.z > place.z - depthOfOnePanel),
                             areaOf(box, camera)});
    }

    void look(QVBaseObject& thing) {
        SceneObject& object = thing.object();
        if (waitsToGrow(object)) return;
        const bool inInterface = interfaceLayers.contains(object.layer());
        const auto* renderer = object.get<engine::MeshRenderer>();
        // The order of the cases matters: a text that is hidden or empty ends here and is not
        // tried as a sprite, while a unit shown on an interface layer passes on to the sprite
        // case.
        if (const auto* text = dynamic_cast<QVSpriteString*>(&thing)) {
            if (text->visible() && !text->currentString().empty())
                add(Kind::text, text->currentString(), engine::visibleBounds(object), inInterface);
        } else if (const auto* unit = dynamic_cast<GE_BaseUnit*>(&thing); unit && !inInterface) {
            const auto* hitBox = object.findInChildren<engine::BoxCollider>();
            const std::size_t before = sightings.size();
            // A unit without a hit box is seen as a single point, with an area of no size.
            add(Kind::unit, object.name(), hitBox ? hitBox->bounds() : engine::Bounds{object.position(), object.position()},
                false);
            // `add` may have dropped the unit as off the screen; without this check the pointer
            // would land on the sighting before it.
            if (sightings.size() > before) sightings.back().unit = unit;
        } else if (thing.spriteData() && !thing.spriteData()->isBitmapFontCharacter && renderer &&
                   renderer->enabled()) {
            add(Kind::sprite, thing.spriteData()->spriteName, renderer->bounds(), inInterface);
        }
    }

    void look(const engine::BoxCollider& area) {
        if (area.isLive() && !waitsToGrow(area.object()) && interfaceLayers.contains(area.object().layer()))
            add(Kind::touchArea, area.name(), area.bounds(), true);
    }

    std::vector<Sighting> sightings;

private:
    engine::Rect _screen = screenArea();
};

std::string describeBattle() {
    const GE_DovaVoduHQ* hq = GE_SubSys_UnitManager::instance->getHQ();
    // Reads the battle's managers without checking them, so it may be called only while a mission
    // is in progress.
    return fmt::format("state {}\nmoney {}\nwave {} of {}\nhq {}\n", engine::enumName(GE_Main::instance->state()),
                       GE_Main::instance->gameMap->buildMoney(),
                       GE_SubSys_MissionManager::instance->displayedCurrentWave(),
                       GE_SubSys_MissionManager::instance->totalWaves(), hq ? engine::toText(hq->getHealth()) : "none");
}

}  // namespace

bool InterfacePiece::covers(Vec2 point) const {
    if (!area.contains(point)) return false;
    if (!round) return true;
    const Vec2 radii(area.width * 0.5f, area.height * 0.5f);
    // Scaling by the radii turns the oval into a unit circle. In an area of 100 by 50, a point 40
    // right and 15 up of the middle becomes (0.8, 0.6), whose squared length is 1, just on the
    // edge and still covered. `addRoundPieces` makes no disc with a side of zero, so the division
    // holds.
    const Vec2 off = (point - area.center()) / radii;
    return glm::dot(off, off) <= 1.f;
}

bool InterfacePiece::overlaps(const engine::Rect& other) const {
    if (!area.overlaps(other)) return false;
    if (!round) return true;
    // Measured where the oval is a unit circle: the point of the other rectangle nearest its middle.
    const Vec2 radii(area.width * 0.5f, area.height * 0.5f), middle = area.center();
    const Vec2 nearest(std::clamp(middle.x, other.x, other.x + other.width),
                       std::clamp(middle.y, other.y, other.y + other.height));
    const Vec2 off = (nearest - middle) / radii;
    // Touching is not overlapping, hence the strict comparison. For a disc of radius 50 around
    // (50, 50) and a rectangle starting at (90, 90), the scaled offset is (0.8, 0.8) and its
    // square 1.28: the bounding boxes meet but the shapes do not. A middle inside the rectangle
    // gives zero and overlaps.
    return glm::dot(off, off) < 1.f;
}

std::string currentScreenKey() {
    const UI_MenuSystem* menus = UI_MenuSystem::instance;
    const QVUIScreenBase* screen = menus ? menus->getCurrentScreen() : nullptr;
    // An empty key stands for no menu system, no screen or a screen that is not live.
    return screen && screen->isLive() ? screen->screenKey : "";
}

std::vector<Sighting> lookAround() {
    if (!UI_MenuSystem::instance) return {};
    Survey survey;
    for (QVBaseObject* thing : engine::scene().findAll<QVBaseObject>()) survey.look(*thing);
    for (const engine::BoxCollider* area : engine::scene().findAll<engine::BoxCollider>()) survey.look(*area);
    // The list is a member of a local, which a plain return would copy.
    return std::move(survey.sightings);
}

std::vector<Sighting> findByName(std::string_view name) {
    std::vector<Sighting> exact, partial;
    for (const Sighting& seen : lookAround()) {
        // Covered things are passed over, so a name behind a popup is not found until the popup is
        // gone.
        if (!seen.reachable) continue;
        if (engine::trim(seen.name) == name) exact.push_back(seen);
        // Sprites count by their whole name only. Partial matches serve when no exact one exists:
        // with "Play" and "Play again" on the screen, "Play" finds just the first.
        if (seen.kind != Kind::sprite && engine::contains(seen.name, name)) partial.push_back(seen);
    }
    return exact.empty() ? partial : exact;
}

bool showsText(std::string_view part) {
    return std::ranges::any_of(lookAround(), [part](const Sighting& seen) {
        // Covered texts count here, unlike in `findByName`.
        return seen.kind == Kind::text && engine::contains(seen.name, part);
    });
}

std::vector<InterfacePiece> interfacePieces() {
    if (!UI_MenuSystem::instance) return {};
    std::vector<InterfacePiece> pieces;
    QVUIScreenBase* screen = UI_MenuSystem::instance->getCurrentScreen();
    if (screen && screen->isLive()) addPiecesBelow(screen->object().findChild("uiObjects"), pieces);
    // Toasts are looked for in the whole scene, so they count even when no screen is live.
    for (UnlockToast* toast : engine::scene().findAll<UnlockToast>()) addPiecesBelow(&toast->object(), pieces);
    return pieces;
}

std::vector<PathStart> pathStarts() {
    std::vector<PathStart> starts;
    if (!GE_Main::instance || !GE_Main::instance->missionInProgress() || !GE_SubSys_UnitManager::instance) return starts;
    const engine::Camera& camera = *GE_Main::instance->gameMap->currentCam;
    for (const WaypointPath& path : GE_SubSys_UnitManager::instance->getMapPaths())
        if (path && !path->empty())
            starts.push_back({path->front().pathID, Vec2(camera.worldToScreenPoint(path->front().nodePosition))});
    return starts;
}

std::optional<InterfacePiece> shownTip() {
    const auto tips = engine::scene().findAll<UIO_TipBox>();
    // With several tips there is no telling which is meant, so the answer is none, as when there
    // is no tip.
    if (tips.size() != 1) return std::nullopt;
    const UIO_TipBox& tip = *tips.front();
    const engine::Camera& ui = *UI_MenuSystem::instance->uiCam;
    // Two opposite corners at the tip's own depth are enough here, since the tip is taken as a
    // flat upright rectangle.
    const Vec3 low = ui.worldToScreenPoint({tip.borderLeft(), tip.borderBottom(), tip.z()});
    const Vec3 high = ui.worldToScreenPoint({tip.borderRight(), tip.borderTop(), tip.z()});
    return InterfacePiece{"the tip", {low.x, low.y, high.x - low.x, high.y - low.y}};
}

std::string describeScreen() {
    const float height = static_cast<float>(engine::display::height());
    // Pixels from the top left, as in a screenshot.
    const auto corners = [height](const engine::Rect& area) {
        // On a screen 600 high, an area from 100 to 150 above the bottom is written as 450 to 500
        // from the top, so the upper edge still comes first.
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", area.x, height - area.y - area.height, area.x + area.width,
                           height - area.y);
    };
    std::string report = fmt::format("screen {}\n", currentScreenKey());
    if (GE_Main::instance && GE_Main::instance->missionInProgress()) report += describeBattle();
    for (const auto& [kind, name, point, reachable, area, unit] : lookAround()) {
        if (kind == Kind::sprite) continue;
        // Line breaks in a text are written as a backslash and n, which keeps one sighting to one
        // line of the report.
        report += fmt::format("{} \"{}\" {:.0f} {:.0f}", engine::enumName(kind), engine::replaceAll(name, "\n", "\\n"),
                              point.x, height - point.y);
        if (kind == Kind::text) report += " " + corners(area);
        report += reachable ? "\n" : " (covered)\n";
    }
    for (const auto& [name, area, round] : interfacePieces())
        report += fmt::format("hud \"{}\" {}{}\n", name, corners(area), round ? " round" : "");
    for (const auto& [path, point] : pathStarts())
        report += fmt::format("path {} {:.0f} {:.0f}\n", path, point.x, height - point.y);
    return report;
}

}  // namespace playtest
