// The search for the radial menu's place against trying every pair of edge shifts.
#include <gtest/gtest.h>

#include <algorithm>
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
    std::vector<Rect> neighbours = {};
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
        // Build points laid about as a level lays them, which a menu that moves steps around.
        {"pads",
         {1024.f, 768.f},
         {{0.f, 708.f, 1024.f, 60.f}, {0.f, 0.f, 110.f, 500.f}},
         {{150.f, 300.f, 70.f, 44.f},
          {420.f, 520.f, 70.f, 44.f},
          {700.f, 650.f, 70.f, 44.f},
          {880.f, 90.f, 70.f, 44.f}}},
    };
    int nothingFits = 0, moved = 0, stays = 0;
    for (const Layout& layout : layouts)
        for (float x = 0.f; x <= layout.screen.x; x += layout.screen.x / 16.f)
            for (float y = 0.f; y <= layout.screen.y; y += layout.screen.y / 12.f) {
                SCOPED_TRACE(testing::Message() << layout.name << " at " << x << ' ' << y);
                MenuFit fit = menuAround({x, y}, layout.screen, layout.panels);
                fit.neighbours = layout.neighbours;
                const std::optional<Vec2> expected = everyPair(fit);
                expectSame(expected, fit.shortest());
                fit.carried = true;
                expectSame(everyPair(fit), fit.shortest());
                fit.carried = false;
                nothingFits += !expected;
                moved += expected && *expected != Vec2(0.f);
                stays += expected && *expected == Vec2(0.f);
            }
    // The table reaches all three ways that a search can end.
    EXPECT_GT(nothingFits, 20);
    EXPECT_GT(moved, 100);
    EXPECT_GT(stays, 20);
}

TEST(MenuFit, AMovedMenuKeepsOffTheNeighbouringPads) {
    // Pushed in from the left edge, the shortest way puts the lower left card on the pad beside the point.
    MenuFit fit = menuAround({40.f, 400.f}, {1024.f, 768.f}, {});
    const std::optional<Vec2> blind = fit.shortest();
    ASSERT_TRUE(blind);
    const Rect pad = Rect::around({200.f, 300.f}, Vec2(70.f, 44.f));
    const auto onThePad = [&](Vec2 shift) {
        return std::ranges::any_of(fit.cards, [&](const Rect& card) {
            const Rect moved{card.x + shift.x, card.y + shift.y, card.width, card.height};
            return moved.x < pad.x + pad.width && pad.x < moved.x + moved.width && moved.y < pad.y + pad.height &&
                   pad.y < moved.y + moved.height;
        });
    };
    ASSERT_TRUE(onThePad(*blind));

    fit.neighbours = {pad};
    const std::optional<Vec2> shift = fit.shortest();
    ASSERT_TRUE(shift);
    EXPECT_FALSE(onThePad(*shift));
    EXPECT_TRUE(fit.fits(*shift));
    // A menu that fits where it stands covers its neighbours as it must: they ring every point.
    fit = menuAround({500.f, 400.f}, {1024.f, 768.f}, {});
    fit.neighbours = {Rect::around({600.f, 400.f}, Vec2(70.f, 44.f))};
    EXPECT_TRUE(fit.fits(Vec2(0.f)));
}

TEST(MenuFit, AMenuThatTheCameraCarriesWithItsPointOnlyKeepsToTheScreenAndThePanels) {
    // Pushed in from the left edge, a menu that steps off its point must also step clear of it and of the pad beside
    // it; one that the camera carries along with its point keeps its place around them and only has the edge to clear.
    MenuFit fit = menuAround({40.f, 400.f}, {1024.f, 768.f}, {});
    fit.neighbours = {Rect::around({200.f, 300.f}, Vec2(70.f, 44.f))};
    const std::optional<Vec2> stepped = fit.shortest();
    MenuFit carried = fit;
    carried.carried = true;
    const std::optional<Vec2> brought = carried.shortest();
    ASSERT_TRUE(stepped && brought);
    EXPECT_LT(glm::length(*brought), glm::length(*stepped));
    EXPECT_EQ(brought->y, 0.f);
    EXPECT_FALSE(fit.fits(*brought)) << "a menu shifted off its point would cover it there";
    // Carried or not, a panel stays in the way.
    carried.panels = {{0.f, 0.f, 400.f, 500.f}};
    const std::optional<Vec2> pastThePanel = carried.shortest();
    ASSERT_TRUE(pastThePanel);
    EXPECT_GT(glm::length(*pastThePanel), glm::length(*brought));
}

}  // namespace
