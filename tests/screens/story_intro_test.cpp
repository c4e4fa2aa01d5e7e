// The story's words stay clear of the button that skips it, on a wide and on a square screen.
#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/display.hpp"
#include "playtest/sight.hpp"
#include "support/game_test.hpp"

namespace {

// The looks run from 1 s, the time already waited, up to 22.5 s in steps of 0.5 s, which makes 44
// of them.
constexpr float storySeconds = 23.f;
constexpr float lookEvery = 0.5f;

bool isSkipButton(const playtest::InterfacePiece& piece) {
    return piece.name.find("btnContainer") != std::string::npos;
}

class StoryIntroFit : public GameTest, public testing::WithParamInterface<engine::Resolution> {};

TEST_P(StoryIntroFit, NoCaptionRunsIntoTheSkipButton) {
    // Set before the restart, so that the game comes up at the size under test.
    config.screen = GetParam();
    restart();
    boot();
    // The first tap brings up the button.
    play("screen storyIntro\n tap 500 300\n wait 1");
    int captions = 0;
    for (float seconds = 1.f; seconds < storySeconds; seconds += lookEvery) {
        // Taken anew for each look, and kept in a variable because `skip` points into it.
        const auto pieces = playtest::interfacePieces();
        const auto skip = std::ranges::find_if(pieces, isSkipButton);
        ASSERT_NE(skip, pieces.end()) << "no SKIP at " << seconds << " s";
        for (const playtest::Sighting& seen : playtest::lookAround()) {
            // Leaves out the button's own label, which would always overlap the button, and texts
            // without width, which cannot be seen.
            if (seen.kind != playtest::Sighting::Kind::text || seen.name == "SKIP" || seen.area.width <= 0.f) continue;
            ++captions;
            EXPECT_FALSE(skip->overlaps(seen.area))
                << fmt::format("\"{}\" at {:.0f},{:.0f} {:.0f}x{:.0f} runs into SKIP", seen.name, seen.area.x,
                               seen.area.y, seen.area.width, seen.area.height);
        }
        play(fmt::format("wait {}", lookEvery));
    }
    // Without this the test would pass if no caption were ever found.
    EXPECT_GT(captions, 0);
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, StoryIntroFit,
                         testing::Values(engine::Resolution{1280, 720}, engine::Resolution{1024, 768}));

}  // namespace
