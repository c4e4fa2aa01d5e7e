/*
 * Tests how the battle camera answers drags, pinches, keys, the wheel and requests to follow a
 * unit. Each test starts from the same zoom and target, and the expected numbers depend on those.
 * Gestures go either through a played script or straight to the map's handlers.
 */
#include "battle_fixture.hpp"
#include "engine/platform/display.hpp"
#include "framework/local_storage.hpp"
#include "heroes/hero.hpp"
#include "playtest/driver.hpp"

class BattleCameraTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Shaking is stopped, and the second of waiting lets the camera settle, so that later
        // positions can be compared.
        map().shakeCamera(0.f);
        map().setZoom(0.5f);
        camera().setTarget({0.f, 0.f, -1000.f});
        wait(1.f);
    }
    static BattleCamera& camera() { return map().camera(); }
    // Takes its height from the top, as the drag scripts do, while groundUnder() counts from the
    // bottom. The point must have ground under it, since the result is dereferenced unchecked.
    static Vec3 groundAt(float x, float fromTop) {
        return *camera().groundUnder({x, static_cast<float>(engine::display::height()) - fromTop});
    }
};

TEST_F(BattleCameraTest, ADragKeepsTheGroundUnderTheFinger) {
    const Vec3 grabbed = groundAt(500.f, 300.f);
    play("drag 500 300 500 450 1\nwait 1");
    // The ground first seen at height 300 should now lie under the finger at 450, give or take 25
    // units.
    EXPECT_LT(distance(groundAt(500.f, 450.f), grabbed), 25.f);
    EXPECT_GT(camera().panTotal(), 150.f);

    const Vec3 before = camera().target();
    // While fast-forward is held, the same drag must not move the camera at all.
    map().holdingFF = true;
    play("drag 500 300 500 450");
    EXPECT_EQ(camera().target(), before);
}

TEST_F(BattleCameraTest, ZoomsInThreeTimesAsFastAsOutAndNoNearerThanItsCap) {
    map().handlePinchClose(100.f, 1.f, {512.f, 384.f, 0.f});
    // Closing by 100 takes 0.3 off the starting 0.5. Opening by 50 then adds 0.45, which is three
    // times as much per unit.
    EXPECT_FLOAT_EQ(map().zoom(), 0.2f);
    map().handlePinchOpen(50.f, 1.f, {512.f, 384.f, 0.f});
    EXPECT_FLOAT_EQ(map().zoom(), 0.65f);
    playtest::Driver(*host).press(engine::Key::x, 1.f);
    step();
    // A full second of the key would go further, so 0.75 is the cap.
    EXPECT_FLOAT_EQ(map().zoom(), 0.75f);
    play("wheel 512 384 -1");
    step();
    EXPECT_FLOAT_EQ(map().zoom(), 0.65f);
}

TEST_F(BattleCameraTest, StaysWithinItsLimitsAndRecoversFromNonsense) {
    map().setZoom(0.f);
    // Both coordinates lie far outside the map, so the position below shows the limits and not the
    // request.
    camera().setTarget({9999.f, 0.f, -9999.f});
    map().updateCamera(true);
    EXPECT_THAT(map().mapCamera->object().position(), IsNear(Vec3(800.f, 4170.f, -1735.f - 3170.f)));
    EXPECT_FLOAT_EQ(map().mapCamera->fieldOfView, 10.f);
    EXPECT_EQ(map().HUDOLCamera->object().position(), map().mapCamera->object().position());

    camera().setTarget(Vec3(std::nanf("")));
    map().updateCamera(true);
    // NaN never equals anything, so this comparison also proves that no trace of it is left.
    EXPECT_EQ(camera().target(), Vec3(0.f, 1000.f, -385.f));
}

TEST_F(BattleCameraTest, AZoomWhileTimeStandsStillDoesNotThrowIt) {
    game().engineTimeScaleMultiplier = 0.f;
    // The frames let the zero time scale take hold before the target is noted.
    step(2);
    const Vec3 before = camera().target();
    // The pinch is well off centre, where zooming would normally shift the target as well.
    map().handlePinchOpen(5.f, 1.f, {100.f, 100.f, 0.f});
    step(2);
    EXPECT_THAT(camera().target(), IsNear(before));
}

TEST_F(BattleCameraTest, FollowsOnlyAUnitThatIsFarFromTheMiddle) {
    const Vec3 before = camera().target();
    map().targetCameraOnUnit(&hero(ENUM_HeroClass::engineer, groundAt(600.f, 300.f)), 1.f);
    wait(1.f);
    EXPECT_THAT(camera().target(), IsNear(before));

    // Near the side of the screen but at the same height as before, so only x should need to move.
    const Vec3 toTheSide = groundAt(1020.f, 300.f);
    map().targetCameraOnUnit(&hero(ENUM_HeroClass::engineer, toTheSide), 1.f);
    wait(1.5f);
    EXPECT_GT(camera().target().x, before.x);
    EXPECT_EQ(camera().target().z, before.z) << "the axis that is already centred stays so";

    const Vec3 faraway{0.f, 0.f, 1100.f};
    map().targetCameraOnUnit(&hero(ENUM_HeroClass::engineer, faraway), 1.f);
    wait(1.5f);
    // The unit need not end up centred, only well inside the screen.
    EXPECT_THAT(onScreen(faraway).y, testing::AllOf(testing::Gt(100.f), testing::Lt(700.f)));
}

TEST_F(BattleCameraTest, TwentyTapsOnTheTutorialsSecretSpotUnlockTheLevels) {
    game().setLevelNum(0);
    for (int taps = 0; taps < 20; ++taps) {
        // Checked before each tap, so it also proves that nineteen taps are not enough.
        EXPECT_EQ(QVLocalStorage::getInt("unlockOverride"), 0);
        tapMap({-54.f, 0.f, 251.f});
    }
    EXPECT_EQ(QVLocalStorage::getInt("unlockOverride"), 1);
}
