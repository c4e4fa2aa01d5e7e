// The labels of drops on their way settle near their own places, clear of each other, of the rings of other drops and
// of the interface, and whole on the screen.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "battle/map/label_layout.hpp"

namespace {

using label_layout::Keep;
using label_layout::Label;

constexpr Vec2 screen{1024.f, 768.f};
constexpr float gap = 4.f, margin = 6.f;

engine::Bounds box(float x, float y, float width, float height) {
    return {{x, y, 0.f}, {x + width, y + height, 0.f}};
}

engine::Bounds moved(const engine::Bounds& area, Vec2 by) {
    return {area.min + Vec3(by, 0.f), area.max + Vec3(by, 0.f)};
}

bool apart(const engine::Bounds& a, const engine::Bounds& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

std::string describe(const engine::Bounds& area) {
    return fmt::format("{:.0f},{:.0f}..{:.0f},{:.0f}", area.min.x, area.min.y, area.max.x, area.max.y);
}

struct Case {
    std::string_view what;
    std::vector<Label> labels;
    std::vector<Keep> kept;
    /// The farthest, in pixels, that a label may end up from where it would lie by itself.
    float farthest;
};

// Taken from a squad landing round its HQ on a square screen: the heroes' rings overlap each other, and each hero's
// label lies in front of its ring, on its neighbours' rings.
const std::vector<Label> squadLabels{{box(478, 400, 160, 21)}, {box(412, 427, 160, 21)}, {box(480, 455, 160, 21)},
                                     {box(450, 263, 235, 27)}};
const std::vector<Keep> squadRings{{box(523, 410, 75, 52), 0, true}, {box(454, 437, 74, 51), 1, true},
                                   {box(521, 465, 74, 51), 2, true}, {box(480, 209, 175, 126), 3, true}};

std::vector<Case> cases() {
    std::vector<Keep> squadUnderATip = squadRings;
    squadUnderATip.push_back({box(7, 397, 614, 294)});
    return {
        {"a label clear of everything stays", {{box(300, 300, 160, 21)}}, {{box(0, 0, 200, 100)}}, 0.f},
        {"a squad landing close together", squadLabels, squadRings, 90.f},
        {"a squad landing under an open tip", squadLabels, squadUnderATip, 160.f},
        {"a label at the bottom edge under a bar", {{box(400, 8, 160, 21)}}, {{box(300, 0, 400, 60)}}, 60.f},
        {"a label at the side under a button column",
         {{box(858, 300, 160, 21)}, {box(860, 320, 160, 21)}},
         {{box(850, 230, 174, 140)}},
         200.f},
    };
}

TEST(LabelLayout, SettlesEachLabelNearItsPlaceClearAndOnTheScreen) {
    for (const Case& example : cases()) {
        SCOPED_TRACE(example.what);
        const std::vector<Vec2> moves = label_layout::settle(example.labels, example.kept, screen, gap, margin);
        ASSERT_EQ(moves.size(), example.labels.size());
        std::vector<engine::Bounds> settled;
        for (std::size_t i = 0; i < moves.size(); ++i) settled.push_back(moved(example.labels[i].area, moves[i]));
        for (std::size_t i = 0; i < settled.size(); ++i) {
            const engine::Bounds& label = settled[i];
            const std::string where = fmt::format("label {} at {}", i, describe(label));
            EXPECT_LE(glm::length(moves[i]), example.farthest) << where;
            EXPECT_TRUE(label.min.x >= margin && label.min.y >= margin && label.max.x <= screen.x - margin &&
                        label.max.y <= screen.y - margin)
                << where << " is cut by the screen's edge";
            for (std::size_t j = i + 1; j < settled.size(); ++j)
                EXPECT_TRUE(apart(label, settled[j])) << where << " covers label " << j << " at " << describe(settled[j]);
            for (const Keep& keep : example.kept) {
                if (keep.owner == i) continue;
                EXPECT_TRUE(apart(label, keep.area)) << where << " lies on " << describe(keep.area);
            }
        }
    }
}

}  // namespace
