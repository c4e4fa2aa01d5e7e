#include "engine/platform/window.hpp"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct ModeChange {
    const char* name;
    Resolution leavingWith, expected;
};

class WindowModeTest : public testing::TestWithParam<ModeChange> {};

// The offscreen driver, like X11 without a window manager, keeps the full-screen size after leaving full screen
// unless the window is given a size again.
TEST_P(WindowModeTest, LeavingFullScreenGivesTheWindowASizeAndThePictureFitsIt) {
    Window window = Window::offscreen();
    const Resolution windowed = window.pixelSize();
    window.setMode({}, true);
    EXPECT_TRUE(window.isFullScreen());
    window.setMode(GetParam().leavingWith, false);
    EXPECT_FALSE(window.isFullScreen());
    const Resolution expected = GetParam().expected.width > 0 ? GetParam().expected : windowed;
    EXPECT_EQ(window.pixelSize(), expected);
    const Window::Picture picture = window.picture();
    EXPECT_LE(picture.x + picture.size.width, expected.width);
    EXPECT_LE(picture.y + picture.size.height, expected.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowModeTest,
                         testing::Values(ModeChange{"BackToTheSizeBefore", {}, {}},
                                         ModeChange{"ToTheSizeAskedFor", {800, 450}, {800, 450}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
