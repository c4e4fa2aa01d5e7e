// While the squad drops in, each label of a drop lies by its own place, whole and clear of the interface, of the
// notice of an unlock that the mission brings, of every other text and of the other build points.
#include <fmt/format.h>

#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/unit_manager.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "framework/sprite_string.hpp"
#include "playtest/sight.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"
#include "support/mission_cases.hpp"
#include "units/towers/tower.hpp"

namespace {

/// The HQ is down, the heroes are still falling.
constexpr float dropSeconds = 1.2f;
/// A label that gives way to the rings of the squad and to its other labels still lies by its own ring.
constexpr float labelReach = 160.f;

using Drop = MissionOnScreen;

float distanceTo(const engine::Rect& area, Vec2 point) {
    const Vec2 nearest = glm::clamp(point, Vec2(area.x, area.y), Vec2(area.x + area.width, area.y + area.height));
    return glm::distance(nearest, point);
}

std::string describe(const engine::Rect& area) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", area.x, area.y, area.width, area.height);
}

/// The pad of a build point, in map units from its middle.
constexpr float padRadius = 54.f;

engine::Rect padOnTheScreen(const GE_BaseUnit& pad, const engine::Camera& camera) {
    const Vec3 middle = pad.position();
    Vec2 low{camera.worldToScreenPoint(middle)}, high = low;
    for (const Vec3 rim : {Vec3(padRadius, 0.f, 0.f), Vec3(-padRadius, 0.f, 0.f), Vec3(0.f, 0.f, padRadius),
                           Vec3(0.f, 0.f, -padRadius)}) {
        const Vec2 place{camera.worldToScreenPoint(middle + rim)};
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

struct DropLabels : GameOnScreen<Drop> {};

TEST_P(DropLabels, LieByTheirDropsClearOfTheInterfaceAndOfOtherTexts) {
    startMission(GetParam().mission);
    wait(dropSeconds);

    std::vector<playtest::Sighting> texts;
    for (const playtest::Sighting& seen : playtest::lookAround())
        if (seen.kind == playtest::Sighting::Kind::text && seen.area.width > 0.f) texts.push_back(seen);
    const std::vector<playtest::InterfacePiece> pieces = playtest::interfacePieces();
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    const engine::Rect screen{0.f, 0.f, static_cast<float>(GetParam().screen.width),
                              static_cast<float>(GetParam().screen.height)};
    int labels = 0;
    for (const GE_DelayedDeployment* drop : engine::scene().findAll<GE_DelayedDeployment>()) {
        const QVSpriteString* label = drop->label();
        if (!label || !label->object().activeInHierarchy()) continue;
        const Vec2 middle{camera.worldToScreenPoint(label->object().position())};
        const auto seen = std::ranges::find_if(
            texts, [&](const playtest::Sighting& text) { return glm::distance(text.point, middle) < 2.f; });
        if (seen == texts.end()) continue;
        ++labels;
        const engine::Rect& area = seen->area;
        const std::string what = fmt::format("{} at {}", seen->name, describe(area));
        EXPECT_TRUE(area.x >= 0.f && area.y >= 0.f && area.x + area.width <= screen.width &&
                    area.y + area.height <= screen.height)
            << what << " is cut by the screen's edge";
        EXPECT_LE(distanceTo(area, Vec2(camera.worldToScreenPoint(drop->object().position()))), labelReach)
            << what << " strays from its drop";
        for (const playtest::InterfacePiece& piece : pieces)
            EXPECT_FALSE(piece.overlaps(area)) << what << " lies under " << piece.name << " " << describe(piece.area);
        for (const playtest::Sighting& other : texts) {
            if (&other == &*seen) continue;
            EXPECT_FALSE(area.overlaps(other.area)) << what << " overlaps " << other.name;
        }
        // Over the pad of another build point, it would seem to name that one.
        for (const GE_BaseUnit* pad : GE_SubSys_UnitManager::instance->getTowers()) {
            if (pad == drop->unit.get() || static_cast<const GE_BaseTower*>(pad)->isHQTower ||
                !pad->object().activeInHierarchy())
                continue;
            EXPECT_FALSE(padOnTheScreen(*pad, camera).overlaps(area))
                << what << " lies on the build point at " << describe(padOnTheScreen(*pad, camera));
        }
    }
    EXPECT_GT(labels, 0) << "no label of the squad's landing is in sight";
}

/// The height of a label's plate on the screen, across its lines, where its middle lies.
float shownHeight(QVSpriteString& label, const engine::Camera& camera) {
    const engine::Bounds laid = engine::visibleBounds(label.object());
    const Vec3 middle = laid.center();
    return glm::distance(Vec2(camera.worldToScreenPoint({middle.x, middle.y, laid.min.z})),
                         Vec2(camera.worldToScreenPoint({middle.x, middle.y, laid.max.z})));
}

struct DropLabelSizes : GameOnScreen<Drop> {};

// The HQ's and the heroes' labels as they fall, then a tower's beside the heroes', near the camera and far from it.
TEST_P(DropLabelSizes, AreOneSizeWhateverDrops) {
    startMission(GetParam().mission);
    std::vector<std::pair<std::string, float>> heights;
    const auto measure = [&heights] {
        const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
        for (const GE_DelayedDeployment* drop : engine::scene().findAll<GE_DelayedDeployment>())
            if (QVSpriteString* label = drop->label(); label && label->object().activeInHierarchy())
                heights.emplace_back(label->currentString(), shownHeight(*label, camera));
    };
    wait(0.6f);
    measure();
    play("wait 1.2\nbuild gatling at tower_installPoint\nwait 0.1");
    measure();
    const auto named = [&heights](std::string_view text) {
        return std::ranges::any_of(heights, [text](const auto& height) { return height.first == text; });
    };
    ASSERT_TRUE(named("MOBILE HQ INBOUND") && named("HERO INBOUND") && named("TOWER INBOUND"));
    const auto [lowest, highest] = std::ranges::minmax(heights, {}, &std::pair<std::string, float>::second);
    EXPECT_NEAR(lowest.second, highest.second, 1.f)
        << lowest.first << " is " << lowest.second << " pixels tall, " << highest.first << " " << highest.second;
}

INSTANTIATE_TEST_SUITE_P(NearAndFar, DropLabelSizes,
                         testing::Values(Drop{1, {1280, 720}}, Drop{24, {1024, 768}}), printedName<Drop>);

INSTANTIATE_TEST_SUITE_P(WideAndSquare, DropLabels, testing::ValuesIn(everyBattleOnBothScreens()), printedName<Drop>);

}  // namespace
