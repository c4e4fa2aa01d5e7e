/*
 * Feeds finger, key, focus and console changes to the input module and checks what it reports
 * after each stepped frame. Events are queued between steps, so what a test sees depends on which
 * of them arrived before the same step.
 */
#include "engine/input/input.hpp"

#include "engine/platform/console.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace engine;
using InputTest = EngineTest;

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreSpreadOverTwo) {
    input::fingerDown(0, {5.f, 5.f});
    input::fingerUp(0, {5.f, 5.f});
    input::setKey(Key::back, true);
    input::setKey(Key::back, false);
    step();
    EXPECT_EQ(input::touches().at(0).phase, TouchPhase::began);
    EXPECT_TRUE(input::held(Key::back));
    step();
    EXPECT_EQ(input::touches().at(0).phase, TouchPhase::ended);
    EXPECT_TRUE(input::released(Key::back));
    step();
    EXPECT_TRUE(input::touches().empty());
}

TEST_F(InputTest, LosingFocusCancelsFingersAndTheConsoleSwallowsKeys) {
    input::fingerDown(3, {5.f, 5.f});
    // The touch has to be reported once before the focus goes, so that there is a live finger to
    // cancel.
    step();
    host->setFocused(false);
    step();
    EXPECT_EQ(input::touches().at(0).phase, TouchPhase::cancelled);

    console::setOpen(true);
    input::setKey(Key::w, true);
    step();
    EXPECT_FALSE(input::held(Key::w));
}

}  // namespace
