#include <algorithm>
#include <cstring>

#include "engine/core/enum_names.hpp"
#include "engine/core/text.hpp"
#include "engine/input/input.hpp"
#include "engine/math/rotation.hpp"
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

TEST(Numbers, ConversionsSaturateAndRoundToEven) {
    EXPECT_EQ(truncToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(truncToInt(std::nanf("")), 0);
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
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
