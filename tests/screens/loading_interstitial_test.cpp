/*
 * Opens the loading screen, forces one half-second frame on it and then follows its text for 200
 * frames, checking that the terminal behind the lines always reaches below those that have begun
 * to appear.
 */
#include "screens/loading_interstitial.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "menu_screens.hpp"

using LoadingInterstitialTest = MenuScreenTest;

namespace {

// The line objects can exist before they are seen, so a line counts from the moment one vertex
// colour beneath it is no longer fully transparent.
bool hasBegunToShow(SceneObject& line) {
    for (const auto* renderer : line.findAllInChildren<engine::MeshRenderer>())
        for (const Color color : renderer->sharedMesh()->colors())
            if (color.a > 0.f) return true;
    return false;
}

}  // namespace

TEST_F(LoadingInterstitialTest, TheTerminalKeepsUpWithItsLinesThroughASlowFrame) {
    play("screen loading levelSelect");
    // Longer than the game lets a frame of its own time last.
    step(1, 0.5f);
    const auto displays = engine::scene().findAll<UIO_PendingLevelDisplay>();
    ASSERT_EQ(displays.size(), 1u);
    SceneObject& display = displays.front()->object();
    SceneObject* terminal = display.findChild("customObj_terminal");
    ASSERT_TRUE(terminal);
    int linesSeen = 0;
    for (int frame = 0; frame < 200; ++frame) {
        step();
        const float bottom = engine::visibleBounds(*terminal).min.y;
        // Starts again in every frame, so the check after the loop concerns the last frame alone:
        // by then all 12 lines must have begun to show.
        linesSeen = 0;
        for (SceneObject* line : display.children()) {
            if (line->name() != "customObj_text" || !hasBegunToShow(*line)) continue;
            ++linesSeen;
            EXPECT_GT(engine::visibleBounds(*line).min.y, bottom) << "frame " << frame << ", line " << linesSeen;
        }
    }
    EXPECT_EQ(linesSeen, 12);
}
