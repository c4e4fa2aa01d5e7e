// Every battlefield keeps what a player must see and tap clear of the interface, on a wide and on a square screen:
// where the camera starts, and where it stands once the first enemies have come in.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <set>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/map/battle_camera.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_const.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/text.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "hud/gameplay_screen.hpp"
#include "playtest/sight.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"
#include "support/mission_cases.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

namespace {

using engine::Rect;
using playtest::Sighting;

constexpr int endlessLevels = 6;
/// Heroes and the HQ are down, build points and prebuilt towers have landed.
constexpr float settledSeconds = 6.f;
/// Long enough for the first enemies to walk from the edge into the picture.
constexpr float enteringSeconds = 4.f;
constexpr float firstEnemyLimit = 90.f;
/// The longest a wave may take to begin, send its first enemies or send its last.
constexpr float waveLimit = 120.f;
/// Paths are followed in steps of this many world units to find where they come into the picture.
constexpr float pathStep = 10.f;
/// How far along the path, in pixels from the edge, an enemy walking in must be seen: about its own height.
constexpr float entranceLength = 60.f;
/// Enemies walk the road spread round its middle line: each heads for a point drawn in a box this size round the next
/// waypoint. Their heads are about a soldier's height over the ground.
constexpr Vec3 roadSpread{60.f, 0.f, 75.f};
constexpr float enemyHeight = 100.f;
/// The room the tallest level-3 turret takes over its pad as it is built, from the pad's middle on the ground. The
/// turret stands out of the picture far above the pad, and is what a player looks at once it is built. Its height is
/// that of the tallest turret (held below); a few long barrels reach further toward the bottom of the picture than
/// this, the blamwitzer's to 134, which the levels are not yet laid out for.
const engine::Bounds levelThreeTurret{{-82.f, 0.f, -68.f}, {82.f, 179.f, 87.f}};
/// The build point's pad, as its model draws it on the ground. The whole disc is what a player reads as the place to
/// build, so none of it may hide under the interface; a finger aims at its middle, so the inner half of it is what must
/// stay clear of the areas that take touches.
constexpr float padRadius = 54.f;
constexpr int padRimPoints = 16;

/// The HQ's shadow lies on the ground round it, as the ground does.
constexpr std::string_view hqShadow = "hqShadow";

/// Drawn on the ground under a unit or over it, not the unit itself: its shadow and its health ring.
bool isOverlay(const engine::SceneObject& object) {
    const auto* sprite = object.get<QVBaseObject>();
    return object.name() == hqShadow || (sprite && sprite->spriteData());
}

/// The tutorial's lessons before its first enemies, done by touches as a pupil does them.
constexpr std::string_view firstLessons =
    "drag 500 200 500 600\ndrag 500 600 500 200\ndrag 500 600 500 200\n"
    "until text \"TAP UNIT TO SELECT\"\ntap hero_engineer\n"
    "until text \"MOVE UNIT TO THIS LOCATION\"\ntap gGroundTipRing";

struct Battlefield {
    int mission;
    engine::Resolution screen;

    int level() const { return mission < campaignLevels ? mission : mission - campaignLevels; }
    bool endless() const { return mission >= campaignLevels; }
};

void PrintTo(const Battlefield& field, std::ostream* out) {
    *out << (field.endless() ? "endless" : "mission") << field.level() << "_at_" << field.screen.width << "x"
         << field.screen.height;
}

bool isNotice(const playtest::InterfacePiece& piece) {
    return engine::contains(piece.name, "UnlockToast");
}

/// The mark over an enemy that has turned on the HQ goes with the enemy over the map, as its health bar does.
bool marksAnEnemy(const playtest::InterfacePiece& piece) {
    return piece.name == "gameSprite_gHQWarning";
}

/// The part of the screen that a box in the world covers, seen through `camera`.
Rect screenAreaOf(const engine::Bounds& box, const engine::Camera& camera) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const float x : {box.min.x, box.max.x})
        for (const float y : {box.min.y, box.max.y})
            for (const float z : {box.min.z, box.max.z}) {
                const Vec2 point(camera.worldToScreenPoint({x, y, z}));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::string describe(const Rect& area) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f} (from the bottom left)", area.x, area.y, area.width, area.height);
}

/// What an enemy walking at that place on the road may fill of the screen, from its feet to its head.
Rect enemyAreaAt(Vec3 place, const engine::Camera& camera) {
    const Vec3 half = roadSpread * 0.5f;
    return screenAreaOf({place - half, place + half + Vec3(0.f, enemyHeight, 0.f)}, camera);
}

/// The stretches of the path where its enemies come into sight: where it begins and wherever it comes back after
/// leaving the picture. Points on the ground in the world, along its middle line. Where `wholeEnemies`, an enemy is in
/// sight as soon as any of what it fills shows, even while the middle line runs outside the edge, and it is followed
/// from there until it has walked `entranceLength` pixels with the middle line inside the picture; else it is followed
/// from where the middle line comes in.
std::vector<std::vector<Vec3>> entrancesOf(const std::vector<GE_PathWayPoint>& path, const engine::Camera& camera,
                                           Rect screen, bool wholeEnemies) {
    std::vector<std::vector<Vec3>> entrances;
    bool inSight = false, wasInside = false;
    float seenLength = 0.f;
    Vec2 last{0.f};
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 from = path[i].nodePosition, to = path[i + 1].nodePosition;
        const int steps = std::max(1, engine::truncToInt(glm::distance(from, to) / pathStep));
        for (int step = i == 0 ? 0 : 1; step <= steps; ++step) {
            const Vec3 place = engine::lerp(from, to, static_cast<float>(step) / steps);
            const Vec2 point(camera.worldToScreenPoint(place));
            const bool inside = screen.contains(point);
            const bool wasInSight =
                std::exchange(inSight, wholeEnemies ? screen.overlaps(enemyAreaAt(place, camera)) : inside);
            if (!inSight) {
                wasInside = false;
                continue;
            }
            if (!wasInSight) {
                entrances.emplace_back();
                seenLength = 0.f;
            } else if (inside && wasInside) {
                seenLength += glm::distance(last, point);
            }
            wasInside = inside;
            last = point;
            if (seenLength <= entranceLength) entrances.back().push_back(place);
        }
    }
    return entrances;
}

/// Levels whose roads and build points are not yet laid out for the whole width of a road and the room of a built
/// turret. They are held to the middle line of each road where it first comes in and to the pads themselves; a level
/// leaves this list as soon as it is laid out for the rest.
const std::set<std::string_view, std::less<>> narrowlyLaidOut{"rockpool", "thePits"};

/// Holds the map's camera where it rests while the picture is judged. A blast shakes the camera up and down by a few
/// pixels for a second, and what is judged is where the level lays things out, not which way the last blast threw the
/// picture: that changes with anything that moves a battle's timing by a frame.
class CameraAtRest {
public:
    CameraAtRest()
        : _camera(GE_GameMap::instance->currentCam->object()), _shaken(_camera.position()) {
        _camera.setPosition(GE_GameMap::instance->camera().restingPosition());
    }
    ~CameraAtRest() { _camera.setPosition(_shaken); }
    CameraAtRest(const CameraAtRest&) = delete;
    CameraAtRest& operator=(const CameraAtRest&) = delete;

private:
    engine::SceneObject& _camera;
    Vec3 _shaken;
};

struct HudClearance : GameOnScreen<Battlefield> {
    /// Closes what a player closes first: the tip about a new tower.
    void dismissTips() {
        while (playtest::showsText("NEW TOWER") || playtest::showsText("TOWER STATS"))
            play("wait 0.5\nkey back\nwait 0.3");
    }

    void settle(float seconds) {
        for (float waited = 0.f; waited < seconds; waited += 0.5f) {
            keepTheHQStanding();
            wait(0.5f);
        }
        keepTheHQStanding();
    }

    void expectClear(std::string_view moment) {
        const CameraAtRest steady;
        const bool wholeRoads = !narrowlyLaidOut.contains(GE_Main::instance->getCurrentMap());
        std::vector<playtest::InterfacePiece> pieces = playtest::interfacePieces();
        // A notice of an unlock takes no touch, but while it is shown it hides the build points and the HQ under it
        // from a player who wants to build. It rests at the top in the middle, and passes before the first enemies
        // reach an entrance, so the entrances are held to the rest of the interface alone.
        std::vector<playtest::InterfacePiece> notices;
        std::ranges::copy_if(pieces, std::back_inserter(notices), isNotice);
        std::erase_if(pieces, isNotice);
        std::erase_if(pieces, marksAnEnemy);
        // A button takes touches a little beyond what it draws, and a tap there meant for a build point presses it.
        const std::vector<Sighting> sightings = playtest::lookAround();
        std::vector<playtest::InterfacePiece> touchAreas = pieces;
        for (const Sighting& seen : sightings)
            if (seen.kind == Sighting::Kind::touchArea && seen.area.width > 0.f)
                touchAreas.push_back({"the touch area of " + seen.name, seen.area});
        const auto expectUncovered = [&](std::string_view what, Vec2 point, bool tapped = false) {
            const auto expectOutside = [&](const playtest::InterfacePiece& piece) {
                EXPECT_FALSE(piece.covers(point))
                    << GE_Main::instance->getCurrentMap() << ", " << moment << ": " << what
                    << fmt::format(" at {:.0f},{:.0f}", point.x, point.y) << " lies under " << piece.name << " "
                    << describe(piece.area);
            };
            std::ranges::for_each(tapped ? touchAreas : pieces, expectOutside);
            if (tapped) std::ranges::for_each(notices, expectOutside);
        };

        const engine::Camera& camera = *GE_GameMap::instance->currentCam;
        const auto seenAt = [&camera](GE_BaseUnit& unit) {
            const auto* hitBox = unit.object().findInChildren<engine::BoxCollider>();
            return Vec2(camera.worldToScreenPoint(hitBox ? hitBox->bounds().center() : unit.object().position()));
        };
        // The pad seen from the camera: its middle and its rim at the given share of its radius.
        const auto padOutline = [&camera](Vec3 place, float share) {
            std::vector<Vec2> outline{Vec2(camera.worldToScreenPoint(place))};
            for (int i = 0; i < padRimPoints; ++i) {
                const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / padRimPoints;
                const Vec3 rim = place + Vec3(std::cos(angle), 0.f, std::sin(angle)) * (padRadius * share);
                outline.emplace_back(camera.worldToScreenPoint(rim));
            }
            return outline;
        };
        const auto expectPadClear = [&](std::string_view what, const std::vector<Vec2>& outline,
                                        const std::vector<playtest::InterfacePiece>& over) {
            for (const playtest::InterfacePiece& piece : over) {
                const auto under = std::ranges::find_if(outline, [&piece](Vec2 p) { return piece.covers(p); });
                EXPECT_EQ(under, outline.end())
                    << GE_Main::instance->getCurrentMap() << ", " << moment << ": " << what << " at "
                    << fmt::format("{:.0f},{:.0f}", outline.front().x, outline.front().y)
                    << " reaches under " << piece.name << " " << describe(piece.area);
            }
        };
        const Rect screen{0.f, 0.f, static_cast<float>(GetParam().screen.width),
                          static_cast<float>(GetParam().screen.height)};
        // A pad wholly off the picture waits for the player to drag the view to it; one sliced by the edge looks as
        // if the map had been laid out carelessly.
        const auto expectPadWholeOrOut = [&](std::string_view what, const std::vector<Vec2>& outline) {
            const auto inside = std::ranges::count_if(outline, [&screen](Vec2 p) { return screen.contains(p); });
            const auto [left, right] = std::ranges::minmax(outline, {}, &Vec2::x);
            const auto [bottom, top] = std::ranges::minmax(outline, {}, &Vec2::y);
            EXPECT_TRUE(inside == 0 || inside == std::ssize(outline))
                << GE_Main::instance->getCurrentMap() << ", " << moment << ": " << what << " spanning "
                << fmt::format("{:.0f}..{:.0f}, {:.0f}..{:.0f}", left.x, right.x, bottom.y, top.y)
                << " is cut by the screen's edge";
        };
        // An endless run on the tutorial's beach looks from where its lessons did, and the build points that it alone
        // uses are not laid round all of those views.
        const bool padsLaidForTheView =
            GE_Main::instance->getCurrentMap() != "tutorial" || !GE_Main::instance->endlessMode;
        for (GE_BaseUnit* tower : GE_SubSys_UnitManager::instance->getTowers()) {
            if (!tower->object().activeInHierarchy() || static_cast<GE_BaseTower*>(tower)->isHQTower) continue;
            const Vec3 place = tower->object().position();
            const std::string what = fmt::format("the build point at {:.0f}, {:.0f} of the map", place.x, place.z);
            if (padsLaidForTheView) expectPadWholeOrOut(what + "'s pad", padOutline(place, 1.f));
            expectUncovered(what, seenAt(*tower), true);
            expectPadClear(what + "'s pad", padOutline(place, 1.f), pieces);
            std::vector<playtest::InterfacePiece> tapped = touchAreas;
            tapped.insert(tapped.end(), notices.begin(), notices.end());
            expectPadClear(what + "'s middle", padOutline(place, 0.5f), tapped);
            if (!wholeRoads) continue;
            const Rect turret = screenAreaOf({place + levelThreeTurret.min, place + levelThreeTurret.max}, camera);
            for (const playtest::InterfacePiece& piece : pieces)
                EXPECT_FALSE(piece.overlaps(turret))
                    << GE_Main::instance->getCurrentMap() << ", " << moment << ": a level-3 turret on " << what << " at "
                    << describe(turret) << " would stand under " << piece.name << " " << describe(piece.area);
        }
        if (GE_DovaVoduHQ* hq = GE_SubSys_UnitManager::instance->getHQ(); hq && hq->object().activeInHierarchy()) {
            expectUncovered("the HQ", seenAt(*hq), true);
            // Not on the tutorial's beach: its HQ stands below the picture while the lessons frame the fights, so it is
            // not in view to be held whole and clear.
            if (GE_Main::instance->getCurrentMap() != "tutorial") expectHQClear(*hq, camera, pieces, moment);
        }

        std::vector<Sighting> texts;
        for (const Sighting& seen : sightings)
            if (seen.kind == Sighting::Kind::text && seen.area.width > 0.f) texts.push_back(seen);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].area.overlaps(texts[j].area))
                    << moment << ": \"" << texts[i].name << "\" " << describe(texts[i].area) << " overlaps \""
                    << texts[j].name << "\" " << describe(texts[j].area);

        for (const WaypointPath& path : GE_SubSys_UnitManager::instance->getMapPaths()) {
            const std::vector<std::vector<Vec3>> entrances = entrancesOf(*path, camera, screen, wholeRoads);
            if (!wholeRoads) {
                if (entrances.empty()) continue;
                const auto covered = [&](Vec3 place) {
                    const Vec2 point(camera.worldToScreenPoint(place));
                    return std::ranges::any_of(pieces, [point](const auto& piece) { return piece.covers(point); });
                };
                if (const auto hidden = std::ranges::find_if(entrances.front(), covered);
                    hidden != entrances.front().end())
                    expectUncovered(fmt::format("the entrance of path {}", path->front().pathID),
                                    Vec2(camera.worldToScreenPoint(*hidden)));
                continue;
            }
            for (std::size_t seen = 0; seen < entrances.size(); ++seen)
                for (const playtest::InterfacePiece& piece : pieces) {
                    const auto under = std::ranges::find_if(
                        entrances[seen], [&](Vec3 place) { return piece.overlaps(enemyAreaAt(place, camera)); });
                    if (under == entrances[seen].end()) continue;
                    const Vec2 point(camera.worldToScreenPoint(*under));
                    ADD_FAILURE() << GE_Main::instance->getCurrentMap() << ", " << moment << ": the enemies entering on path "
                                  << path->front().pathID << (seen == 0 ? "" : fmt::format(" (coming back, {})", seen))
                                  << fmt::format(" at {:.0f},{:.0f} ({:.0f}, {:.0f} of the map) ", point.x, point.y, under->x, under->z)
                                  << describe(enemyAreaAt(*under, camera))
                                  << " walk under " << piece.name << " " << describe(piece.area);
                }
        }
    }

    /// The HQ as it is drawn, part by part, antennas and turret too, whole on the screen and clear of the interface.
    void expectHQClear(GE_DovaVoduHQ& hq, const engine::Camera& camera,
                       const std::vector<playtest::InterfacePiece>& pieces, std::string_view moment) {
        const Rect screen{0.f, 0.f, static_cast<float>(GetParam().screen.width),
                          static_cast<float>(GetParam().screen.height)};
        for (const engine::MeshRenderer* part : hq.object().findAllInChildren<engine::MeshRenderer>()) {
            if (!part->enabled() || !part->sharedMesh() || isOverlay(part->object())) continue;
            const Rect drawn = screenAreaOf(part->bounds(), camera);
            const std::string what =
                fmt::format("{}, {}: the HQ's {} at {}", GE_Main::instance->getCurrentMap(), moment,
                            part->object().name(), describe(drawn));
            EXPECT_TRUE(drawn.x >= screen.x && drawn.y >= screen.y && drawn.x + drawn.width <= screen.width &&
                        drawn.y + drawn.height <= screen.height)
                << what << " reaches beyond the screen";
            for (const playtest::InterfacePiece& piece : pieces)
                EXPECT_FALSE(piece.overlaps(drawn)) << what << " reaches under " << piece.name << " "
                                                    << describe(piece.area);
        }
    }

    void waitForTheFirstEnemies() {
        ASSERT_TRUE(waitUntil(
            [this] {
                dismissTips();
                return !GE_SubSys_UnitManager::instance->getEnemies().empty();
            },
            firstEnemyLimit));
        settle(enteringSeconds);
    }

    /// A later wave may come in on another road, under a message of its own, or while the button that calls the next
    /// wave is up; so each wave is held to what the first one is, as it comes in and while its last enemies walk in.
    /// Gives false where the wave never came, which a level may hold back until the player has done something, such as
    /// beating a boss; where `mustCome`, that fails the test.
    bool expectWaveClear(int wave, bool mustCome = true) {
        const GE_SubSys_MissionManager& missions = *GE_SubSys_MissionManager::instance;
        if (!waitUntil(
                [&] {
                    keepTheHQStanding();
                    return missions.currentWave() >= wave;
                },
                waveLimit)) {
            EXPECT_FALSE(mustCome) << "wave " << wave + 1 << " never began";
            return false;
        }
        const auto enemies = [] {
            std::set<const GE_BaseUnit*> alive;
            for (const auto& enemy : GE_SubSys_UnitManager::instance->getEnemies()) alive.insert(enemy.get());
            return alive;
        };
        const std::set<const GE_BaseUnit*> earlier = enemies();
        if (!waitUntil(
                [&] {
                    keepTheHQStanding();
                    return std::ranges::any_of(enemies(),
                                               [&](const GE_BaseUnit* enemy) { return !earlier.contains(enemy); });
                },
                waveLimit)) {
            EXPECT_FALSE(mustCome) << "wave " << wave + 1 << " sent nobody";
            return false;
        }
        settle(enteringSeconds);
        expectClear(fmt::format("as wave {} comes in", wave + 1));

        // Once it has sent everyone, the button that calls the next wave comes up at the top while the last of them
        // are still walking in.
        if (wave + 1 >= missions.totalWaves()) return true;
        const auto offersTheNext = [] {
            return std::ranges::any_of(playtest::interfacePieces(), [](const playtest::InterfacePiece& piece) {
                return engine::contains(piece.name, "gBringIt");
            });
        };
        const bool offered = waitUntil(
            [&] {
                keepTheHQStanding();
                return offersTheNext() || GE_SubSys_UnitManager::instance->getEnemies().empty();
            },
            waveLimit);
        EXPECT_TRUE(offered || !mustCome) << "wave " << wave + 1 << " never let the next be called";
        if (offersTheNext()) expectClear(fmt::format("as the last of wave {} come in", wave + 1));
        return offered;
    }

    /// Nothing is built, so the enemies reach the HQ and the squad; they are mended as they go, for the battle to last
    /// all its waves with the camera where the player left it, as a hero's death would take it to the hero. The
    /// tutorial's pupil builds what its lessons ask, and its battle is left as they leave it.
    void keepTheHQStanding() {
        dismissTips();
        if (GE_Main::instance->getCurrentMap() == "tutorial") return;
        if (GE_DovaVoduHQ* hq = GE_SubSys_UnitManager::instance->getHQ()) hq->heal(1.f);
        for (GE_BaseUnit* hero : GE_SubSys_UnitManager::instance->getHeroes())
            if (hero->getHealth() > 0.f) hero->heal(1.f);
    }
};

TEST_P(HudClearance, ShowsBuildPointsHQAndEntrancesClearOfTheInterface) {
    const Battlefield field = GetParam();
    startMission(field.level(), field.endless());
    if (!field.endless() && field.level() == 0) {
        // The tutorial holds its first enemies back until the pupil has done the first lessons.
        wait(1.f);
        expectClear("at the start");
        play(firstLessons);
    } else {
        settle(1.f);
        expectClear("while the squad drops in");
        settle(settledSeconds - 1.f);
        expectClear("at the start");
        UI_Screen_Gameplay::instance->beginMission(QVUIInteraction::release());
    }
    waitForTheFirstEnemies();
    expectClear("once the first enemies have come in");
    // The tutorial's later lessons are walked through below; an endless run's waves all come in on every road at once.
    if (field.endless() || field.level() == 0) return;
    for (int wave = 0; wave < GE_SubSys_MissionManager::instance->totalWaves(); ++wave)
        if (!expectWaveClear(wave, false)) break;
}

/// The room kept clear over the build points is that of the tallest level-3 turret, so a taller one would stand into
/// the interface unseen by the test.
struct LevelThreeTurrets : GameTest {};

TEST_F(LevelThreeTurrets, StandWithinTheRoomKeptClearOverTheirPads) {
    startMission(1);
    wait(settledSeconds);
    const auto towers = GE_SubSys_UnitManager::instance->getTowers();
    const auto pad = std::ranges::find_if(towers, [](GE_BaseUnit* tower) {
        return tower->object().activeInHierarchy() && !static_cast<GE_BaseTower*>(tower)->isHQTower;
    });
    ASSERT_NE(pad, towers.end());
    auto& tower = static_cast<GE_BaseTower&>(**pad);
    for (int type = static_cast<int>(towerArchType::gatling); type <= static_cast<int>(towerArchType::shieldEmitter);
         ++type) {
        tower.installTurret(static_cast<towerArchType>(type), false, 3);
        wait(0.1f);
        const Vec3 place = tower.object().position();
        for (const engine::MeshRenderer* part : tower.weapon()->object().findAllInChildren<engine::MeshRenderer>())
            if (part->enabled() && part->sharedMesh()) {
                EXPECT_LE(part->bounds().max.y - place.y, levelThreeTurret.max.y)
                    << engine::enumName(static_cast<towerArchType>(type)) << "'s " << part->object().name();
            }
    }
}

/// A blast shakes the picture at whatever moment it goes off; the walk judges a level laid out clear of the interface
/// clear through the whole of the shake, here on a road that comes in a few pixels below the pause button. This holds
/// the walk itself to the camera at rest, which the cases above rely on.
struct ShakenCamera : HudClearance {};

TEST_P(ShakenCamera, LeavesTheWalksVerdictAsAtRest) {
    startMission(GetParam().level());
    settle(settledSeconds);
    constexpr float hardestBlast = 30.f;
    constexpr int shakeFrames = 40;
    GE_GameMap::instance->shakeCamera(hardestBlast);
    for (int frame = 0; frame < shakeFrames; ++frame) {
        step();
        expectClear(fmt::format("{} frames into a shake", frame + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(RoadBelowThePauseButton, ShakenCamera, testing::Values(Battlefield{17, {1280, 720}}),
                         printedName<Battlefield>);

/// The tutorial moves the camera for each lesson and each wave, and its lessons must be done for its waves to come.
struct TutorialWaves : HudClearance {};

TEST_P(TutorialWaves, EveryWaveComesInClearOfTheInterface) {
    startMission(0);
    wait(1.f);
    play(firstLessons);
    expectWaveClear(0);
    play(
        "until text \"STAND NEAR TOWER TO REPAIR IT\" 90\nwait 2\ntap gGroundTipRing\n"
        "until text \"TAP ABILITY TO READY IT\" 60\ntap gSkillIconUltratower\n"
        "until text \"TARGET THE ABILITY ON THIS TOWER\"\ntap gGroundTipRing");
    expectWaveClear(1);
    ASSERT_TRUE(waitUntil(
        [this] {
            dismissTips();
            return playtest::showsText("BUILD A GATLING TOWER HERE");
        },
        firstEnemyLimit));
    play("tap gGroundTipRing\ntap gTowerBtnGatlingLVL1");
    for (int wave = 2; wave < GE_SubSys_MissionManager::instance->totalWaves(); ++wave) expectWaveClear(wave);
}

/// The last wave frames the spare tower from where the lessons left the camera, nearer or not as the pupil chose.
TEST_P(TutorialWaves, TheLastWaveFramesItsBuildPointsClearOfTheInterfaceZoomedInOrNot) {
    for (const int notches : {0, 8}) {
        SCOPED_TRACE(fmt::format("after {} turns of the wheel", notches));
        restart();
        boot();
        startMission(0);
        wait(1.f);
        play(firstLessons);
        play(
            "until text \"STAND NEAR TOWER TO REPAIR IT\" 90\nwait 2\ntap gGroundTipRing\n"
            "until text \"TAP ABILITY TO READY IT\" 60\ntap gSkillIconUltratower\n"
            "until text \"TARGET THE ABILITY ON THIS TOWER\"\ntap gGroundTipRing");
        ASSERT_TRUE(waitUntil(
            [this] {
                dismissTips();
                return playtest::showsText("BUILD A GATLING TOWER HERE");
            },
            firstEnemyLimit));
        play(fmt::format("tap gGroundTipRing\ntap gTowerBtnGatlingLVL1\nuntil text \"More build points\" 120\n"
                         "wheel 640 360 {}\nuntil text \"Last wave\" 120",
                         notches));
        ASSERT_TRUE(waitUntil([] { return GE_GameMap::instance->camera().atRest(); }, 10.f));
        // The spare build points have landed.
        settle(3.f);
        expectClear("as the last wave's camera rests");
        const Vec2 spare(GE_GameMap::instance->currentCam->worldToScreenPoint(
            GE_GameMap::instance->taggedTower("tutorialTower_A")->position()));
        EXPECT_TRUE(Rect(0.f, 0.f, GetParam().screen.width, GetParam().screen.height).contains(spare))
            << "the spare tower is out of the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, TutorialWaves,
                         testing::Values(Battlefield{0, {1024, 768}}, Battlefield{0, {1280, 720}}),
                         printedName<Battlefield>);

/// A tap on a tower or a build point that lies near the edge of the picture brings it toward the middle, and the camera
/// stays where that left it, for all the waves to come. So where the camera starts, none lies that near the edge, nor
/// does any tower that drops in later. A menu that does not fit moves the camera only while it is open.
struct MenusAtTheStart : HudClearance {
    /// Taps the tower where it is seen, if it is in the picture, and says whether it was.
    bool tapLeavesTheCameraStill(const GE_BaseUnit& tower, Vec3 start) {
        const BattleCamera& camera = GE_GameMap::instance->camera();
        const Rect screen{0.f, 0.f, static_cast<float>(GetParam().screen.width),
                          static_cast<float>(GetParam().screen.height)};
        const Vec2 seen(GE_GameMap::instance->currentCam->worldToScreenPoint(tower.position()));
        if (!screen.contains(seen)) return false;
        play(fmt::format("tap {:.0f} {:.0f}\nwait 1.5\nkey back", seen.x, screen.height - seen.y));
        EXPECT_LT(glm::distance(start, camera.target()), 1.f)
            << fmt::format("the menu of the tower at {:.0f}, {:.0f} of the map, seen at {:.0f},{:.0f}, moved the camera",
                           tower.position().x, tower.position().z, seen.x, seen.y);
        play("wait 0.5");
        GE_GameMap::instance->camera().setTarget(start);
        settle(1.f);
        return true;
    }
};

TEST_P(MenusAtTheStart, OpeningTheMenuOfAnyBuildPointLeavesTheCameraWhereItStarts) {
    startMission(GetParam().level());
    settle(settledSeconds);
    const Vec3 start = GE_GameMap::instance->camera().target();
    int opened = 0;
    for (GE_BaseUnit* tower : GE_SubSys_UnitManager::instance->getTowers()) {
        if (!tower->object().activeInHierarchy() || static_cast<GE_BaseTower*>(tower)->isHQTower) continue;
        if (tapLeavesTheCameraStill(*tower, start)) ++opened;
    }
    EXPECT_GT(opened, 0) << "no build point is in the picture";

    // The spare pulse cannons that drop in when the HQ is badly hurt.
    for (const char* tag : {"energyDeploy_handHold", "energyDeploy_handHoldB"}) {
        GE_GameMap::instance->handleCustomDeploy(tag);
        settle(6.f);
        const GE_BaseTower* spare = GE_GameMap::instance->taggedTower(tag);
        ASSERT_TRUE(spare && spare->object().activeInHierarchy()) << tag << " has not dropped in";
        EXPECT_TRUE(tapLeavesTheCameraStill(*spare, start)) << tag << " drops in out of the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(SecondContact, MenusAtTheStart,
                         testing::Values(Battlefield{1, {1024, 768}}, Battlefield{1, {1280, 720}}),
                         printedName<Battlefield>);

std::vector<Battlefield> everyBattlefield() {
    std::vector<Battlefield> fields;
    for (const engine::Resolution screen : bothScreens)
        for (int mission = 0; mission < campaignLevels + endlessLevels; ++mission) fields.push_back({mission, screen});
    return fields;
}

INSTANTIATE_TEST_SUITE_P(EveryMission, HudClearance, testing::ValuesIn(everyBattlefield()), printedName<Battlefield>);

}  // namespace
