// The search for the radial menu's place against trying every pair of edge shifts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "hud/radial/menu_fit.hpp"

namespace {

using engine::Rect;

/// Every pair, keeping the first of the shortest that fit.
std::optional<Vec2> everyPair(const MenuFit& fit) {
    std::optional<Vec2> shortest;
    for (const float across : fit.edgeShifts(0))
        for (const float up : fit.edgeShifts(1)) {
            const Vec2 shift{across, up};
            if ((!shortest || glm::dot(shift, shift) < glm::dot(*shortest, *shortest)) && fit.fits(shift))
                shortest = shift;
        }
    return shortest;
}

/// Six cards on a ring around the point.
MenuFit menuAround(Vec2 place, Vec2 screenSize, std::vector<Rect> panels) {
    MenuFit fit;
    for (int card = 0; card < 6; ++card) {
        const float angle = static_cast<float>(card) * 1.0471976f;
        fit.cards.push_back(Rect::around(place + 120.f * Vec2(std::cos(angle), std::sin(angle)), Vec2(90.f, 70.f)));
    }
    fit.panels = std::move(panels);
    fit.point = Rect::around(place, Vec2(28.f));
    fit.margin = 6.f;
    fit.screen = {fit.margin, fit.margin, screenSize.x - 2.f * fit.margin, screenSize.y - 2.f * fit.margin};
    return fit;
}

void expectSame(const std::optional<Vec2>& expected, const std::optional<Vec2>& found) {
    ASSERT_EQ(expected.has_value(), found.has_value());
    if (!expected) return;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(expected->x), std::bit_cast<std::uint32_t>(found->x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(expected->y), std::bit_cast<std::uint32_t>(found->y));
}

struct Layout {
    const char* name;
    Vec2 screen;
    std::vector<Rect> panels;
};

TEST(MenuFit, FindsWhatTryingEveryPairFindsAllOverTheScreen) {
    const std::vector<Layout> layouts{
        {"bare", {1024.f, 768.f}, {}},
        {"hud", {1024.f, 768.f}, {{0.f, 708.f, 1024.f, 60.f}, {0.f, 0.f, 110.f, 500.f}, {860.f, 0.f, 164.f, 150.f}}},
        // Taller than the menu can be, so nothing fits but near the middle.
        {"crowded", {800.f, 480.f}, {{0.f, 380.f, 800.f, 100.f}, {0.f, 0.f, 800.f, 60.f}, {330.f, 0.f, 140.f, 150.f}}},
        // Nothing fits anywhere.
        {"small", {300.f, 240.f}, {{0.f, 0.f, 60.f, 60.f}}},
        // The same way left and right: equally short shifts.
        {"even", {1000.f, 1000.f}, {{450.f, 0.f, 100.f, 1000.f}}},
    };
    int nothingFits = 0, moved = 0, stays = 0;
    for (const Layout& layout : layouts)
        for (float x = 0.f; x <= layout.screen.x; x += layout.screen.x / 16.f)
            for (float y = 0.f; y <= layout.screen.y; y += layout.screen.y / 12.f) {
                SCOPED_TRACE(testing::Message() << layout.name << " at " << x << ' ' << y);
                const MenuFit fit = menuAround({x, y}, layout.screen, layout.panels);
                const std::optional<Vec2> expected = everyPair(fit);
                expectSame(expected, fit.shortest());
                nothingFits += !expected;
                moved += expected && *expected != Vec2(0.f);
                stays += expected && *expected == Vec2(0.f);
            }
    // The table reaches all three ways that a search can end.
    EXPECT_GT(nothingFits, 20);
    EXPECT_GT(moved, 100);
    EXPECT_GT(stays, 20);
}

}  // namespace
