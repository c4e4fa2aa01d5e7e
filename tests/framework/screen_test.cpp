/*
 * Plays finger touches on menu buttons and checks which phases their handlers hear, which object
 * takes the touch and when a move becomes a drag. The handlers append to heard; touch() returns
 * that list and empties it, so each expectation covers one touch. Offsets are from middle, where
 * the button reaches 50 sideways and 20 up and down.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/assets.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "framework/sprite_string.hpp"
#include "menu/menu_fixture.hpp"

using enum interactionPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class ScreenTouches : public MenuTest {
protected:
    static constexpr Vec2 middle{512.f, 384.f};

    /// A button of 100 by 40 in the middle of the screen, which notes the phases that it hears of.
    QVBaseObject& button(interactionPhase trigger) {
        QVBaseObject* made = screen->createCustomObject("button");
        made->object().setLayer(engine::Layer::QVUI);
        made->setW(100.f);
        made->setH(40.f);
        screen->setObjectInteraction(made, trigger, [this](QVUIInteraction& touch) { heard.push_back(touch.currentPhase); });
        return *made;
    }

    std::vector<interactionPhase> touch(Vec2 pressedAt, Vec2 releasedAt) {
        engine::input::fingerDown(0, pressedAt);
        step();
        engine::input::fingerMoved(0, releasedAt);
        step();
        engine::input::fingerUp(0, releasedAt);
        step();
        return std::exchange(heard, {});
    }

    std::vector<interactionPhase> heard;
};

// A release may miss by more than a press may: 76 is 56 past the edge at 20 and still counts as
// up, 77 does not, while a press at 21 is already lost.
TEST_F(ScreenTouches, ANearMissCountsAsAReleaseAndAFarOneDoesNot) {
    button(all);
    EXPECT_THAT(touch(middle, middle), ElementsAre(down, up));
    EXPECT_THAT(touch(middle, middle + Vec2(0.f, 76.f)), ElementsAre(down, up));
    EXPECT_THAT(touch(middle, middle + Vec2(0.f, 77.f)), ElementsAre(down, upOutside));
    EXPECT_THAT(touch(middle + Vec2(0.f, 21.f), middle), IsEmpty());
}

TEST_F(ScreenTouches, APressThatSlidOffFiresOnALaterRelease) {
    button(up);
    // Just 10 past the edge at 50, yet a handler for up alone hears nothing. The press waits for
    // one later release over the button, which uses it up.
    const Vec2 outside = middle + Vec2(60.f, 0.f);
    EXPECT_THAT(touch(middle, outside), IsEmpty());
    EXPECT_THAT(touch(outside, middle), ElementsAre(up));
    EXPECT_THAT(touch(outside, middle), IsEmpty());
}

TEST_F(ScreenTouches, TheNewestVisibleObjectTakesTheTouch) {
    button(up);
    QVBaseObject& cover = button(down);
    EXPECT_EQ(cover.lz(), -1.5f);
    EXPECT_THAT(touch(middle, middle), ElementsAre(down));
    cover.setVisible(false);
    EXPECT_THAT(touch(middle, middle), ElementsAre(up));
    EXPECT_FALSE(screen->handleDown(0, Vec3(0.f))) << "a miss is left to the battle";
}

TEST_F(ScreenTouches, AHandlerMayRebuildTheScreenUnderItsOwnFeet) {
    QVBaseObject* label = screen->createLabeledRectangularBtn("GO", engine::colors::white, engine::colors::black);
    screen->setObjectInteraction(label, all, [this](QVUIInteraction& touch) {
        if (touch.isUp()) screen->openScreen();
    }, BRAXOAssets::sfx().sfx_uiPositive);
    const Ref<QVBaseObject> old = label;
    touch(middle, middle);
    touch(middle, middle);
    EXPECT_EQ(screen->builds, 2);
    EXPECT_FALSE(old);
}

TEST_F(ScreenTouches, AnExpandedAreaGrowsByTheSameAmountBothWays) {
    QVBaseObject& wide = button(up);
    // The factor widens 100 to 150, and the height gains the same 50, giving 90 and not 40 times
    // 1.5.
    screen->setObjectInteraction(&wide, up, QVUIScreenBase::doNothing, {}, 1.5f);
    EXPECT_EQ(wide.object().get<engine::BoxCollider>()->size, Vec3(150.f, 90.f, 1.f));
}

TEST_F(ScreenTouches, SmallMovesAddUpToADrag) {
    // Offsets count from middle, so 2 then 4 are two moves of 2 that together pass a limit between
    // 2 and 3. The answer is read after the cancel and must outlast the touch.
    const auto isDragAfter = [this](std::initializer_list<float> offsets) {
        engine::input::fingerDown(0, middle);
        step();
        for (const float offset : offsets) {
            engine::input::fingerMoved(0, middle + Vec2(offset, 0.f));
            step();
        }
        engine::input::cancelAll();
        step();
        return UI_MenuSystem::instance->currentInterectionIsDrag();
    };
    EXPECT_TRUE(isDragAfter({3.f}));
    EXPECT_FALSE(isDragAfter({2.f}));
    EXPECT_TRUE(isDragAfter({2.f, 4.f}));
}
