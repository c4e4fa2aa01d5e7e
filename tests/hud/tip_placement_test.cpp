// The tip about a new tower that opens as a mission starts leaves the HQ and the squad landing round it in sight.
#include <fmt/format.h>

#include <algorithm>

#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_data.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "framework/sprite_string.hpp"
#include "heroes/hero.hpp"
#include "playtest/bot/quartermaster.hpp"
#include "playtest/sight.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"
#include "support/mission_cases.hpp"
#include "units/hq.hpp"

namespace {

using Start = MissionOnScreen;

/// Where the squad lands so near the middle of the screen that the tip cannot stand clear of all of it, it may cut off
/// the end of a label, which still reads, but no more.
constexpr float mostOfIt = 0.25f;
/// On a square screen these squads land round the middle, with the HQ so far below the heroes that the tip fits beside
/// neither: it leaves the heroes in sight and stands over the HQ's label rather than over theirs.
constexpr int crowdedOnASquareScreen[] = {5, 8, 13};

float hiddenShare(const engine::Rect& cover, const engine::Rect& seen) {
    const float width = std::min(cover.x + cover.width, seen.x + seen.width) - std::max(cover.x, seen.x);
    const float height = std::min(cover.y + cover.height, seen.y + seen.height) - std::max(cover.y, seen.y);
    if (width <= 0.f || height <= 0.f) return 0.f;
    return width * height / std::max(1.f, seen.width * seen.height);
}

struct TipAtTheStart : GameOnScreen<Start> {
    void SetUp() override {
        GameOnScreen::SetUp();
        const Start start = GetParam();
        // Only a mission that brings a tower the player has not had yet opens with the tip.
        if (GE_GameData::GetTowerAtTechLevel(start.mission + 1) == towerArchType::NONE)
            GTEST_SKIP() << "no tower comes with this mission";
        // As a player who has just won the mission before.
        GE_GameData::loadSlot(0);
        playtest::skipAheadTo(start.mission);
        GE_GameData::setTechLevel(start.mission, true);
        play(fmt::format("mission {}\n until text \"NEW TOWER\" 10\n wait 1", start.mission));
    }
};

TEST_P(TipAtTheStart, LeavesTheHQAndTheLandingSquadInSight) {
    const Start start = GetParam();
    const std::optional<playtest::InterfacePiece> shown = playtest::shownTip();
    ASSERT_TRUE(shown) << "one tip is open";
    const playtest::InterfacePiece& tip = *shown;

    const bool crowded = start.screen.width * 3 == start.screen.height * 4 &&
                         std::ranges::count(crowdedOnASquareScreen, start.mission) > 0;
    std::vector<std::string> kept;
    const GE_SubSys_UnitManager& units = *GE_SubSys_UnitManager::instance;
    if (const GE_DovaVoduHQ* hq = units.getHQ()) kept.push_back(hq->object().name());
    for (const GE_BaseUnit* hero : units.getHeroes()) kept.push_back(hero->object().name());
    int labels = 0;
    for (const playtest::Sighting& seen : playtest::lookAround()) {
        const bool label = seen.kind == playtest::Sighting::Kind::text && engine::contains(seen.name, "INBOUND");
        const bool unit = seen.kind == playtest::Sighting::Kind::unit && std::ranges::count(kept, seen.name) > 0;
        if ((!label && !unit) || (crowded && seen.name == "MOBILE HQ INBOUND")) continue;
        labels += label;
        EXPECT_LE(hiddenShare(tip.area, seen.area), mostOfIt) << "the tip hides " << seen.name;
    }
    EXPECT_GT(labels, 0) << "the squad's landing is out of the picture";

    // Nor the rings that the heroes drop into: the tip's edge across one would cut off where a hero lands.
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    for (const GE_DelayedDeployment* drop : engine::scene().findAll<GE_DelayedDeployment>()) {
        const auto ring = drop->ringOnTheGround();
        if (!ring || !dynamic_cast<const GE_BaseHero*>(drop->unit.get())) continue;
        Vec2 low{camera.worldToScreenPoint(ring->min)}, high = low;
        for (const float x : {ring->min.x, ring->max.x})
            for (const float z : {ring->min.z, ring->max.z}) {
                const Vec2 corner{camera.worldToScreenPoint({x, ring->min.y, z})};
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        const engine::Rect seen{low.x, low.y, high.x - low.x, high.y - low.y};
        EXPECT_LE(hiddenShare(tip.area, seen), crowded ? mostOfIt : 0.f) << "the tip hides a hero's landing ring";
    }
}

/// A label that gives way to the tip, to the rings of the squad and to its other labels still lies by its own ring.
constexpr float labelReach = 160.f;

float distanceTo(const engine::Rect& area, Vec2 point) {
    const Vec2 nearest = glm::clamp(point, Vec2(area.x, area.y), Vec2(area.x + area.width, area.y + area.height));
    return glm::distance(nearest, point);
}

/// The unlocks that the mission brings wait for the tip to close, and the squad's labels settle round it.
TEST_P(TipAtTheStart, LeavesEveryTextReadableAndEachLabelByItsDrop) {
    std::vector<playtest::Sighting> texts;
    for (const playtest::Sighting& seen : playtest::lookAround())
        if (seen.kind == playtest::Sighting::Kind::text && seen.area.width > 0.f) texts.push_back(seen);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].area.overlaps(texts[j].area)) << texts[i].name << " overlaps " << texts[j].name;

    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    for (const GE_DelayedDeployment* drop : engine::scene().findAll<GE_DelayedDeployment>()) {
        const QVSpriteString* label = drop->label();
        if (!label || !label->object().activeInHierarchy()) continue;
        const auto seen = std::ranges::find_if(texts, [&](const playtest::Sighting& text) {
            return glm::distance(text.point, Vec2(camera.worldToScreenPoint(label->object().position()))) < 2.f;
        });
        ASSERT_NE(seen, texts.end()) << drop->deployMSG << " is not in sight";
        const Vec2 place{camera.worldToScreenPoint(drop->object().position())};
        EXPECT_LE(distanceTo(seen->area, place), labelReach) << seen->name << " strays from its drop";
    }
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, TipAtTheStart, testing::ValuesIn(everyBattleOnBothScreens()),
                         printedName<Start>);

}  // namespace
