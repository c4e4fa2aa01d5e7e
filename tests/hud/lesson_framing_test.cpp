// The tutorial shows the player what each lesson asks him to touch.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>

#include "battle/game_map.hpp"
#include "engine/core/text.hpp"
#include "battle/unit_manager.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/base_object.hpp"
#include "enemies/enemy.hpp"
#include "heroes/hero.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "menu/menu_system.hpp"
#include "playtest/sight.hpp"
#include "support/game_test.hpp"

#include <fmt/format.h>

namespace {

/// The landing pad painted on the ground round the HQ reaches this far from it, at its corners, with its shade drawn
/// this much nearer the viewer.
constexpr float hqPadRadius = 216.f, hqPadShadeDrop = 8.f;
constexpr int hqPadCorners = 8, padEdgeSteps = 12;

/// The lessons as a pupil does them: the look round, the first walk up to where it asks for a place, and on through
/// the practice tower and the ability up to the tip about the first tower to build.
const std::string lookRound =
    "mission 0\n wait 1\n drag 500 200 500 600\n drag 500 600 500 200\n drag 500 600 500 200\n";
const std::string throughTheFirstWalk =
    lookRound + "until text \"TAP UNIT TO SELECT\"\n tap hero_engineer\n until text \"MOVE UNIT TO THIS LOCATION\"\n";
const std::string throughTheFirstTowerTip =
    throughTheFirstWalk +
    "tap gGroundTipRing\n until text \"STAND NEAR TOWER TO REPAIR IT\" 90\n wait 2\n tap gGroundTipRing\n"
    "until text \"TAP ABILITY TO READY IT\" 60\n tap gSkillIconUltratower\n"
    "until text \"TARGET THE ABILITY ON THIS TOWER\"\n tap gGroundTipRing\n until text \"NEW TOWER\" 90\n wait 1";

std::optional<playtest::InterfacePiece> shownMessage() {
    for (playtest::InterfacePiece& piece : playtest::interfacePieces())
        if (engine::contains(piece.name, "gHudMsgPanel")) return std::move(piece);
    return std::nullopt;
}

/// What a lesson shows beside what it asks to touch, the hero, the HQ and the pad that the HQ stands on, is not hidden
/// under the message that comes with it: the HQ's shadow and health ring are left aside, since they lie on the ground
/// round it as the pad does.
void expectNothingUnderTheMessage(std::string_view moment) {
    const std::optional<playtest::InterfacePiece> message = shownMessage();
    if (!message) return;
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    for (const auto& hero : GE_SubSys_UnitManager::instance->getHeroes()) {
        if (!hero->object().activeInHierarchy()) continue;
        EXPECT_FALSE(message->overlaps(camera.worldToScreenRect(engine::visibleBounds(hero->object()))))
            << hero->object().name() << " stands under the message panel " << moment;
    }
    GE_DovaVoduHQ* hq = GE_SubSys_UnitManager::instance->getHQ();
    if (!hq || !hq->object().activeInHierarchy()) return;
    for (const engine::MeshRenderer* part : hq->object().findAllInChildren<engine::MeshRenderer>()) {
        if (!part->enabled() || !part->object().activeInHierarchy() || !part->sharedMesh() ||
            part->object().name() == "hqShadow")
            continue;
        if (const auto* sprite = part->object().get<QVBaseObject>(); sprite && sprite->spriteData()) continue;
        const engine::Rect drawn = camera.worldToScreenRect(part->bounds());
        EXPECT_FALSE(message->overlaps(drawn))
            << "the HQ's " << part->object().name()
            << fmt::format(" at {:.0f},{:.0f} {:.0f}x{:.0f}", drawn.x, drawn.y, drawn.width, drawn.height)
            << " lies under the message panel " << moment;
    }
    const Vec3 middle = hq->position();
    const auto corner = [&](int index) {
        const float angle = 2.f * std::numbers::pi_v<float> * (static_cast<float>(index) + 0.5f) / hqPadCorners;
        return Vec3(middle.x + std::sin(angle) * hqPadRadius, 0.f,
                    middle.z + std::cos(angle) * hqPadRadius - hqPadShadeDrop);
    };
    // Along its edges, since the panel's corner can cut one between two of the pad's corners.
    for (int side = 0; side < hqPadCorners; ++side)
        for (int step = 0; step < padEdgeSteps; ++step) {
            const Vec3 rim = engine::lerp(corner(side), corner(side + 1), static_cast<float>(step) / padEdgeSteps);
            const Vec2 seen(camera.worldToScreenPoint(rim));
            if (message->covers(seen)) {
                ADD_FAILURE() << fmt::format("the HQ's pad at {:.0f},{:.0f}", seen.x, seen.y)
                              << " reaches under the message panel " << moment;
                return;
            }
        }
}

}  // namespace

class LessonFraming : public GameTest, public testing::WithParamInterface<engine::Resolution> {};

TEST_P(LessonFraming, TheHeroToBeMovedAndHisDestinationStandClearOfTheMessagePanel) {
    config.screen = GetParam();
    restart();
    boot();
    play(throughTheFirstWalk + "wait 2");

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
    // The HQ beside him stays clear of the panel too.
    expectNothingUnderTheMessage("as he is to be sent off");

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

TEST_P(LessonFraming, TheTipAboutTheFirstTowerToBuildLeavesThePracticeTowerAndTheHeroInSight) {
    config.screen = GetParam();
    restart();
    boot();
    play(throughTheFirstTowerTip);

    const std::optional<playtest::InterfacePiece> shown = playtest::shownTip();
    ASSERT_TRUE(shown) << "one tip is open";
    const playtest::InterfacePiece& tip = *shown;
    const auto sightings = playtest::lookAround();
    for (const std::string_view name : {"gatling1", "hero_engineer"}) {
        const auto seen = std::ranges::find(sightings, name, &playtest::Sighting::name);
        ASSERT_NE(seen, sightings.end()) << name << " is out of the picture";
        EXPECT_FALSE(tip.overlaps(seen->area)) << "the tip hides " << name;
    }
}

// The first enemies are fought where the lessons leave the camera: the pupil must see them come in and be beaten, not
// lose them behind the hero cards or the buttons. Only the messages are left aside: a fish that gets away passes under
// them on its way to the HQ below the picture.
TEST_P(LessonFraming, TheFirstTwoWavesAreFoughtClearOfTheInterface) {
    config.screen = GetParam();
    restart();
    boot();
    std::set<std::string> reported;
    const auto watchTheFight = [&](std::string_view wave, std::string_view until) {
        const bool over = waitUntil(
            [&] {
                std::vector<playtest::InterfacePiece> pieces = playtest::interfacePieces();
                std::erase_if(pieces, [](const playtest::InterfacePiece& piece) {
                    return engine::contains(piece.name, "gHudMsgPanel") || piece.name == "gameSprite_gHQWarning";
                });
                for (const playtest::Sighting& seen : playtest::lookAround()) {
                    if (seen.kind != playtest::Sighting::Kind::unit ||
                        !dynamic_cast<const GE_BaseEnemy*>(static_cast<const GE_BaseUnit*>(seen.unit)))
                        continue;
                    for (const playtest::InterfacePiece& piece : pieces)
                        if (piece.overlaps(seen.area) && reported.insert(std::string(wave) + piece.name).second)
                            ADD_FAILURE() << "in " << wave << ", " << seen.name
                                          << fmt::format(" at {:.0f},{:.0f}", seen.point.x, seen.point.y)
                                          << " walks under " << piece.name;
                }
                return playtest::showsText(until);
            },
            120.f);
        EXPECT_TRUE(over) << wave << " was not over in time";
    };
    play(throughTheFirstWalk + "tap gGroundTipRing");
    watchTheFight("the first wave", "STAND NEAR TOWER TO REPAIR IT");
    play("wait 2\n tap gGroundTipRing\n until text \"TAP ABILITY TO READY IT\" 60\n tap gSkillIconUltratower\n"
         "until text \"TARGET THE ABILITY ON THIS TOWER\"\n tap gGroundTipRing");
    // The hero cards come in with the abilities, so this is the first wave that they could hide.
    watchTheFight("the second wave", "NEW TOWER");
}

// The first lesson asks the pupil to drag the ground, and lasts until he has dragged far enough: a first short drag
// must leave its sign whole in the picture and its message up, so that he knows to go on.
TEST_P(LessonFraming, TheDragLessonKeepsItsSignInSightAndItsMessageUpUntilItIsDone) {
    config.screen = GetParam();
    restart();
    boot();
    const auto signOnScreen = [](std::string_view moment) {
        const auto objects = engine::scene().findAll<QVBaseObject>();
        const auto sign = std::ranges::find_if(objects, [](const QVBaseObject* object) {
            return object->spriteData() && object->spriteData()->spriteName == "gPanDragHint";
        });
        ASSERT_NE(sign, objects.end()) << "no drag sign " << moment;
        const engine::Rect drawn =
            GE_GameMap::instance->mapCamera->worldToScreenRect(engine::visibleBounds((*sign)->object()));
        EXPECT_TRUE(drawn.x >= 0.f && drawn.y >= 0.f &&
                    drawn.x + drawn.width <= static_cast<float>(engine::display::width()) &&
                    drawn.y + drawn.height <= static_cast<float>(engine::display::height()))
            << fmt::format("the drag sign at {:.0f},{:.0f} {:.0f}x{:.0f} is cut by the screen's edge ", drawn.x,
                           drawn.y, drawn.width, drawn.height)
            << moment;
    };
    play("mission 0\n wait 1.5");
    signOnScreen("as the tutorial starts");
    // A player's first look round: a short stroke up and to the left, as one was seen to make.
    play("drag 500 300 380 200\n wait 10");
    signOnScreen("after a short drag");
    EXPECT_TRUE(playtest::showsText("Welcome to DOVAVODU")) << "the lesson's message went before the lesson was done";
    play("drag 300 400 700 400\n until text \"This is your HQ\" 10");
    EXPECT_FALSE(playtest::showsText("Welcome to DOVAVODU")) << "the welcome stayed up beside the next lesson";
}

// A pupil who sends the hero to stand by the practice tower has it mended before the repair lesson can ask him to:
// the lesson then ends at once, and its message must not come up afterwards beside the next lesson's label.
TEST_P(LessonFraming, ARepairLessonThatIsOverAtOnceLeavesNoMessageBesideTheNextOne) {
    config.screen = GetParam();
    restart();
    boot();
    play(throughTheFirstWalk + "tap gGroundTipRing\n until text \"Here come the locals\" 30\n wait 0.5");
    const GE_BaseTower* practice = GE_GameMap::instance->taggedTower("tutorialTower_B");
    ASSERT_NE(practice, nullptr);
    // Beside the tower, on the side away from the road; he is still selected from the walk.
    const Vec3 seen = GE_GameMap::instance->mapCamera->worldToScreenPoint(practice->position() + Vec3(-70.f, 0.f, 0.f));
    play(fmt::format("tap {} {}\n until text \"TAP ABILITY TO READY IT\" 90", seen.x,
                     static_cast<float>(engine::display::height()) - seen.y));
    const bool repairTalk = waitUntil([] { return playtest::showsText("They scratched the paint"); }, 5.f);
    EXPECT_FALSE(repairTalk) << "the repair lesson's message came up beside \"TAP ABILITY TO READY IT\"";
    EXPECT_TRUE(playtest::showsText("TAP ABILITY TO READY IT"));
}

/// A lesson, and what it asks the player to touch.
struct Lesson {
    std::string_view label;
    std::string_view touched;
    /// The start of the message that comes with the label, if one does.
    std::string_view message;
    /// How the pupil then does what it asks.
    std::string_view done;
};

constexpr Lesson lessons[] = {
    {"TAP UNIT TO SELECT", "hero_engineer", "Your Engineer has arrived", "tap hero_engineer"},
    {"MOVE UNIT TO THIS LOCATION", "gGroundTipRing", "Now tap the ground", "tap gGroundTipRing"},
    {"STAND NEAR TOWER TO REPAIR IT", "gGroundTipRing", "They scratched the paint",
     "tap gGroundTipRing\n until text \"TAP ABILITY TO READY IT\" 60\n tap gSkillIconUltratower"},
    {"TARGET THE ABILITY ON THIS TOWER", "gGroundTipRing", "",
     "tap gGroundTipRing\n until text \"NEW TOWER\" 90\n wait 1\n key back"},
    {"BUILD A GATLING TOWER HERE", "gGroundTipRing", "Every kill adds to your budget",
     "tap gGroundTipRing\n tap gTowerBtnGatlingLVL1"},
};

// A player sees the label, looks for the thing, and touches it where he saw it: the camera must not still be on its
// way, nor the message that comes with the label lie over it.
TEST_P(LessonFraming, WhatALessonAsksToTouchStaysWhereItFirstShows) {
    config.screen = GetParam();
    restart();
    boot();
    play(lookRound);
    for (const Lesson& lesson : lessons) {
        play(fmt::format("until text \"{}\" 90", lesson.label));
        const auto seen = playtest::findByName(lesson.touched);
        ASSERT_FALSE(seen.empty()) << lesson.touched << " is out of sight as \"" << lesson.label << "\" shows";
        const Vec2 first = seen.front().point;
        const auto expectStillAndClear = [&](std::string_view moment) {
            const Vec2 later = playtest::findByName(lesson.touched).front().point;
            EXPECT_LT(glm::distance(first, later), 2.f)
                << lesson.touched
                << fmt::format(" moved from {:.0f},{:.0f} to {:.0f},{:.0f}", first.x, first.y, later.x, later.y) << ' '
                << moment << " \"" << lesson.label << "\" showed";
            // The box that the label is written on, as well as what it points at.
            const auto sightings = playtest::lookAround();
            const auto box = std::ranges::find(sightings, std::string_view("gTutorialTipbox"), &playtest::Sighting::name);
            for (const playtest::InterfacePiece& piece : playtest::interfacePieces()) {
                EXPECT_FALSE(piece.covers(later))
                    << lesson.touched << " for \"" << lesson.label << "\" lies under " << piece.name << ' ' << moment;
                if (box != sightings.end()) {
                    EXPECT_FALSE(piece.overlaps(box->area))
                        << "the box of \"" << lesson.label << "\" reaches under " << piece.name << ' ' << moment;
                }
            }
        };
        play("wait 2");
        expectStillAndClear("2 s after");
        expectNothingUnderTheMessage(fmt::format("2 s after \"{}\" showed", lesson.label));
        if (!lesson.message.empty()) {
            play(fmt::format("until text \"{}\" 10", lesson.message));
            expectStillAndClear("once its message came after");
            expectNothingUnderTheMessage(fmt::format("while \"{}\" shows", lesson.message));
        }
        play(lesson.done);
    }

    // The build points that the next wave reveals land in the picture as the player left it, nearer than the lessons
    // keep it: a zoom then would move the ground under a finger that is about to touch one of them.
    play("wheel 500 400 3\n until text \"More build points\" 120");
    // Off the middle, which a zoom alone leaves in place.
    const Vec2 aside = Vec2(engine::display::width(), engine::display::height()) * 0.25f;
    const auto groundAside = [&] { return GE_GameMap::instance->camera().groundUnder(aside).value_or(Vec3(0.f)); };
    const Vec3 before = groundAside();
    play("wait 1");
    EXPECT_LT(glm::distance(before, groundAside()), 1.f) << "the camera moved as the build points came";
}

// The last wave glides the camera to the spare tower while the pupil may already be reaching for a build point: his tap
// must land on the build point he touched, not on whatever ground slid under his finger.
TEST_P(LessonFraming, ATapWhileTheCameraGlidesLandsWhereItWasAimed) {
    config.screen = GetParam();
    restart();
    boot();
    play(throughTheFirstTowerTip +
         "\n key back\n until text \"BUILD A GATLING TOWER HERE\"\n tap gGroundTipRing\n tap gTowerBtnGatlingLVL1\n"
         // Far enough off for the glide back to last a while.
         "until text \"More build points\" 120\n wait 1\n drag 300 200 900 500\n until text \"Last wave\" 120");

    const auto pads = playtest::findByName("tower_installPoint");
    ASSERT_FALSE(pads.empty()) << "no build point is in the picture as the last wave comes";
    const auto* pad = static_cast<const GE_BaseUnit*>(pads.front().unit);
    const auto seen = [pad] { return Vec2(GE_GameMap::instance->mapCamera->worldToScreenPoint(pad->position())); };
    const Vec2 touched = seen();
    const float height = static_cast<float>(engine::display::height());
    play(fmt::format("press {} {}\n wait 0.15\n", touched.x, height - touched.y));
    ASSERT_GT(glm::distance(touched, seen()), 20.f) << "the camera stood still under the finger";
    play("release");
    const auto& selection = GE_SubSys_UnitManager::instance->getSelectedUnits();
    EXPECT_TRUE(selection.size() == 1 && selection.front().get() == pad)
        << "the tap did not select the build point it was aimed at";
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, LessonFraming,
                         testing::Values(engine::Resolution{1280, 720}, engine::Resolution{1024, 768}));
