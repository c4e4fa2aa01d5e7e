#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <random>

#include "engine/core/enum_names.hpp"
#include "engine/core/text.hpp"
#include "engine/input/input.hpp"
#include "engine/math/rotation.hpp"
#include "engine/render/gl/color_packing.hpp"
#include "engine/render/gl/vertex_stream.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/view.hpp"
#include "support/vector_matchers.hpp"

namespace {

using namespace engine;

TEST(Rotation, PitchLooksDownYawTurnsRightAndAnglesRoundTrip) {
    EXPECT_THAT(fromEuler(90.f, 0.f, 0.f) * axis::forward, IsNear(-axis::up));
    EXPECT_THAT(fromEuler(0.f, 90.f, 0.f) * axis::forward, IsNear(axis::right));
    for (const Vec3 angles :
         {Vec3(0.f), Vec3(45.f, 350.f, 0.f), Vec3(300.f, 10.f, 170.f), Vec3(90.f, 180.f, 0.f), Vec3(270.f, 100.f, 0.f)})
        EXPECT_THAT(toEuler(fromEuler(angles)), IsNear(angles, 0.05f));
}

TEST(Rotation, DegenerateDirectionsAreSafe) {
    EXPECT_THAT(lookRotation(Vec3(0.f)) * axis::forward, IsNear(axis::forward));
    EXPECT_THAT(lookRotation(axis::up) * axis::forward, IsNear(axis::up));
    EXPECT_THAT(fromToRotation(axis::up, -axis::up) * axis::up, IsNear(-axis::up));
    EXPECT_NEAR(angleBetween(Quat(), rotateTowards(Quat(), fromEuler(0.f, 300.f, 0.f), 5.f)), 5.f, 0.01f);
}

// A turn within the step lands on the goal, one beyond it stops at the measured step, to the bit, at every step
// size and on either side of the step, however quickly the turn is decided.
TEST(Rotation, TurningTowardsAGoalStopsAtTheMeasuredStep) {
    const Quat from = fromEuler(10.f, 20.f, 5.f);
    for (const float step : {0.01f, 5.f, 45.f, 120.f, 170.f, 175.f})
        for (const float share : {0.f, 0.5f, 0.998f, 0.9999f, 1.f, 1.0001f, 1.002f, 1.5f})
            for (const Vec3 axis : {axis::up, normalized(Vec3(1.f, 2.f, -3.f))}) {
                const Quat to = from * glm::angleAxis(radians(std::min(step * share, 179.f)), axis);
                const float angle = angleBetween(from, to);
                const Quat turned = rotateTowards(from, to, step);
                const Quat expected = angle <= step || angle == 0.f ? to : slerpRotation(from, to, step / angle);
                EXPECT_EQ(0, std::memcmp(&turned, &expected, sizeof to)) << step << " " << share;
            }
}

// The lane-wise product and unit are the ones that glm works out, to the bit, zeros of either sign, tiny values and
// infinities included.
TEST(Rotation, ComposingAndNormalizingInLanesGiveGlmsResults) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> parts{0.f, -0.f, 1.f, -1.f, 0.5f, -0.7071068f, 0.3333333f, 1e-30f, -3e-39f, 1e30f, inf};
    std::uint32_t seed = 12345;
    const auto pick = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 28 < parts.size() ? parts[seed >> 28] : static_cast<float>(seed >> 8) / 8388608.f - 1.f;
    };
    for (int i = 0; i < 20000; ++i) {
        const Quat a(pick(), pick(), pick(), pick()), b(pick(), pick(), pick(), pick());
        for (const auto& [lanes, glms] : {std::pair(compose(a, b), a * b), std::pair(unitOf(a), glm::normalize(a))})
            for (int part = 0; part < 4; ++part) {
                if (std::isnan(lanes[part]) && std::isnan(glms[part])) continue;
                ASSERT_EQ(0, std::memcmp(&lanes[part], &glms[part], sizeof(float))) << i << " part " << part;
            }
    }
}

// Whatever the points, signed zeros and NaNs among them, a box grown in lanes, and a mesh's bounds, are to the bit what
// enclosing the points one by one from the first gives.
TEST(Numbers, ABoxAroundPointsIsWhatEnclosingThemInTurnGives) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> parts{0.f, -0.f, 1.f, -1.f, std::nanf(""), -std::nanf(""), inf, -inf, 1e-30f};
    std::uint32_t seed = 777;
    const auto pick = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 28 < parts.size() ? parts[seed >> 28] : static_cast<float>(seed >> 8) / 8388608.f - 1.f;
    };
    const auto bits = [](const Bounds& box) {
        std::array<std::uint32_t, 6> words;
        std::memcpy(words.data(), &box, sizeof words);
        return words;
    };
    for (int i = 0; i < 3000; ++i) {
        std::vector<Vec3> points(i % 7 + 1);
        for (Vec3& point : points) point = {pick(), pick(), pick()};
        Bounds enclosed{points.front(), points.front()};
        BoxAround box;
        for (const Vec3 point : points) {
            enclosed.enclose(point);
            box.take(point);
        }
        Mesh mesh;
        mesh.setVertices(points);
        ASSERT_EQ(bits(box.box()), bits(enclosed)) << i;
        ASSERT_EQ(bits(mesh.bounds()), bits(enclosed)) << i;
    }
    EXPECT_EQ(bits(BoxAround().box()), bits(Bounds()));
}

TEST(Numbers, ConversionsSaturateAndRoundToEven) {
    EXPECT_EQ(truncToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(truncToInt(std::nanf("")), 0);
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
}

// Packed four at once, a colour's bytes are those of each part packed alone, at the edges of a byte's steps too.
TEST(Numbers, AColourPacksAsItsPartsDo) {
    const float nan = std::nanf("");
    const std::array<float, 14> parts{0.f,
                                      -0.f,
                                      1.f,
                                      -0.2f,
                                      1.7f,
                                      nan,
                                      -nan,
                                      std::numeric_limits<float>::infinity(),
                                      0.5f / 255.f,
                                      std::nextafter(0.5f / 255.f, 0.f),
                                      254.5f / 255.f,
                                      std::nextafter(1.f, 0.f),
                                      0.25f,
                                      1e-30f};
    for (const float first : parts)
        for (const float second : parts) {
            const Color color{first, second, 1.f - second, -first};
            const std::array<std::uint8_t, 4> alone{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
            EXPECT_EQ(packColor(color), alone) << first << " " << second;
        }
}

// The planes of a view are tested at once: a box passes when it reaches inside every one of them.
TEST(Numbers, AViewSeesTheBoxesThatReachIntoIt) {
    const Frustum frustum(glm::perspectiveLH_NO(radians(60.f), 1.f, 1.f, 100.f));
    EXPECT_TRUE(frustum.sees({Vec3(-1.f, -1.f, 10.f), Vec3(1.f, 1.f, 12.f)}));
    EXPECT_TRUE(frustum.sees({Vec3(-50.f, -1.f, 10.f), Vec3(-1.f, 1.f, 12.f)}));    // reaching in from the left
    EXPECT_TRUE(frustum.sees({Vec3(-1.f, -1.f, 90.f), Vec3(1.f, 1.f, 150.f)}));     // across the far plane
    EXPECT_FALSE(frustum.sees({Vec3(-50.f, -1.f, 10.f), Vec3(-40.f, 1.f, 12.f)}));  // left of it
    EXPECT_FALSE(frustum.sees({Vec3(-1.f, 20.f, 10.f), Vec3(1.f, 30.f, 12.f)}));    // above it
    EXPECT_FALSE(frustum.sees({Vec3(-1.f, -1.f, -5.f), Vec3(1.f, 1.f, -2.f)}));     // behind the eye
    EXPECT_FALSE(frustum.sees({Vec3(-1.f, -1.f, 101.f), Vec3(1.f, 1.f, 120.f)}));   // beyond the far plane
    EXPECT_FALSE(frustum.sees({Vec3(std::nanf("")), Vec3(std::nanf(""))}));
}

// A group is passed over whole only where no box within it could be seen, however the sums round at the edges of a
// view high above a map.
TEST(Numbers, AViewPassesOverAGroupOnlyWhereNothingInItCanBeSeen) {
    const Vec3 eye(-650.f, 4773.f, -6030.f);
    const Mat4 toClip = glm::perspectiveLH_NO(radians(30.f), 1.5f, 100.f, 20000.f) *
                        glm::lookAtLH(eye, Vec3(-650.f, 0.f, 2000.f), axis::up);
    const Frustum frustum(toClip);
    EXPECT_TRUE(frustum.missesWhole({Vec3(-9000.f, 0.f, -9000.f), Vec3(-8000.f, 100.f, -8000.f)}));  // behind
    EXPECT_FALSE(frustum.missesWhole({Vec3(-700.f, 0.f, 1900.f), Vec3(-600.f, 100.f, 2100.f)}));    // in view
    EXPECT_FALSE(frustum.missesWhole({Vec3(std::nanf("")), Vec3(std::nanf(""))}));

    std::mt19937 random(7);
    const auto near = [&](float at) { return std::uniform_real_distribution(at - 3000.f, at + 3000.f)(random); };
    const auto within = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    int missed = 0;
    for (int group = 0; group < 20000; ++group) {
        const Vec3 a(near(-650.f), near(0.f), near(2000.f)), b = a + Vec3(within(0.f, 300.f), within(0.f, 300.f),
                                                                            within(0.f, 300.f));
        if (!frustum.missesWhole({a, b})) continue;
        ++missed;
        for (int part = 0; part < 8; ++part) {
            const Vec3 low(within(a.x, b.x), within(a.y, b.y), within(a.z, b.z));
            const Bounds inside{low, Vec3(within(low.x, b.x), within(low.y, b.y), within(low.z, b.z))};
            ASSERT_FALSE(frustum.sees(inside)) << group;
        }
        ASSERT_FALSE(frustum.sees({a, b})) << group;
    }
    EXPECT_GT(missed, 1000);
}

// And a group is taken as seen whole only where every finite box within it is seen.
TEST(Numbers, AViewHoldsAGroupWholeOnlyWhereAllInItIsSeen) {
    const Vec3 eye(-650.f, 4773.f, -6030.f);
    const Mat4 toClip = glm::perspectiveLH_NO(radians(30.f), 1.5f, 100.f, 20000.f) *
                        glm::lookAtLH(eye, Vec3(-650.f, 0.f, 2000.f), axis::up);
    const Frustum frustum(toClip);
    EXPECT_TRUE(frustum.holdsWhole({Vec3(-700.f, 0.f, 1900.f), Vec3(-600.f, 100.f, 2100.f)}));     // in view
    EXPECT_FALSE(frustum.holdsWhole({Vec3(-9000.f, 0.f, -9000.f), Vec3(-8000.f, 100.f, -8000.f)}));  // behind
    EXPECT_FALSE(frustum.holdsWhole({Vec3(std::nanf("")), Vec3(std::nanf(""))}));
    EXPECT_FALSE(frustum.holdsWhole({Vec3(-700.f, 0.f, 1900.f), Vec3(std::numeric_limits<float>::infinity())}));

    std::mt19937 random(8);
    const auto near = [&](float at) { return std::uniform_real_distribution(at - 6000.f, at + 6000.f)(random); };
    const auto within = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    int held = 0, across = 0;
    for (int group = 0; group < 20000; ++group) {
        const Vec3 a(near(-650.f), near(0.f), near(4000.f)), b = a + Vec3(within(0.f, 1500.f), within(0.f, 1500.f),
                                                                            within(0.f, 1500.f));
        const bool whole = frustum.holdsWhole({a, b});
        held += whole;
        across += !whole && frustum.sees({a, b}) && !frustum.missesWhole({a, b});
        if (!whole) continue;
        ASSERT_TRUE(frustum.sees({a, b})) << group;
        // Within it, its very corners too.
        for (const Bounds& inside : {Bounds{a, a}, Bounds{b, b}, Bounds{Vec3(a.x, b.y, a.z), Vec3(a.x, b.y, a.z)}})
            ASSERT_TRUE(frustum.sees(inside)) << group;
        for (int part = 0; part < 8; ++part) {
            const Vec3 low(within(a.x, b.x), within(a.y, b.y), within(a.z, b.z));
            ASSERT_TRUE(frustum.sees({low, Vec3(within(low.x, b.x), within(low.y, b.y), within(low.z, b.z))})) << group;
        }
    }
    EXPECT_GT(held, 1000);
    EXPECT_GT(across, 1000);
}

TEST(Text, NumbersAreWrittenAndReadPlainly) {
    for (const auto& [value, text] : {std::pair{3.f, "3"}, {0.1f, "0.1"}, {-0.f, "0"}, {1234.5678f, "1234.568"}})
        EXPECT_EQ(toText(value), text);
    EXPECT_EQ(withThousands(-123456), "-123,456");
    EXPECT_EQ(parseInt(" +12 "), 12);
    for (const char* junk : {"", "12x", "1.5", "99999999999"}) EXPECT_FALSE(parseInt(junk)) << junk;
    for (const char* junk : {"1,5", "nan", "1e99"}) EXPECT_FALSE(parseFloat(junk)) << junk;
    EXPECT_THAT(split("a,,", ','), testing::ElementsAre("a", "", ""));
    EXPECT_EQ(decodeUtf8("A" + encodeUtf8(U'™') + "\xE2"), U"A™\uFFFD");
}

TEST(Text, EnumsKnowTheirNames) {
    enum class Mood { none = -1, cheerful, grim2 = 7 };
    EXPECT_EQ(enumName(Mood::none), "none");
    EXPECT_EQ(enumName(static_cast<Mood>(3)), "");
    EXPECT_EQ(parseEnum<Mood>("grim2"), Mood::grim2);
    // The last key, which scripts name too.
    EXPECT_EQ(parseEnum<Key>("z"), Key::z);
}

}  // namespace
