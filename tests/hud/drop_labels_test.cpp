// While the squad drops in, each label of a drop lies by its own place, whole and clear of the interface, of the
// notice of an unlock that the mission brings, and of every other text.
#include <fmt/format.h>

#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "framework/sprite_string.hpp"
#include "playtest/sight.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace {

constexpr int campaignLevels = 28;
/// The HQ is down, the heroes are still falling.
constexpr float dropSeconds = 1.2f;
/// A label that gives way to the rings of the squad and to its other labels still lies by its own ring.
constexpr float labelReach = 160.f;

struct Drop {
    int mission;
    engine::Resolution screen;
};

void PrintTo(const Drop& drop, std::ostream* out) {
    *out << "mission" << drop.mission << "_at_" << drop.screen.width << "x" << drop.screen.height;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

float distanceTo(const engine::Rect& area, Vec2 point) {
    const Vec2 nearest = glm::clamp(point, Vec2(area.x, area.y), Vec2(area.x + area.width, area.y + area.height));
    return glm::distance(nearest, point);
}

std::string describe(const engine::Rect& area) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", area.x, area.y, area.width, area.height);
}

struct DropLabels : GameTest, testing::WithParamInterface<Drop> {};

TEST_P(DropLabels, LieByTheirDropsClearOfTheInterfaceAndOfOtherTexts) {
    config.screen = GetParam().screen;
    restart();
    boot();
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
            EXPECT_FALSE(overlap(area, other.area)) << what << " overlaps " << other.name;
        }
    }
    EXPECT_GT(labels, 0) << "no label of the squad's landing is in sight";
}

std::vector<Drop> drops() {
    std::vector<Drop> all;
    for (const engine::Resolution screen : {engine::Resolution{1280, 720}, engine::Resolution{1024, 768}})
        for (int mission = 1; mission < campaignLevels; ++mission) all.push_back({mission, screen});
    return all;
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, DropLabels, testing::ValuesIn(drops()), printedName<Drop>);

}  // namespace
